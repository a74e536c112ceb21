// How long the window's waits for outside programs last, beside what they wait for. The tests
// check these waits by counts and states (tests/designview/test_simulationwaits.cpp,
// tests/gui/test_services.cpp); their durations are measured here:
// - a display pass of the five-stage band-pass design with a stand-in for the ngspice program
//   (it copies a raw file a real run wrote: at once, after 0.3 s, or leaving a child that holds
//   its output), beside the same program started by hand and the pass that reuses the last
//   results: waited_beyond_ms is what the window waited beyond the program's run;
// - a pass whose program hangs, against its time-out of one second;
// - the process runner's time-out of 0.2 s on a program of ten seconds;
// - the clock's wait of 0.1 s.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "bandpass_design.h"
#include "designview/sequence.h"
#include "fakes/fake_services.h"
#include "gui/qtsystem.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/startup.h"
#include "offscreen_main.h"
#include "spice/ngspiceprogram.h"
#include "spice/ngspiceshared.h"
#include "spice/simulation.h"

namespace {

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The band-pass design simulated once by the real ngspice program, whose raw file the
// stand-ins then copy; the stand-in is chosen with its time-out.
struct WaitDesign {
  fakes::FakeServices fake;
  mainwindow::CalverdonForm f{fake.services()};
  BandPassFolders folders{fake};
  gui::QtProcessRunner runner;
  spice::NgspiceProgramEngine ngspice{runner};
  std::unique_ptr<spice::NgspiceProgramEngine> standIn;
  QTemporaryDir scripts;
  QString script = scripts.filePath(QStringLiteral("ngspice"));
  int q = 0;

  WaitDesign() {
    f.SimulatorInProcess = &spice::NgspiceSharedEngine::instance();
    f.SimulatorProgram = &ngspice;
    designview::install(f);
    mainwindow::SetStartDefaults(f, QLatin1Char('.'));
    for (int j = 0; j < 3; ++j) f.XSver[size_t(j)].setFromUser(j == 1);
    EnterFiveStageBandPass(f);
    f.SequenceUpdateScreen();
    QFile::copy(folders.userFile(spice::kRawOutputFile), folders.userFile("prepared.raw"));
  }

  // The stand-in runs `work` with "$P" the prepared raw file ("$4" is the raw file to write).
  void useStandIn(const QByteArray& work, double timeoutSeconds) {
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nP=\"" + folders.userFile("prepared.raw").toUtf8() + "\"\n" + work);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    standIn = std::make_unique<spice::NgspiceProgramEngine>(runner, script, timeoutSeconds);
    f.SimulatorProgram = standIn.get();
  }

  // A pass after the first stage's Q changed: it runs the program.
  double changedPass() {
    f.QInput[0].Text = QString::number(4 + (q++ % 3));
    QElapsedTimer t;
    t.start();
    f.SequenceUpdateScreen();
    return msSince(t);
  }
  // A pass with nothing changed: it reuses the last results.
  double unchangedPass() {
    QElapsedTimer t;
    t.start();
    f.SequenceUpdateScreen();
    return msSince(t);
  }
  // The stand-in started by hand on the same files, in a group of its own that is stopped
  // after its end (a child it left would otherwise stay).
  double byHand() {
    QProcess p;
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    QElapsedTimer t;
    t.start();
    p.start(script, spice::NgspiceProgramEngine::Arguments(folders.userFile("byhand.raw"),
                                                          folders.userFile("Model.cir")));
    p.waitForFinished(60000);
    const double ms = msSince(t);
    if (p.processId() > 0) ::kill(-pid_t(p.processId()), SIGKILL);
    return ms;
  }
};

void BM_PassWaitsForTheProgram(benchmark::State& state) {
  const QByteArray works[] = {"cp \"$P\" \"$4\"\n", "sleep 0.3\ncp \"$P\" \"$4\"\n",
                              "sleep 600 &\ncp \"$P\" \"$4\"\n"};
  WaitDesign d;
  d.useStandIn(works[state.range(0)], spice::kShellTimeoutSeconds);
  std::vector<double> pass, hand, unchanged;
  for (auto _ : state) {
    const double ms = d.changedPass();
    state.SetIterationTime(ms / 1000);
    pass.push_back(ms);
    unchanged.push_back(d.unchangedPass());
    hand.push_back(d.byHand());
  }
  state.counters["pass_ms"] = median(pass);
  state.counters["by_hand_ms"] = median(hand);
  state.counters["unchanged_pass_ms"] = median(unchanged);
  state.counters["waited_beyond_ms"] = median(pass) - median(hand) - median(unchanged);
  state.counters["plotted"] = d.f.SimPlotValid ? 1 : 0;
  state.counters["messages"] = double(d.fake.messages.shown.size());
}

void BM_HungProgramPass(benchmark::State& state) {
  WaitDesign d;
  d.useStandIn("sleep 600 &\nwait\n", 1);
  std::vector<double> pass;
  for (auto _ : state) {
    const double ms = d.changedPass();
    state.SetIterationTime(ms / 1000);
    pass.push_back(ms);
  }
  state.counters["pass_ms"] = median(pass);
  state.counters["beyond_timeout_ms"] = median(pass) - 1000;
  state.counters["messages"] = double(d.fake.messages.shown.size());
}

void BM_ProcessRunnerTimeOut(benchmark::State& state) {
  gui::QtProcessRunner runner;
  bool stopped = true;
  for (auto _ : state) {
    const platform::ProcessResult r = runner.run(QStringLiteral("/bin/sleep"), {"10"}, {}, 200);
    stopped = stopped && r.started && !r.finished;
  }
  state.counters["stopped"] = stopped ? 1 : 0;
}

void BM_ClockWait(benchmark::State& state) {
  gui::QtClock clock;
  for (auto _ : state) clock.wait(0.1);
}

BENCHMARK(BM_PassWaitsForTheProgram)->ArgName("quick_slow_child")->DenseRange(0, 2)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_HungProgramPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProcessRunnerTimeOut)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ClockWait)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
