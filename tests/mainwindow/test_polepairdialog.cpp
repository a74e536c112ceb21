// The pole-pair dialog: each entry format turned into the frequency and Q of the pole pair
// it describes, the present values turned into each format, OK, Cancel and Apply, and
// entries that describe no real section.
#include <gtest/gtest.h>

#include <cmath>

#include "polepair_fixture.h"

namespace {

using mainwindow::PoleEntryFormat;
using mainwindow::PolePairEntryForm;

// Design frequency the test poles are normalised to; fn() multiplies the pole radius by it, so the
// pole {0.3, 0.9}, with radius about 0.9487, stands for about 948.7 Hz.
constexpr double kFc = 1000;
// All three formats, in the order the dialog's list gives them, so every loop below covers each
// one.
const PoleEntryFormat kFormats[] = {PoleEntryFormat::ComplexTerms,
                                    PoleEntryFormat::PoleLocations, PoleEntryFormat::FnAndQ};

// A pole pair at -a +/- jb, normalised to the design frequency.
struct Pole {
  // The pole pair sits at -a +/- jb; a is the real distance from the axis and b the imaginary
  // part, both in units of kFc.
  double a, b;
  double radius() const { return std::hypot(a, b); }
  double fn() const { return radius() * kFc; }
  // Q is radius over twice the real part; for {0.3, 0.9} that is 0.9487 / 0.6, about 1.581, and it
  // grows without bound as a nears zero.
  double q() const { return radius() / (2 * a); }
};
// High Q (0.05, 1.2 gives about 12), Q just above one half (0.6, 0.2 gives about 0.527), a radius
// of 2.5 (2500 Hz) and a pole near 3 Hz (about 3.03 Hz, Q about 3.78).
const Pole kPoles[] = {{0.3, 0.9}, {0.05, 1.2}, {0.6, 0.2}, {1.5, 2.0}, {0.0004, 0.003}};

// Nine significant digits keep the rounding of the typed text far below the 1e-4 relative
// tolerance of the checks; withSep then gets the separator under test.
QString number(double v, QChar sep) { return withSep(QString::number(v, 'g', 9), sep); }
double value(const QString& text, QChar sep) {
  // Unreadable text becomes NaN, so a ratio built from it fails every EXPECT_NEAR instead of
  // matching by accident.
  return engine::EngValue(text, sep).value_or(std::nan(""));
}

// The two entries of a format for a pole pair.
std::pair<double, double> entriesOf(const Pole& p, PoleEntryFormat format) {
  // Each format has its own pair of entries for the same pole.
  switch (format) {
    case PoleEntryFormat::ComplexTerms:
      return {p.a, p.b};
    case PoleEntryFormat::PoleLocations:
      // b0 = r^2 and b1 = 2a are the coefficients of s^2 + b1 s + b0, whose roots are -a +/- jb;
      // for {0.3, 0.9} the entries are 0.9 and 0.6.
      return {p.radius() * p.radius(), 2 * p.a};
    case PoleEntryFormat::FnAndQ:
      // Fn & Q leaves the switch and uses the return below, as any value not listed would.
      break;
  }
  return {p.fn(), p.q()};
}

// Every separator, pole and format on a fresh fixture: typing the two entries must show the pole's
// own frequency and Q, within one part in ten thousand, with no message.
TEST(PolePairDialog, EachFormatGivesTheFrequencyAndQOfItsPolePair) {
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    for (const Pole& p : kPoles) {
      for (PoleEntryFormat format : kFormats) {
        PolePairHandlersAlone s(sep);
        // Row 2 is a section that has a Q, so both entries and both result labels are in use.
        s.doubleClick(s.f.FnInput[2]);
        s.choose(format);
        const auto [x, y] = entriesOf(p, format);
        s.enter(s.dialog().Text1, number(x, sep));
        s.enter(s.dialog().Text2, number(y, sep));
        SCOPED_TRACE(testing::Message() << "pole " << p.a << " +/- j" << p.b << ", format "
                                        << int(format) << ", separator " << char(sep.unicode()));
        const PolePairEntryForm& d = s.dialog();
        EXPECT_TRUE(d.Label9.Caption.endsWith("Hz"));
        // Label9 holds the frequency and Label8 the Q; ratios are compared so the 3 Hz pole and
        // the 2500 Hz pole are held to the same relative tolerance.
        EXPECT_NEAR(value(d.Label9.Caption, sep) / p.fn(), 1, 1e-4) << d.Label9.Caption.toStdString();
        EXPECT_NEAR(value(d.Label8.Caption, sep) / p.q(), 1, 1e-4) << d.Label8.Caption.toStdString();
        EXPECT_TRUE(s.messages().isEmpty());
      }
    }
  }
}

// Going the other way: the section's present values, converted into each format, must give that
// pole's entries back.
TEST(PolePairDialog, ThePresentValuesAreShownInTheChosenFormat) {
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    for (const Pole& p : kPoles) {
      PolePairHandlersAlone s(sep);
      // The boxes are filled with engine::Engsuffix text built from float values, so the
      // tolerances below allow for that rounding.
      s.f.FnInput[1].Text = engine::Engsuffix(float(p.fn()), 7, "Hz", sep);
      s.f.QInput[1].Text = engine::Engsuffix(float(p.q()), 7, "", sep);
      // The Q box of a row opens the dialog too; Label2 and Label3 show the present texts
      // unchanged.
      s.doubleClick(s.f.QInput[1]);
      const PolePairEntryForm& d = s.dialog();
      EXPECT_EQ(d.Label2.Caption, s.f.FnInput[1].Text);
      EXPECT_EQ(d.Label3.Caption, s.f.QInput[1].Text);
      for (PoleEntryFormat format : {PoleEntryFormat::ComplexTerms, PoleEntryFormat::PoleLocations}) {
        s.choose(format);
        const auto [x, y] = entriesOf(p, format);
        // 2e-4 is looser than the first test because the values have gone through float and
        // Engsuffix text.
        EXPECT_NEAR(value(d.Text1.Text, sep) / x, 1, 2e-4) << int(format);
        EXPECT_NEAR(value(d.Text2.Text, sep) / y, 1, 2e-4) << int(format);
        // Taken back unchanged, they give the present values.
        s.press(s.dialog().Apply);
        // Apply with the converted entries unchanged writes back values within the same tolerance
        // as the present ones.
        EXPECT_NEAR(value(s.f.FnInput[1].Text, sep) / p.fn(), 1, 2e-4);
        EXPECT_NEAR(value(s.f.QInput[1].Text, sep) / p.q(), 1, 2e-4);
      }
      s.choose(PoleEntryFormat::FnAndQ);
      // In Fn & Q the entries hold the present texts themselves, not converted numbers.
      EXPECT_EQ(d.Text1.Text, d.Label2.Caption);
      EXPECT_EQ(d.Text2.Text, d.Label3.Caption);
      EXPECT_TRUE(s.messages().isEmpty());
    }
  }
}

// Exact captions and texts for a 2 kHz section with Q 0.7071.
TEST(PolePairDialog, NamesTheEntriesOfEachFormat) {
  PolePairHandlersAlone s;
  s.f.FnInput[1].Text = "2.0000kHz";
  s.f.QInput[1].Text = "707.10m";
  s.doubleClick(s.f.FnInput[1]);
  PolePairEntryForm& d = s.dialog();
  EXPECT_EQ(d.Caption, "Calverdon Custom Pole Entry");
  // A fresh fixture opens in Fn & Q.
  EXPECT_EQ(d.DataType.Text(), "Fn & Q");
  EXPECT_EQ(d.DataType.items(), (QStringList{"Complex Terms", "Pole Locations", "Fn & Q"}));
  EXPECT_EQ(d.Label14.Caption, "Fn");
  EXPECT_EQ(d.Label9.Caption, "2.0000kHz");
  EXPECT_EQ(d.Label8.Caption, "707.10m");
  s.choose(PoleEntryFormat::PoleLocations);
  EXPECT_EQ(d.Label14.Caption, "b0");
  EXPECT_EQ(d.Label13.Caption, "b1");
  // Radius 2000 / 1000 = 2, so b0 = 4, and b1 = r / Q = 2 / 0.70710, about 2.8285.
  EXPECT_EQ(d.Text1.Text, "4.0000");
  EXPECT_EQ(d.Text2.Text, "2.8285");
  s.choose(PoleEntryFormat::ComplexTerms);
  EXPECT_EQ(d.Label14.Caption, "-a");
  EXPECT_EQ(d.Label13.Caption, QString::fromUtf8("±jß"));
  // a = r / 2Q is about 1.4142, and b = sqrt(4 - 2) is also 1.4142.
  EXPECT_EQ(d.Text1.Text, "1.4142");
  EXPECT_EQ(d.Text2.Text, "1.4142");
  // Changing format leaves the computed frequency caption alone.
  EXPECT_EQ(d.Label9.Caption, "2.0000kHz");
}

// Row 0 is a first-order section: one real pole and no Q.
TEST(PolePairDialog, AFirstOrderSectionHasOnlyItsPole) {
  PolePairHandlersAlone s;
  s.f.FnInput[0].Text = "500.00Hz";
  s.f.QInput[0].Text = "keep";
  s.doubleClick(s.f.FnInput[0]);
  PolePairEntryForm& d = s.dialog();
  // Every Q control is hidden and HasQ() is false; the loop names the control that fails.
  EXPECT_FALSE(d.HasQ());
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &d.Label3, &d.Label4, &d.Text2, &d.Label13, &d.Label8, &d.Label11})
    EXPECT_FALSE(c->Visible) << c->Name.toStdString();
  // The real pole -a and the coefficient b0 of s + b0 are both Fn / fc.
  for (PoleEntryFormat format : {PoleEntryFormat::ComplexTerms, PoleEntryFormat::PoleLocations}) {
    s.choose(format);
    // 500 Hz / 1000 = 0.5, shown as 500.00m in both formats.
    EXPECT_EQ(d.Text1.Text, "500.00m");
    EXPECT_EQ(d.Label9.Caption, "500.00Hz");
  }
  s.enter(d.Text1, "0.25");
  // 0.25 times 1000 gives 250 Hz.
  EXPECT_EQ(d.Label9.Caption, "250.00Hz");
  s.press(d.Apply);
  EXPECT_EQ(s.f.FnInput[0].Text, "250.00Hz");
  // The Q box is never written for this row, even though it holds text that is no number.
  EXPECT_EQ(s.f.QInput[0].Text, "keep");
  // As frequency, the text is taken as typed.
  s.choose(PoleEntryFormat::FnAndQ);
  EXPECT_EQ(d.Text1.Text, "500.00Hz");  // the present value
  s.enter(d.Text1, "1e9");
  // 1e9 is shown clamped to 200 MHz, the same upper limit the hostile-entry test checks.
  EXPECT_EQ(d.Label9.Caption, "200.00MHz");
  s.enter(d.Text1, "320");
  s.press(d.Command1);
  // In Fn & Q, OK writes the frequency text exactly as typed into the box and its low-pass copy,
  // and leaves the Q copy empty.
  EXPECT_EQ(s.f.FnInput[0].Text, "320");
  EXPECT_EQ(s.f.LowPassFnText[0], "320");
  EXPECT_EQ(s.f.QTextLP[0], "");
}

TEST(PolePairDialog, ApplyAndOkWriteBackAndRunOnePassCancelWritesNothing) {
  PolePairHandlersAlone s;
  // The pass is still counted while SuppressUpdate is set.
  s.f.SuppressUpdate = true;  // the dialog's pass runs whatever the busy flag
  s.doubleClick(s.f.FnInput[1]);
  PolePairEntryForm& d = s.dialog();
  s.enter(d.Text1, "2k");
  s.enter(d.Text2, "3");
  s.press(d.Apply);
  // Apply reformats 2k as 2.0000kHz and writes the section boxes and the low-pass copies.
  EXPECT_EQ(s.f.FnInput[1].Text, "2.0000kHz");
  EXPECT_EQ(s.f.QInput[1].Text, "3.0000");
  EXPECT_EQ(s.f.LowPassFnText[1], "2.0000kHz");
  EXPECT_EQ(s.f.QTextLP[1], "3.0000");
  // Apply runs exactly one pass and no sequence, and leaves the dialog open.
  EXPECT_EQ(s.passes, 1);
  EXPECT_EQ(s.sequences, 0);
  EXPECT_FALSE(s.dialogClosed());

  s.enter(d.Text1, "2.5k");
  // Command1 acts as OK: it writes, runs a second pass and closes.
  s.press(d.Command1);
  EXPECT_EQ(s.f.FnInput[1].Text, "2.5000kHz");
  EXPECT_EQ(s.passes, 2);
  EXPECT_TRUE(s.dialogClosed());

  // Cancel: nothing written, nothing computed.
  s.doubleClick(s.f.FnInput[2]);
  s.enter(d.Text1, "7k");
  s.enter(d.Text2, "9");
  // Command2 acts as Cancel.
  s.press(d.Command2);
  // Row 2 still holds its fixture values of 3 kHz and Q 1.5.
  EXPECT_EQ(s.f.FnInput[2].Text, "3.0000kHz");
  EXPECT_EQ(s.f.QInput[2].Text, "1.5000");
  EXPECT_EQ(s.passes, 2);
  EXPECT_TRUE(s.dialogClosed());

  // Reopened: the format chosen last stays; the high-pass half keeps its own copies.
  s.doubleClick(s.f.FnInput[2]);
  s.choose(PoleEntryFormat::ComplexTerms);
  s.press(d.Command2);
  // With HighPassHalf set, the write goes to the high-pass copies and the low-pass copy stays
  // empty.
  s.f.HighPassHalf = 1;
  s.doubleClick(s.f.FnInput[3]);
  // The dialog reopens in Complex Terms, the format chosen before the last Cancel.
  EXPECT_EQ(d.DataType.ListIndex(), 0);
  EXPECT_EQ(d.Label14.Caption, "-a");
  s.enter(d.Text1, "0.5");
  s.enter(d.Text2, "1");
  s.press(d.Command1);
  EXPECT_EQ(s.f.HighPassFnText[3], s.f.FnInput[3].Text);
  EXPECT_EQ(s.f.QTextHP[3], s.f.QInput[3].Text);
  EXPECT_EQ(s.f.LowPassFnText[3], "");
  EXPECT_TRUE(s.messages().isEmpty());

  // The design changed while the dialog was open: its section is gone, nothing is written.
  s.doubleClick(s.f.FnInput[2]);
  s.enter(d.Text1, "0.4");
  s.enter(d.Text2, "1");
  const int passes = s.passes;
  // The pass band is changed without running its handler, so the dialog stays open over a section
  // that no longer fits the design.
  s.showPassBandWithoutHandler("Band-Pass");
  s.press(d.Apply);
  s.showPassBandWithoutHandler("Low-Pass");
  // Hiding the section's box also blocks OK.
  s.f.FnInput[2].Visible = false;
  s.press(d.Command1);
  EXPECT_EQ(s.f.FnInput[2].Text, "3.0000kHz");
  // Neither press ran a pass.
  EXPECT_EQ(s.passes, passes);
}

// Each case is either unreadable or describes no pole pair of a real section: a zero or negative
// real part, a negative or zero b0 or b1, or an empty, zero or NaN Fn or Q.
TEST(PolePairDialog, EntriesWithoutARealSectionAreAnsweredAndWriteNothing) {
  struct Case {
    PoleEntryFormat format;
    const char *first, *second;
  };
  for (const Case& c : std::vector<Case>{
           {PoleEntryFormat::ComplexTerms, "0", "1"},
           {PoleEntryFormat::ComplexTerms, "-0.3", "0.9"},
           {PoleEntryFormat::ComplexTerms, "0.3", ""},
           {PoleEntryFormat::PoleLocations, "-4", "1"},
           {PoleEntryFormat::PoleLocations, "4", "0"},
           {PoleEntryFormat::PoleLocations, "4", "-1"},
           {PoleEntryFormat::PoleLocations, "4", "1e-40"},
           {PoleEntryFormat::FnAndQ, "0", "1"},
           {PoleEntryFormat::FnAndQ, "1k", "0"},
           {PoleEntryFormat::FnAndQ, "abc", "1"},
           {PoleEntryFormat::FnAndQ, "1k", "nan"},
       }) {
    PolePairHandlersAlone s;
    s.doubleClick(s.f.FnInput[1]);
    PolePairEntryForm& d = s.dialog();
    s.choose(c.format);
    // Text1 is set without an event, so only leaving Text2 makes the dialog read both entries.
    d.Text1.Text = c.first;
    s.enter(d.Text2, c.second);
    const std::string where = std::string(c.first) + " / " + c.second;
    // A single not-understood message, and both result labels are emptied.
    EXPECT_EQ(s.messages(), QStringList{mainwindow::kNotUnderstood}) << where;
    EXPECT_EQ(d.Label9.Caption, "") << where;
    EXPECT_EQ(d.Label8.Caption, "") << where;
    // After a refused entry, neither Apply nor OK writes, runs a pass or closes.
    s.press(d.Apply);
    s.press(d.Command1);
    EXPECT_EQ(s.f.FnInput[1].Text, "2.0000kHz") << where;
    EXPECT_EQ(s.f.QInput[1].Text, "1.5000") << where;
    EXPECT_EQ(s.passes, 0) << where;
    EXPECT_FALSE(s.dialogClosed()) << where;
  }
  // A section far beyond the range of the section boxes is clamped as they clamp it.
  {
    PolePairHandlersAlone s;
    s.doubleClick(s.f.FnInput[1]);
    s.choose(PoleEntryFormat::ComplexTerms);
    s.enter(s.dialog().Text1, "1e30");
    s.enter(s.dialog().Text2, "1e30");
    // With a = b the Q is r / 2a = sqrt(2) / 2, about 0.70711, whatever the size; the frequency is
    // clamped to 200 MHz.
    EXPECT_EQ(s.dialog().Label9.Caption, "200.00MHz");
    EXPECT_EQ(s.dialog().Label8.Caption, "707.11m");
  }
  // Two real poles (Q below one half) have no complex terms: the entries stay empty.
  PolePairHandlersAlone s;
  // Against the row's 2 kHz, Q 0.4 gives a = 2 / 0.8 = 2.5, larger than the radius 2, so b^2 would
  // be negative.
  s.f.QInput[1].Text = "0.4";
  s.doubleClick(s.f.FnInput[1]);
  s.choose(PoleEntryFormat::ComplexTerms);
  EXPECT_EQ(s.dialog().Text1.Text, "");
  EXPECT_EQ(s.dialog().Text2.Text, "");
  EXPECT_EQ(s.dialog().Label9.Caption, "");
  EXPECT_TRUE(s.messages().isEmpty());
  s.choose(PoleEntryFormat::PoleLocations);
  // The same section in pole locations: b0 = 2^2 = 4 and b1 = 2 / 0.4 = 5.
  EXPECT_EQ(s.dialog().Text1.Text, "4.0000");
  EXPECT_EQ(s.dialog().Text2.Text, "5.0000");
}

// Hostile text in either entry of every format, for a section with and without Q: no "inf"
// or "nan" anywhere, and whatever reaches the section boxes is a frequency and a Q.
TEST(PolePairDialog, HostileEntriesNeverReachTheSectionBoxesUnread) {
  // The hostile texts plus values far beyond and far below the section range, with either sign.
  const QStringList inputs = HostileTexts() << "1e30" << "-1e30" << "1e-30";
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    // Row 0 has no Q and row 2 has one, so both dialog layouts are checked.
    for (int row : {0, 2}) {
      PolePairHandlersAlone s(sep);
      s.doubleClick(s.f.FnInput[row]);
      PolePairEntryForm& d = s.dialog();
      for (PoleEntryFormat format : kFormats) {
        s.choose(format);
        for (forms::TextBox* entry : {&d.Text1, &d.Text2}) {
          for (const QString& input : inputs) {
            s.enter(*entry, input);
            s.press(d.Apply);
            const std::string where = "row " + std::to_string(row) + ", format " +
                                      std::to_string(int(format)) + " <- " +
                                      input.left(20).toStdString();
            // The typed entry is emptied before the scan because only the computed text must be
            // free of inf and nan.
            entry->Text.clear();  // what was typed; the rest of the dialog is computed
            ASSERT_EQ(FirstNonNumber(d), "") << where;
            ASSERT_EQ(FirstNonNumber(s.f), "") << where;
            const auto fn = engine::EngValue(s.f.FnInput[row].Text, sep);
            // Every frequency that reaches the section box reads back inside 0.001 Hz to 200 MHz.
            ASSERT_TRUE(fn && *fn >= 0.001 && *fn <= 2e8) << where;
            if (row > 0) {
              const auto q = engine::EngValue(s.f.QInput[row].Text, sep);
              // A Q is checked only for rows that have one.
              ASSERT_TRUE(q && *q > 0) << where;
            }
          }
        }
      }
      // Apply runs passes only, never a full sequence.
      EXPECT_EQ(s.sequences, 0);
    }
  }
}

}  // namespace
