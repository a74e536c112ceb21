#include "mainwindow/frequencyunit.h"

#include <cmath>

#include "engine/engnotation.h"
#include "engine/rounding.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/entryboxes.h"

namespace mainwindow {

double FreqUnitFactorOf(const CalverdonForm& f) {
  const double k = f.FreqUnitFactor;
  return std::isfinite(k) && k > 0 ? k : 1.0;
}

bool InFrequencyUnit(const CalverdonForm& f, const forms::TextBox& box) {
  return &box == &f.Text34 || &box == &f.Text2 || &box == &f.RespF;
}

std::optional<double> FrequencyBoxHertz(const CalverdonForm& f, const forms::TextBox& box) {
  const auto it = f.EntryNumbers.constFind(EntryKey(box));
  if (it != f.EntryNumbers.constEnd() && it->text == box.Text) return it->hertz;
  const auto v = engine::EngValue(box.Text, f.DecimalSep);
  if (!v) return std::nullopt;
  return *v / FreqUnitFactorOf(f);
}

namespace {

// The box shows `hertz` in the unit now chosen and stands for exactly that frequency.
void keepHertz(CalverdonForm& f, const forms::TextBox& box, double hertz,
               const QString& textBeforeToggle = QString(), int toggledTo = -1) {
  const double value = EngNumber(f, box.Text).value_or(hertz * FreqUnitFactorOf(f));
  f.EntryNumbers.insert(EntryKey(box), {box.Text, value, hertz, textBeforeToggle, toggledTo});
}

}  // namespace

void ShowFrequencyBoxHertz(CalverdonForm& f, forms::TextBox& box, double hertz) {
  const int digits = f.DisplayDigits > 0 ? f.DisplayDigits : 3;
  box.Text = engine::Engsuffix(engine::Sng(hertz * FreqUnitFactorOf(f)), digits, QString(),
                               f.DecimalSep);
  keepHertz(f, box, hertz);
}

QString ResponseAtCaption(const CalverdonForm& f, float shown) {
  return QStringLiteral("Response at ") +
         engine::Engsuffix(shown, f.DisplayDigits, QString(), f.DecimalSep) +
         (f.Rad.Value() == 1 ? QStringLiteral(" Rad/s.") : QStringLiteral(" Hz."));
}

void Rad_Click(CalverdonForm& f) {
  const int checked = f.Rad.Value() == 1 ? 1 : 0;
  const double factor = checked ? 2 * engine::Pi : 1.0;
  // The spacing box is not among them: it stays in hertz (its unit label never changes),
  // like the section frequency boxes the stage frequencies are written into.
  for (forms::TextBox* box : {&f.Text34, &f.Text2, &f.RespF}) {
    // Read in the unit the box was written in (the factor still holds the old unit).
    const std::optional<double> hertz = FrequencyBoxHertz(f, *box);
    if (!hertz) continue;
    const CommittedNumber last = f.EntryNumbers.value(EntryKey(*box));
    if (last.toggledTo >= 0 && last.toggledTo != checked && last.text == box->Text) {
      // A toggle back before any edit shows the text the first toggle replaced.
      box->Text = last.textBeforeToggle;
      keepHertz(f, *box, *hertz);
      continue;
    }
    // A value that has no single-precision text in the other unit stays as it is.
    const float shown = engine::Sng(*hertz * factor);
    if (!std::isfinite(shown)) continue;
    const QString before = box->Text;
    box->Text = engine::Engsuffix(shown, f.DisplayDigits, QString(), f.DecimalSep);
    // The box shows its exact frequency in the new unit and goes on standing for it.
    keepHertz(f, *box, *hertz, before, checked);
  }

  // The boxes now hold this unit; the design reads them back in hertz.
  f.FreqUnitFactor = factor;
  f.RecomputeUnlessBusy();
}

}  // namespace mainwindow
