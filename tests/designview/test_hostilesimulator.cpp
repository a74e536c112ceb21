// A simulator program that works against the window costs it no memory, no hang and no silent
// freeze, and never outlives the program that started it: its output is kept only up to a
// bound, a time-out is kept with its run inputs and told by every pass that waits it out, and
// the program's whole process group ends with the program, however the program ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "fake_program.h"
#include "simulation_fixture.h"

namespace {

// A value of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 statusKb(const QByteArray& key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ')[0].toLongLong();
  return -1;
}

// The processes alive in a process group.
QList<qint64> groupMembers(qint64 group) {
  return ProcessesWhere([group](qint64, const QString& folder) {
    QFile stat(folder + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    // pid (name) state ppid pgrp ...: the fields after the name's closing parenthesis.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 2 && fields[2].toLongLong() == group;
  });
}

// The address sanitizer keeps freed blocks in quarantine (up to 256 MB), so resident memory
// does not show what the program holds: the memory bound is measured without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

BPNotchDesign oneStage() {
  BPNotchDesign d;
  d.stages = QStringLiteral("1");
  d.rows = {{"1k", "5", "1"}};
  return d;
}

TEST(HostileSimulator, AProgramThatWritesWithoutEndCostsNoMemory) {
  SimulationFixture s;
  s.chooseSimulator(1);
  // 200 MB on standard output, then the real simulator.
  FakeProgram program("ngspice", "yes 'a line of output that goes on' | head -c 209715200\n"
                                 "exec ngspice \"$@\"\n");
  spice::NgspiceProgramEngine engine(s.runner, program.path, kLoadedMachineSeconds);
  s.f.SimulatorProgram = &engine;
  EnterBPNotchDesign(s, oneStage());
  const qint64 before = statusKb("VmRSS");
  // The peak from here on (writing 5 resets it; without that, the present size is taken).
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  const bool peak = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
  clear.close();
  s.f.SequenceUpdateScreen();
  EXPECT_TRUE(s.f.SimPlotValid) << s.fake.messages.texts().join("\n").toStdString();
  EXPECT_TRUE(s.fake.messages.shown.empty());
  const qint64 grown = statusKb(peak ? "VmHWM" : "VmRSS") - before;
  if (!kAddressSanitizer) {
    EXPECT_LT(grown, 20 * 1024) << "kB the pass took beyond what it held before";
  }
  EXPECT_LE(engine.textOutput().size(), platform::kKeptOutputBytes);
  EXPECT_TRUE(engine.textOutput().contains("a line of output")) << "the end of the output is kept";
  s.f.SimulatorProgram = &s.program;
}

TEST(HostileSimulator, ATimeOutIsKeptWithItsInputsAndEveryWaitIsTold) {
  SimulationFixture s;
  s.chooseSimulator(1);
  FakeProgram program("ngspice", "echo run >>\"$(dirname \"$0\")/runs.log\"\nexec sleep 600\n");
  spice::NgspiceProgramEngine engine(s.runner, program.path, 0.3);
  s.f.SimulatorProgram = &engine;
  const auto runs = [&program] {
    QFile log(program.file("runs.log"));
    return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
  };
  const QString timedOut = spice::ProgramTimedOut(0.3);
  struct Step {
    const char* name;
    std::function<void()> act;
    int runs;  // the runs so far
    int told;  // the time-out messages so far
  };
  const std::vector<Step> steps = {
      {"first pass: waits and tells", [&] { RunBPNotchDesign(s, oneStage()); }, 1, 1},
      {"unchanged pass: neither runs nor waits", [&] { s.f.SequenceUpdateScreen(); }, 1, 1},
      {"another unchanged pass", [&] { s.f.SequenceUpdateScreen(); }, 1, 1},
      {"a changed entry: waits and tells again", [&] {
         s.f.QInput[0].Text = QStringLiteral("6");
         s.f.SequenceUpdateScreen();
       }, 2, 2},
      {"unchanged again", [&] { s.f.SequenceUpdateScreen(); }, 2, 2},
      {"Test Spice always runs and tells", [&] { s.f.raise(s.f.RunSpice, forms::Event::Click); }, 3, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(runs(), step.runs);
    EXPECT_EQ(s.fake.messages.texts(), QStringList(step.told, timedOut))
        << s.fake.messages.texts().join("\n").toStdString();
    EXPECT_FALSE(s.f.SimResultsReady);
    EXPECT_FALSE(s.f.SimPlotValid);
    EXPECT_EQ(s.traceSegments(), 0);
  }
  // A sound simulator on the same inputs runs: the time-out was that program's.
  s.f.SimulatorProgram = &s.program;
  s.f.SequenceUpdateScreen();
  EXPECT_TRUE(s.f.SimPlotValid) << s.fake.messages.texts().join("\n").toStdString();
}

TEST(HostileSimulator, NothingOfTheProgramOutlivesTheProcessThatStartedIt) {
  // The program leads its group: "$$" is the group's number. It leaves a child of its own.
  FakeProgram program("ngspice", "sleep 600 &\necho $$ >\"$(dirname \"$0\")/group.pid\"\n"
                                 "sleep 600\n");
  QProcess starter;
  starter.start(QStringLiteral(CALVERDON_START_AND_WAIT), {program.path, program.dir.path()});
  ASSERT_TRUE(starter.waitForStarted(30000));
  QFile groupFile(program.file("group.pid"));
  for (int i = 0; i < 2000 && !groupFile.exists(); ++i) QThread::msleep(5);
  ASSERT_TRUE(groupFile.open(QIODevice::ReadOnly)) << "the program did not start";
  const qint64 group = groupFile.readAll().trimmed().toLongLong();
  ASSERT_GT(group, 1);
  ASSERT_GE(groupMembers(group).size(), 2) << "the program and its child run";

  ::kill(pid_t(starter.processId()), SIGKILL);
  starter.waitForFinished(30000);
  QList<qint64> left = groupMembers(group);
  for (int i = 0; i < 1000 && !left.isEmpty(); ++i) {
    QThread::msleep(5);
    left = groupMembers(group);
  }
  EXPECT_TRUE(left.isEmpty()) << left.size() << " processes of the program's group still run";
  for (const qint64 pid : left) ::kill(pid_t(pid), SIGKILL);
}

}  // namespace
