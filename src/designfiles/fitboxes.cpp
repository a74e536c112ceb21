/*
 * Brings numbers read from a design file within what the window's boxes accept. FitRecordNumbers
 * first gathers each record text that becomes a box text, including both halves' texts when the
 * record has them. It refuses the record if any of those texts reads, with either decimal
 * separator, as a number beyond single range. Only then does it clamp the seed, design frequency
 * and pole count. FitKeptHalves passes each half's kept frequency and Q texts through fit.
 */
#include "designfiles/fitboxes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/numbertext.h"
#include "engine/rounding.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/entryboxes.h"
#include "mainwindow/frequencyboxes.h"
#include "mainwindow/frequencyunit.h"
#include "mainwindow/poleboxes.h"
#include "mainwindow/qboxes.h"
#include "mainwindow/sectionboxes.h"

namespace designfiles {

namespace {

using Fit = std::function<double(double)>;
using TextOf = std::function<QString(double)>;

// Rewrites a text whose number the box would take as another value.
void fit(const CalverdonForm& f, QString& text, const Fit& inLimits, const TextOf& textOf) {
  // An empty or blank text stays empty; a text that holds no number is also left untouched.
  if (text.trimmed().isEmpty()) return;
  const std::optional<double> v = mainwindow::EngNumber(f, text);
  if (!v) return;
  // The text is rewritten only when the fitted value differs at single precision, so a text
  // already in range keeps its own spelling and unit.
  const double fitted = inLimits(*v);
  if (engine::Sng(fitted) != engine::Sng(*v)) text = textOf(fitted);
}

// One section's frequency and Q texts.
void fitSection(CalverdonForm& f, QString& fn, QString& q) {
  fit(f, fn, &mainwindow::SectionFrequencyInLimits,
      [&f](double v) { return mainwindow::SectionFrequencyText(f, v); });
  fit(f, q, [&f](double v) { return mainwindow::SectionQInLimits(f, v); },
      [&f](double v) { return mainwindow::SectionQText(f, v); });
}

}  // namespace

bool FitRecordNumbers(DesignRecord& r) {
  std::vector<const QString*> texts = {&r.c1Real, &r.respF, &r.ripple, &r.text1, &r.text2,
                                       &r.text3, &r.topAmp, &r.botAmp};
  for (const auto* row : {&r.c1, &r.c2, &r.gain, &r.fn, &r.q})
    for (const QString& t : *row) texts.push_back(&t);
  if (r.halves) {
    texts.insert(texts.end(), {&r.halves->lowPassPoles, &r.halves->lowPassEdge});
    for (const HalfTexts* half : {&r.halves->lowPass, &r.halves->highPass}) {
      texts.push_back(&half->c1Real);
      for (const auto* row : {&half->gain, &half->fn, &half->q})
        for (const QString& t : *row) texts.push_back(&t);
    }
  }
  // Either separator: the texts keep the one of the locale they were saved in.
  for (const QString* t : texts)
    for (const QChar sep : {QLatin1Char('.'), QLatin1Char(',')})
      if (const auto v = engine::ParseNumber(t->trimmed(), sep); v && !std::isfinite(engine::Sng(*v)))
        return false;

  // Nothing in the record changes before every text has passed, so a refused record is left as
  // read.
  r.scaleResistor = engine::Sng(mainwindow::SeedInLimits(r.scaleResistor));
  // A design frequency of 0 or below is kept as it is, not raised to the minimum.
  if (r.cutoff > 0)
    r.cutoff = engine::Sng(
        std::clamp(double(r.cutoff), mainwindow::kMinFrequency, mainwindow::kMaxFrequency));
  // For example, a pole count of 0 becomes 1 and 12 becomes 10.
  r.poleCount = std::clamp(r.poleCount, 1, 10);
  return true;
}

void FitKeptHalves(CalverdonForm& f) {
  for (size_t k = 0; k < f.LowPassFnText.size(); ++k) {
    fitSection(f, f.LowPassFnText[k], f.QTextLP[k]);
    fitSection(f, f.HighPassFnText[k], f.QTextHP[k]);
  }
}

}  // namespace designfiles
