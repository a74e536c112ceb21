// One whole recompute sequence on the window model (no view), wired as the program wires it
// (without simulators).
#include <benchmark/benchmark.h>

#include "fakes/fake_services.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/startup.h"
#include "wiring/mainwindowwiring.h"

namespace {

void BM_SequenceUpdateScreen(benchmark::State& state, const char* band) {
  fakes::FakeServices fake;
  mainwindow::CalverdonForm f(fake.services());
  mainwindow::SetStartDefaults(f, QLatin1Char('.'));
  wiring::WireMainWindow(f, {});
  f.Passband.SetText(band);
  f.Text18.Text = "10";
  for (auto _ : state) benchmark::DoNotOptimize(f.SequenceUpdateScreen());
}

BENCHMARK_CAPTURE(BM_SequenceUpdateScreen, LowPass, "Low-Pass");
BENCHMARK_CAPTURE(BM_SequenceUpdateScreen, BandReject, "Band-Reject");

}  // namespace
