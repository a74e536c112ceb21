// The window waits for the simulator program exactly as long as the program runs: each change
// runs the program once, the pass waits on the program's end alone (one wait, limited by the
// time-out and nothing else, never a pause of its own), a program that never ends is stopped
// at the time-out with one message, and nothing a program started outlives its run. How long
// these waits take is measured in bench/bench_waits.cpp.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <deque>

#include "fake_program.h"
#include "simulation_fixture.h"

namespace {

// The real process runner, keeping what became of each program it started: the limit the
// window's wait gave it, whether it had ended when the wait returned, and whether it was
// stopped.
class WatchingRunner : public platform::ProcessRunner {
 public:
  struct Run {
    std::vector<double> limits;
    bool ended = false;
    bool stopped = false;
  };
  std::deque<Run> runs;

  std::unique_ptr<platform::StartedProgram> start(const QString& program,
                                                  const QStringList& arguments,
                                                  const QString& folder) override {
    auto p = real_.start(program, arguments, folder);
    if (!p) return p;
    runs.emplace_back();
    return std::make_unique<Watched>(std::move(p), runs.back());
  }
  platform::ProcessResult run(const QString& program, const QStringList& arguments,
                              const QString& folder, int timeoutMs) override {
    return real_.run(program, arguments, folder, timeoutMs);
  }

 private:
  class Watched : public platform::StartedProgram {
   public:
    Watched(std::unique_ptr<platform::StartedProgram> p, Run& run)
        : p_(std::move(p)), run_(run) {}
    bool waitForEnd(double seconds) override {
      run_.limits.push_back(seconds);
      run_.ended = p_->waitForEnd(seconds);
      return run_.ended;
    }
    int exitCode() override { return p_->exitCode(); }
    QString output() override { return p_->output(); }
    void kill() override {
      run_.stopped = true;
      p_->kill();
    }

   private:
    std::unique_ptr<platform::StartedProgram> p_;
    Run& run_;
  };
  gui::QtProcessRunner real_;
};

// A program that ends is given a day: a pass that waited for anything but the program's end
// (a pause, the program's output closing, a child it left) would not end within the test's
// run. A program that never ends gets a second.
constexpr double kDay = 86400;
constexpr double kHungSeconds = 1;

TEST(SimulationWaits, EachChangeRunsTheProgramOnceAndThePassWaitsForItsEndAlone) {
  // "$P" is a raw file a real run of the same design wrote; whatever a script starts carries
  // its mark.
  struct Case {
    const char* name;
    QByteArray work;
    QString message;  // empty: the run succeeds
    bool hangs = false;
  };
  const std::vector<Case> cases = {
      {"quick", "cp \"$P\" \"$4\"\n", {}},
      {"0.3 s", "sleep 0.3\ncp \"$P\" \"$4\"\n", {}},
      {"leaves a child holding its output", "sleep 600 &\ncp \"$P\" \"$4\"\n", {}},
      {"crashes", "kill -SEGV $$\n", spice::RawFileError()},
      {"hangs with a child", "sleep 600 &\nwait\n", spice::ProgramTimedOut(kHungSeconds), true},
  };
  constexpr int kPasses = 3;
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    SimulationFixture s;
    s.chooseSimulator(1);
    BPNotchDesign d;
    d.stages = QStringLiteral("1");
    d.rows = {{"1k", "5", "1"}};
    RunBPNotchDesign(s, d);
    ASSERT_TRUE(s.f.SimPlotValid) << s.fake.messages.texts().join("\n").toStdString();

    const QByteArray mark = "CALVERDON_WAIT_TEST=" +
                            QByteArray::number(QCoreApplication::applicationPid()) + "-" +
                            QByteArray::number(qulonglong(i));
    FakeProgram program("ngspice", "export " + mark + "\nP=\"" +
                                       s.userFile("prepared.raw").toUtf8() + "\"\n" + c.work);
    ASSERT_TRUE(QFile::copy(s.userFile(spice::kRawOutputFile), s.userFile("prepared.raw")));
    const double timeout = c.hangs ? kHungSeconds : kDay;
    WatchingRunner runner;
    spice::NgspiceProgramEngine engine(runner, program.path, timeout);
    s.f.SimulatorProgram = &engine;
    s.fake.messages.shown.clear();
    s.fake.clock.waits.clear();

    // Passes of another Q each, so that each runs the program.
    for (int k = 0; k < kPasses; ++k) {
      s.f.QInput[0].Text = QString::number(4 + k);
      s.f.SequenceUpdateScreen();
      EXPECT_EQ(s.f.SimPlotValid, c.message.isEmpty());
    }
    ASSERT_EQ(runner.runs.size(), size_t(kPasses)) << "one run per change";
    for (const WatchingRunner::Run& run : runner.runs) {
      // One wait, as long as the time-out: the program's end is what ends it.
      EXPECT_EQ(run.limits, std::vector<double>{timeout});
      EXPECT_EQ(run.ended, !c.hangs);
      EXPECT_EQ(run.stopped, c.hangs) << "a program is stopped only at its time-out";
    }
    EXPECT_TRUE(s.fake.clock.waits.empty()) << "a pass paused beside the program's run";
    // A fault is told once while it stays the same; every pass that waits out the time says so.
    EXPECT_EQ(s.fake.messages.texts(),
              c.message.isEmpty() ? QStringList() : QStringList(c.hangs ? kPasses : 1, c.message));
    const QList<qint64> left = ProcessesMarked(mark);
    EXPECT_TRUE(std::all_of(left.begin(), left.end(), ProcessGone))
        << "a process the program started still runs";
    s.f.SimulatorProgram = &s.program;
  }
}

}  // namespace
