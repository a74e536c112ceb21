// A file a netlist includes or a netlist file the window writes, replaced by something that is
// no regular file of a sane size (a named pipe, a link to /dev/zero, a folder, a huge file):
// with either simulator the pass ends at once with one message naming it, no simulator is
// given it, and the window goes on once the file is back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "simulation_fixture.h"
#include "spice/netlistexport.h"
#include "spice/runinputs.h"
#include "support/oddfiles.h"

namespace {

void removeOdd(const QString& path) {
  if (!QFile::remove(path)) QDir(path).removeRecursively();
}

TEST(HostileFiles, AFileTheSimulatorWouldReadThatIsNoRegularFileFailsThePassWithOneMessage) {
  struct Case {
    const char* file;
    bool shipped;   // in the program folder (an include file), or written by the window
    int simulator;  // 0: the program, two-file layout; 1: the program; 2: inside the process
  };
  const std::vector<Case> cases = {
      {"bandpass.lib", true, 0},         {"bandpass.cir", false, 0},
      {"BandPassModels.lib", false, 0}, {"Model.cir", false, 1},
      {"Model.cir", false, 2},
  };
  for (const Case& c : cases)
    for (const QString kind : {"pipe", "device", "folder", "huge"}) {
      if (kind == "huge" && !c.shipped) continue;  // a written file is written anew
      SCOPED_TRACE(QStringLiteral("%1, simulator %2, %3").arg(c.file).arg(c.simulator).arg(kind).toStdString());
      SimulationFixture s;
      s.chooseSimulator(c.simulator);
      BPNotchDesign d;
      d.stages = QStringLiteral("2");
      d.rows = {{"1k", "5", "1"}, {"1k", "5", "1"}};
      const QString path = (c.shipped ? s.programDir.path() : s.userDir.path()) + "/" + c.file;
      const QString shipped = path + ".shipped";
      if (c.shipped) {
        ASSERT_TRUE(QFile::rename(path, shipped));
      }
      MakeOddFile(path, kind);

      RunBPNotchDesign(s, d);
      s.f.SequenceUpdateScreen();
      const QString message =
          !c.shipped ? spice::NetlistNotWritten(path)
                     : spice::IncludeRefused(path, kind == "huge" ? platform::FileState::TooLarge
                                                                  : platform::FileState::NotRegular);
      EXPECT_EQ(s.fake.messages.texts(), QStringList({message}))
          << s.fake.messages.texts().join("\n").toStdString();
      EXPECT_FALSE(s.f.SimPlotValid);
      EXPECT_EQ(s.traceSegments(), 0);
      EXPECT_FALSE(s.f.SuppressUpdate);

      // The file back: the next pass simulates.
      removeOdd(path);
      if (c.shipped) {
        ASSERT_TRUE(QFile::rename(shipped, path));
      }
      s.f.SequenceUpdateScreen();
      EXPECT_TRUE(s.f.SimPlotValid) << s.fake.messages.texts().join("\n").toStdString();
    }
}

}  // namespace
