#pragma once
// The main window wired as the program wires it (with the simulators given, none by default),
// recording every display pass with the half and mode it ran in.
#include <utility>
#include <vector>

#include "support/observedsequence.h"
#include "support/windowfixture.h"
#include "wiring/mainwindowwiring.h"

struct PassRecord {
  int highPassHalf;
  bool bothHalvesDone;
  bool operator==(const PassRecord&) const = default;
};

struct SequenceFixture : WindowFixture {
  std::vector<PassRecord> passes;
  int sequences = 0;

  explicit SequenceFixture(QChar sep = QLatin1Char('.'), const wiring::Simulators& simulators = {})
      : WindowFixture(sep) {
    wiring::WireMainWindow(f, simulators);
    ObservedSequence& observed = ObserveSequence(f);
    observed.wrapPass([this](const ObservedSequence::Step& pass) {
      passes.push_back({f.HighPassHalf, f.BothHalvesDone});
      return pass();
    });
    observed.wrapSequence([this](const ObservedSequence::Step& sequence) {
      ++sequences;
      return sequence();
    });
  }
};
