#include "mainwindow/sectionboxes.h"

#include <cmath>
#include <optional>

#include "engine/engnotation.h"
#include "engine/rounding.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/entryboxes.h"
#include "mainwindow/frequencyboxes.h"
#include "mainwindow/listchoices.h"
#include "mainwindow/poleboxes.h"
#include "mainwindow/qboxes.h"

namespace mainwindow {

namespace {

// The limits of a section Q; a band-pass section takes at least kMinBandQ, as the stage Q box.
constexpr double kMinSectionQ = 0.001, kMaxSectionQ = 2e8;

bool isStageRow(int i) { return i >= 0 && i < kStageRows; }

// The smallest Q a box takes: a band-pass stage needs more than 0.5, as the stage Q box.
double minimumQ(const CalverdonForm& f) {
  return ChosenPassBandIs(f, engine::PassBand::BandPass) ? kMinBandQ : kMinSectionQ;
}

// A band-pass stage cannot have more gain than its Q: the gain box is cut to it. An empty gain
// box stands for a gain of 1; one that cannot be read is left alone.
void limitBandPassGain(CalverdonForm& f, int i, double q) {
  forms::TextBox& gain = f.GainTB[i];
  const std::optional<double> g =
      gain.Text.trimmed().isEmpty() ? std::optional<double>(1.0) : EngNumber(f, gain.Text);
  if (!g || !(engine::Sng(q) < engine::Sng(*g))) return;
  gain.Text = NumberText(f, q);
  f.Message(QStringLiteral("The gain of this section has been reduced to match Q."));
}

}  // namespace

double SectionFrequencyInLimits(double hertz) {
  return MagnitudeInLimits(hertz, 1000, kMinFrequency, kMaxFrequency);
}

double SectionQInLimits(const CalverdonForm& f, double q) {
  double v = std::fabs(q);
  if (BelowLimit(v, minimumQ(f))) v = minimumQ(f);
  if (AboveLimit(v, kMaxSectionQ)) v = kMaxSectionQ;
  return v;
}

QString SectionFrequencyText(const CalverdonForm& f, double hertz) {
  return EngText(f, hertz, f.DisplayDigits) + QStringLiteral("Hz");
}

QString SectionQText(const CalverdonForm& f, double q) {
  return EngText(f, q, f.DisplayDigits + 2);
}

bool FnInput_Take(CalverdonForm& f, int i) {
  if (!isStageRow(i)) return false;
  forms::TextBox& box = f.FnInput[i];
  engine::CorrectD(box.Text, f.DecimalSep);
  std::optional<double> value = EngNumber(f, box.Text);  // a trailing "Hz" is no part of it
  if (!value) {
    f.Message(kNotUnderstood);
    box.Text = QStringLiteral("1 k");
    *KeptHalfText(f, box) = box.Text;
    return false;
  }
  box.Text = SectionFrequencyText(f, SectionFrequencyInLimits(*value));
  *KeptHalfText(f, box) = box.Text;
  return true;
}

void FnInput_Validate(CalverdonForm& f, int i, bool&) {
  if (FnInput_Take(f, i)) f.RecomputeUnlessBusy();
}

bool QInput_Take(CalverdonForm& f, int i) {
  if (!isStageRow(i)) return false;
  forms::TextBox& box = f.QInput[i];
  engine::CorrectD(box.Text, f.DecimalSep);
  std::optional<double> value = EngNumber(f, box.Text);
  bool readable = true;
  if (!value) {
    f.Message(kNotUnderstood);
    // A custom section list ends at a Q that cannot be read: the text stays. A band-pass or
    // notch stage has no such end: it takes the band Q, which the design then uses.
    if (!ChosenPassBandIs(f, engine::IsBandPassOrNotch)) return false;
    readable = false;
    value = BoxNumber(f, f.Text3).value_or(1.0);
  }
  const double q = SectionQInLimits(f, *value);
  if (ChosenPassBandIs(f, engine::PassBand::BandPass)) limitBandPassGain(f, i, q);
  box.Text = SectionQText(f, q);
  *KeptHalfText(f, box) = box.Text;
  return readable;
}

void QInput_Validate(CalverdonForm& f, int i, bool&) {
  if (!isStageRow(i)) return;
  // A band-pass or notch stage Q read as the band Q is recomputed as any other.
  if (QInput_Take(f, i) || ChosenPassBandIs(f, engine::IsBandPassOrNotch))
    f.RecomputeUnlessBusy();
}

}  // namespace mainwindow
