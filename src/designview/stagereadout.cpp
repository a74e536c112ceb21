/*
 * Works out the gain and phase of one filter section at the response frequency the user typed, and
 * writes them into that section's readout row. StageReadout first takes the frequency, refreshes
 * the stage letters through showStageLetters, then evaluates the section with engine::Response and
 * adds the stage gain in dB. It files the raw section gain under the low-pass or the high-pass
 * arrays, depending on which half is being computed. Display rows run opposite to section numbers.
 */
#include "designview/stagereadout.h"

#include <cmath>

#include "designview/sensitivities.h"
#include "engine/engnotation.h"
#include "engine/numbertext.h"
#include "engine/rounding.h"
#include "engine/sectionresponse.h"
#include "engine/sections.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/frequencyunit.h"
#include "mainwindow/listchoices.h"
#include "mainwindow/entryboxes.h"

namespace designview {

namespace {

using mainwindow::kStageRows;

void showStageLetters(CalverdonForm& f) {
  forms::Label* letters[kStageRows] = {&f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label6};
  // Every letter but the first is hidden first, and the loop at the end shows as many as the pole
  // count needs, so letters left over from a larger design go away.
  for (int i = 1; i < kStageRows; ++i) letters[i]->Visible = false;
  const std::optional<engine::PassBand> band = mainwindow::ChosenPassBand(f);
  if (band && engine::IsCascade(*band)) {
    static const char* const kOdd[kStageRows] = {"Real ", "A ", "B ", "C ", "D "};
    static const char* const kEven[kStageRows] = {"A ", "B ", "C ", "D ", "E "};
    for (int i = 0; i < kStageRows; ++i)
      letters[i]->Caption = QLatin1String(f.OddOrder != 0 ? kOdd[i] : kEven[i]);
  } else if (!band) {
    f.Label2.Caption = QStringLiteral("HP");
    f.Label3.Caption = QStringLiteral("LP");
  }
  int shown = 0;
  // For example, 6 poles show 3 rows and 9 or 10 show 5. Fewer than 3 poles leaves shown at 0, and
  // the first letter keeps whatever visibility it had.
  if (f.PoleCount > 8) shown = 5;
  else if (f.PoleCount >= 7) shown = 4;
  else if (f.PoleCount >= 5) shown = 3;
  else if (f.PoleCount >= 3) shown = 2;
  for (int i = 0; i < shown; ++i) letters[i]->Visible = true;
}


}  // namespace

void StageReadout(CalverdonForm& f, int k) {
  // A section number outside the cascade returns before anything on the form changes.
  if (k < 1 || k > engine::kMaxSections || k > f.SectionCount) return;
  // With 5 sections, k = 5 fills position 0 and k = 1 fills position 4.
  const int i = f.SectionCount - k;  // display position
  const QChar sep = f.DecimalSep;

  if (const auto typed = mainwindow::BoxNumber(f, f.RespF)) {
    const float v = engine::Sng(*typed);
    if (std::isfinite(v)) f.RespFreq = v;
  }
  f.Label35.Caption = mainwindow::ResponseAtCaption(f, f.RespFreq);

  showStageLetters(f);

  // A zero frequency becomes 1000 before use, so the high-pass mirroring fc^2 / f below never
  // divides by zero.
  if (f.RespFreq == 0) f.RespFreq = 1000.0f;
  // The box's exact hertz while it shows what a unit toggle wrote.
  const std::optional<double> kept = mainwindow::FrequencyBoxHertz(f, f.RespF);
  const double respHz = kept && *kept != 0 ? *kept : f.RespFreq / mainwindow::FreqUnitFactorOf(f);
  // The high-pass response at f is the low-pass prototype's at fc^2 / f.
  const double probe = f.HighPassHalf == 1 ? double(f.DesignCutoff) * f.DesignCutoff / respHz
                                           : respHz;

  float& gain = f.StageGainActual[k];
  // Zero gains count as unity so that log10 at the sum below gives 0 dB instead of minus infinity.
  if (gain == 0) gain = 1.0f;
  if (f.HighPassStageGain[k] == 0) f.HighPassStageGain[k] = 1.0f;
  if (f.LowPassStageGain[k] == 0) f.LowPassStageGain[k] = 1.0f;

  f.GainF[i].Caption.clear();
  f.PhaseF[i].Caption.clear();
  const engine::SectionResponse r =
      engine::Response(f.PoleB0[k], f.PoleB1[k], engine::Sng(probe));
  // Both captions are already cleared, so a failed evaluation leaves the readout blank rather than
  // stale.
  if (!r.ok || !std::isfinite(probe)) return;
  if (f.HighPassHalf == 1) {
    f.HighPassRespGain[k] = r.GainDb;
    f.HighPassStageGain[k] = gain;
  } else {
    f.LowPassRespGain[k] = r.GainDb;
    f.LowPassStageGain[k] = gain;
  }

  // The stage's own gain is added in dB; for example, a gain of 2 adds about 6.02 dB to the
  // section's response.
  const float gainDb = engine::Sng(20.0 * std::log10(double(gain)) + r.GainDb);
  // Substituting fc^2 / f for f mirrors the response, and that reverses the sign of the phase for
  // the high-pass half.
  const double phase = f.HighPassHalf == 1 ? -r.PhaseDeg : r.PhaseDeg;
  if (!std::isfinite(gainDb) || !std::isfinite(phase)) return;
  f.StageRespDb[i] = gainDb;
  f.StageWork[i] = engine::Sng(phase);
  f.GainF[i].Caption = engine::FormatFixed(gainDb, 2, 2, true, sep) + QStringLiteral(" dB");
  f.PhaseF[i].Caption = engine::FormatFixed(f.StageWork[i], 1, 1, true, sep) + QChar(0x00BA);
}

}  // namespace designview
