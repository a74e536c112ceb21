/*
 * Reads, writes and caches the numbers shown in the main window's entry boxes. Texts are parsed in
 * engineering notation with the form's decimal separator, and non-finite results count as
 * unreadable. NoteBoxNumber stores a box's text and number in EntryNumbers under its EntryKey.
 * BoxNumber and BoxSingle reuse that number only while the box still shows exactly that text, and
 * parse the text again otherwise. Single-precision values come from engine::Sng and are rejected
 * when not finite.
 */
#include "mainwindow/entryboxes.h"

#include <cmath>

#include "engine/engnotation.h"
#include "engine/numbertext.h"
#include "engine/rounding.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/frequencyunit.h"

namespace mainwindow {

void CleanBoxText(const CalverdonForm& f, forms::TextBox& box, const QString& emptyDefault) {
  if (box.Text.isEmpty()) box.Text = emptyDefault;
  engine::CorrectD(box.Text, f.DecimalSep);
}

std::optional<double> EngNumber(const CalverdonForm& f, const QString& text) {
  const auto v = engine::EngValue(text, f.DecimalSep);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::optional<float> EngSingle(const CalverdonForm& f, const QString& text) {
  const std::optional<double> v = EngNumber(f, text);
  if (!v) return std::nullopt;
  const float s = engine::Sng(*v);
  if (!std::isfinite(s)) return std::nullopt;
  return s;
}

// A negative index means a single box: index -1 gives the bare name, and index 2 gives
// "GainTB(2)".
QString EntryKey(const QString& name, int index) {
  return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

QString EntryKey(const forms::TextBox& box) { return EntryKey(box.Name, box.Index); }

// A cache hit needs the exact same text, so any edit, even in form only, forces a fresh parse.
std::optional<double> BoxNumber(const CalverdonForm& f, const forms::TextBox& box) {
  const auto it = f.EntryNumbers.constFind(EntryKey(box));
  if (it != f.EntryNumbers.constEnd() && it->text == box.Text) return it->value;
  return EngNumber(f, box.Text);
}

std::optional<float> BoxSingle(const CalverdonForm& f, const forms::TextBox& box) {
  const std::optional<double> v = BoxNumber(f, box);
  if (!v) return std::nullopt;
  const float s = engine::Sng(*v);
  if (!std::isfinite(s)) return std::nullopt;
  return s;
}

void NoteBoxNumber(CalverdonForm& f, const forms::TextBox& box) {
  const QString key = EntryKey(box);
  const auto it = f.EntryNumbers.constFind(key);
  // An unchanged text keeps its stored number, so a later commit cannot round it away.
  if (it != f.EntryNumbers.constEnd() && it->text == box.Text) return;
  const std::optional<double> v = EngNumber(f, box.Text);
  if (!v) {
    f.EntryNumbers.remove(key);
    return;
  }
  // A box in the frequency unit also stores its value divided by the unit factor.
  const double hertz = InFrequencyUnit(f, box) ? *v / FreqUnitFactorOf(f) : *v;
  f.EntryNumbers.insert(key, {box.Text, *v, hertz, QString(), -1});
}

QString* KeptHalfText(CalverdonForm& f, const forms::TextBox& box) {
  const bool high = f.HighPassHalf == 1;
  // C1RealEntry is matched by address before the index check, because it is a single box outside
  // the stage arrays.
  if (&box == &f.C1RealEntry) return high ? &f.HighPassC1RealText : &f.LowPassC1RealText;
  if (box.Index < 0 || box.Index >= kStageRows) return nullptr;
  const auto i = static_cast<std::size_t>(box.Index);
  if (&box == &f.FnInput[i]) return &(high ? f.HighPassFnText : f.LowPassFnText)[i];
  if (&box == &f.QInput[i]) return &(high ? f.QTextHP : f.QTextLP)[i];
  if (&box == &f.GainTB[i]) return &(high ? f.HighPassGainText : f.LowPassGainText)[i];
  return nullptr;
}

QString EngText(const CalverdonForm& f, double value, int digits) {
  return engine::Engsuffix(engine::Sng(value), digits, QString(), f.DecimalSep);
}

QString NumberText(const CalverdonForm& f, double value) {
  return engine::SingleText(engine::Sng(value), f.DecimalSep);
}

bool BelowLimit(double v, double limit) { return engine::Sng(v) < engine::Sng(limit); }
bool AboveLimit(double v, double limit) { return engine::Sng(v) > engine::Sng(limit); }

double MagnitudeInLimits(double v, double zeroValue, double low, double high) {
  double a = std::fabs(v);
  // A zero magnitude takes zeroValue and is then clamped; for example v = -0.5, low 1 and high 10
  // give 1.
  if (a == 0) a = zeroValue;
  if (BelowLimit(a, low)) a = low;
  if (AboveLimit(a, high)) a = high;
  return a;
}

QString OneKiloText(QChar decimalSep) {
  return QStringLiteral("1") + decimalSep + QStringLiteral("000 k");
}

}  // namespace mainwindow
