// The pole-count boxes with the response minimum and the simulation limits of the op-amp
// model families, the ripple box, the band-pass and notch Q box and the total-Q box.
#include <gtest/gtest.h>

#include "entry_fixture.h"
#include "mainwindow/poleboxes.h"
#include "mainwindow/qboxes.h"

namespace {

// The exact message the handlers show for an entry they cannot read.
const QString kNotUnderstood = QStringLiteral("Entry is not understood.");

// Sets both the typed capacitor texts and the stored values, so a test can tell which of them a
// handler cleared.
void enterCapacitors(mainwindow::CalverdonForm& f) {
  f.C1Entry[0].Text = "10n";
  f.C2Entry[1].Text = "22n";
  f.EnteredC1[0] = 1e-8f;
  f.SectionC2[2] = 2.2e-8f;
}

// True only if all four stay as set.
bool capacitorsKept(const mainwindow::CalverdonForm& f) {
  return f.C1Entry[0].Text == "10n" && f.C2Entry[1].Text == "22n" && f.EnteredC1[0] != 0 &&
         f.SectionC2[2] != 0;
}
// True only if all four are empty or zero.
bool capacitorsCleared(const mainwindow::CalverdonForm& f) {
  return f.C1Entry[0].Text.isEmpty() && f.C2Entry[1].Text.isEmpty() && f.EnteredC1[0] == 0 &&
         f.SectionC2[2] == 0;
}

// ---- pole counts ----

TEST(PoleBox, WholeCountsWithinTheResponsesMinimumAndTen) {
  // Each case gives the response, the typed text and the count the box must hold.
  struct Case {
    const char* response;
    const char* typed;
    const char* expected;
  };
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    // Fractions are cut to whole counts with either separator, zero is raised to the response's
    // minimum (Butterworth 2, Bessel 1, Gaussian 12dB and Custom Q 3), counts above ten are cut to
    // ten, trailing words are dropped, empty, negative or unreadable text restores the previous
    // count, and a lone separator reads as zero.
    for (const Case& c : std::vector<Case>{
             {"Butterworth", "4.7", "4"},      {"Butterworth", "4,7", "4"},
             {"Butterworth", "0", "2"},        {"Bessel", "0", "1"},
             {"Gaussian 12dB", "0", "3"},      {"Custom Q", "2", "3"},
             {"Chebychev", "12", "10"},        {"Butterworth", "6 poles", "6"},
             {"Butterworth", "", "5"},         {"Butterworth", "-7", "5"},  // the previous count
             {"Butterworth", "abc", "5"},      {"Butterworth", ".", "2"},
             {"Butterworth", "99999999999999999999", "10"},
         }) {
      EntryHandlersAlone s(sep);
      s.showPassBandWithoutHandler("Low-Pass");
      s.showWithoutHandler(s.f.TypeFilter, c.response);
      s.f.PrevPoles = 5;
      s.leave(s.f.Text18, c.typed);
      EXPECT_EQ(s.f.Text18.Text, c.expected) << c.response << " / " << c.typed;
      // The previous count always follows what the box ends up holding.
      EXPECT_EQ(s.f.PrevPoles, s.f.Text18.Text.toInt());
      EXPECT_TRUE(s.messages().isEmpty());
    }
  }
}

TEST(PoleBox, OnlyAChangedCountClearsCapacitorsAndRecomputes) {
  EntryHandlersAlone s;
  s.showPassBandWithoutHandler("Low-Pass");
  s.showWithoutHandler(s.f.TypeFilter, "Butterworth");
  s.f.PrevPoles = 4;
  enterCapacitors(s.f);
  // 4.9 is cut to 4, the previous count, so nothing is cleared or recomputed.
  s.leave(s.f.Text18, "4.9");
  EXPECT_EQ(s.sequences, 0);
  EXPECT_TRUE(capacitorsKept(s.f));

  // A new count clears the capacitors and runs one sequence.
  s.leave(s.f.Text18, "5");
  EXPECT_EQ(s.sequences, 1);
  EXPECT_TRUE(capacitorsCleared(s.f));
  EXPECT_EQ(s.f.PrevPoles, 5);

  // Busy: the count is taken and the capacitors dropped, but nothing is recomputed.
  s.f.SuppressUpdate = true;
  // While busy, the count is stored but no sequence runs.
  s.leave(s.f.Text18, "6");
  EXPECT_EQ(s.sequences, 1);
  EXPECT_EQ(s.f.PrevPoles, 6);
}

TEST(PoleBox, BandPassAndNotchWarnAboutTheSimulationLimitsOfTheModelFamily) {
  const QString cut = "Maximum poles for simulation of Bandpass response is 5.";
  struct Case {
    const char* band;
    const char* model;
    const char* typed;
    const char* q;
    const char* expected;
    QStringList messages;
  };
  // In the first case the family warning is shown, yet the box is cut only to the general limit of
  // 5, with its own message; for the other families the warnings appear while the typed count is
  // kept, and a Q above the limit gets a message of its own.
  for (const Case& c : std::vector<Case>{
           {"Band-Pass", "KVR3210/30", "7", "1", "5",
            {"Maximum poles for simulation of Bandpass response using KVR models is 4.", cut}},
           {"Band-Pass", "KVR3210/30", "4", "1", "4", {}},
           {"Notch", "KVR9005/10", "2", "10", "2",
            {"Maximum poles for simulation of Notch response using KVR9005 model is 1.",
             "Maximum Q for simulation of Notch response using KVR9005 model is 7."}},
           {"Band-Pass", "KVR9005/10", "4", "10", "4",
            {"Maximum poles for simulation of Bandpass response using KVR9005 model is 3."}},
           {"Band-Pass", "ZLN4410X/30", "3", "1", "3",
            {"Maximum poles for simulation of Bandpass response using ZLN___X models is 2."}},
           {"Notch", "ZLN4410/30", "4", "1", "4",
            {"Maximum poles for simulation of Notch response using ZLN___ models is 3."}},
           {"Notch", "MT2000/40", "5", "1", "5",
            {"Maximum poles for simulation of Notch response using MQ___ models is 4."}},
           {"Notch", "Ideal Op Amp", "9", "50", "5",
            {"Maximum poles for simulation of Notch response is 5.",
             "Maximum Q for simulation of Notch response is 45."}},
           {"Band-Pass", "kvr3210", "1", "45", "1", {}},  // families are case-sensitive
           {"Band-Pass", "Ideal Op Amp", "0", "1", "1", {}},
       }) {
    EntryHandlersAlone s;
    s.showPassBandWithoutHandler(c.band);
    s.showWithoutHandler(s.f.TypeFilter, "Gaussian 12dB");  // no minimum in these pass bands
    s.f.OpAmpModel.AddItem(c.model);
    s.showWithoutHandler(s.f.OpAmpModel, c.model);
    s.f.Text3.Text = c.q;
    s.leave(s.f.Text18, c.typed);
    EXPECT_EQ(s.f.Text18.Text, c.expected) << c.model << " / " << c.typed;
    EXPECT_EQ(s.messages(), c.messages) << c.model << " / " << c.typed;
    // Every message shown carries the "Calverdon" title and only an Ok button.
    for (const auto& m : s.fake.messages.shown) {
      EXPECT_EQ(m.title, "Calverdon");
      EXPECT_EQ(m.buttons, platform::Buttons::Ok);
    }
  }
}

TEST(HighPassPoleBox, SameLimitsWithoutWarningsAndItsOwnPreviousCount) {
  EntryHandlersAlone s;
  s.showPassBandWithoutHandler("Notch");
  s.showWithoutHandler(s.f.TypeFilter, "Butterworth");
  s.f.OpAmpModel.AddItem("KVR3210");
  s.showWithoutHandler(s.f.OpAmpModel, "KVR3210");
  s.f.PrevPoles = 3;
  // An empty high-pass box takes the design's count, stores it as PrevPolesHP and runs one
  // sequence.
  s.leave(s.f.Text1, "");
  EXPECT_EQ(s.f.Text1.Text, "3");  // the design's count
  EXPECT_EQ(s.f.PrevPolesHP, 3);
  EXPECT_EQ(s.sequences, 1);
  s.leave(s.f.Text1, "8");
  // The same cut to 5 applies, but with no messages.
  EXPECT_EQ(s.f.Text1.Text, "5");
  EXPECT_TRUE(s.messages().isEmpty());
  // The low-pass previous count stays as it was.
  EXPECT_EQ(s.f.PrevPoles, 3);

  s.showPassBandWithoutHandler("Wide Band-Pass");
  s.showWithoutHandler(s.f.TypeFilter, "Bessel");
  s.leave(s.f.Text1, "0");
  // Bessel's minimum of 1 and the cap of 10 hold in wide band-pass too.
  EXPECT_EQ(s.f.Text1.Text, "1");
  s.leave(s.f.Text1, "14");
  EXPECT_EQ(s.f.Text1.Text, "10");
}

// ---- ripple ----

TEST(RippleBox, ClampsTheChebychevRipple) {
  struct Case {
    const char* typed;
    const char* expected;
  };
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    // Zero shows as .001 and smaller values rise to 0.001, values above 10 are cut to 10, units
    // are dropped, empty, unreadable or negative text gives 1, and a second separator is dropped,
    // so 1.2.5 reads 1.25.
    for (const Case& c : std::vector<Case>{{"0", ".001"},
                                           {"25", "10"},
                                           {"0.5dB", "0.5"},
                                           {"0.0001", "0.001"},
                                           {"0.001", "0.001"},
                                           {"", "1"},
                                           {"abc", "1"},
                                           {"-2", "1"},
                                           {"1.2.5", "1.25"}}) {
      EntryHandlersAlone s(sep);
      s.showWithoutHandler(s.f.TypeFilter, "Chebychev");
      s.leave(s.f.Text19, withSep(c.typed, sep));
      EXPECT_EQ(s.f.Text19.Text, withSep(c.expected, sep)) << c.typed;
      // Each Chebychev entry runs one sequence, whatever its value.
      EXPECT_EQ(s.sequences, 1);
      EXPECT_TRUE(s.messages().isEmpty());
    }
  }
}

TEST(RippleBox, OnlyANewRippleClearsCapacitorsAndOtherResponsesIgnoreTheBox) {
  EntryHandlersAlone s;
  s.showWithoutHandler(s.f.TypeFilter, "Chebychev");
  s.f.RippleDb = 0.5f;
  enterCapacitors(s.f);
  s.leave(s.f.Text19, "0.5");
  // Entering the stored ripple again keeps the capacitors.
  EXPECT_TRUE(capacitorsKept(s.f));
  EXPECT_EQ(s.sequences, 1);  // the ripple box recomputes every time
  s.leave(s.f.Text19, "2");
  EXPECT_TRUE(capacitorsCleared(s.f));

  EntryHandlersAlone other;
  other.showWithoutHandler(other.f.TypeFilter, "Butterworth");
  other.leave(other.f.Text19, "25");
  // For any other response the text is left as typed and nothing runs.
  EXPECT_EQ(other.f.Text19.Text, "25");
  EXPECT_EQ(other.sequences, 0);

  // A number beyond the single range is not understood: the box is emptied, nothing runs.
  EntryHandlersAlone huge;
  huge.showWithoutHandler(huge.f.TypeFilter, "Chebychev");
  huge.leave(huge.f.Text19, QString(60, QLatin1Char('9')));
  // Sixty nines is beyond float range: the box is emptied, not clamped.
  EXPECT_EQ(huge.f.Text19.Text, "");
  EXPECT_EQ(huge.messages(), QStringList{kNotUnderstood});
  EXPECT_EQ(huge.sequences, 0);
}

// ---- band-pass and notch Q ----

TEST(BandQBox, FloorsTheQAndRecomputesTwice) {
  struct Case {
    const char* typed;
    const char* expected;
  };
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    for (const Case& c : std::vector<Case>{
             {"0.3", "0.51"}, {"0", "0.51"}, {"", "1"}, {"12.5", "12.5"}, {"8 Q", "8"}}) {
      EntryHandlersAlone s(sep);
      s.showPassBandWithoutHandler("Low-Pass");
      // The count box already matches the previous count, so checking it first changes nothing.
      s.f.PrevPoles = 2;
      s.f.Text18.Text = "2";
      s.leave(s.f.Text3, withSep(c.typed, sep));
      EXPECT_EQ(s.f.Text3.Text, withSep(c.expected, sep)) << c.typed;
      // Two sequences follow when the count stays the same.
      EXPECT_EQ(s.sequences, 2) << c.typed;  // the pole count was unchanged
      EXPECT_TRUE(s.messages().isEmpty());
    }
  }
  EntryHandlersAlone huge;
  huge.leave(huge.f.Text3, QString(60, QLatin1Char('9')));
  // Too large a Q sets the box to 1, not empty as the ripple box does.
  EXPECT_EQ(huge.f.Text3.Text, "1");
  EXPECT_EQ(huge.messages(), QStringList{kNotUnderstood});
}

TEST(BandQBox, BandPassCutsGainsAboveQAndCopiesTheQ) {
  EntryHandlersAlone s;
  s.showPassBandWithoutHandler("Band-Pass");
  s.f.Text18.Text = "3";
  s.f.PrevPoles = 3;
  s.f.PoleCount = 3;
  s.f.GainTB[0].Text = "5";
  s.f.GainTB[1].Text = "20";
  s.f.GainTB[2].Text = "12";
  s.f.GainTB[3].Text = "50";  // beyond the stages: untouched
  // Gains above the new Q of 10 are cut to 10 in the first PoleCount boxes, the Q is copied into
  // those rows only, and one message is shown.
  s.leave(s.f.Text3, "10");
  EXPECT_EQ(s.f.GainTB[0].Text, "5");
  EXPECT_EQ(s.f.GainTB[1].Text, "10");
  EXPECT_EQ(s.f.GainTB[2].Text, "10");
  EXPECT_EQ(s.f.GainTB[3].Text, "50");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s.f.QInput[i].Text, "10");
  EXPECT_EQ(s.f.QInput[3].Text, "");
  EXPECT_EQ(s.messages(),
            QStringList{"At least one section gain has been changed because the gain is not "
                        "allowed to be greater than Q."});
  EXPECT_EQ(s.sequences, 2);

  // An empty gain box stands for 1; an unreadable one is passed over and the loop goes on.
  EntryHandlersAlone t;
  t.showPassBandWithoutHandler("Band-Pass");
  t.f.Text18.Text = "3";
  t.f.PrevPoles = 3;
  t.f.PoleCount = 3;
  t.f.GainTB[0].Text = "";
  t.f.GainTB[1].Text = "junk";
  t.f.GainTB[2].Text = "3";
  // With Q 0.8, the empty box's implied 1 and the 3 are both cut; the unreadable text stays and
  // the loop goes on, with still one message.
  t.leave(t.f.Text3, "0.8");
  EXPECT_EQ(t.f.GainTB[0].Text, "0.8");
  EXPECT_EQ(t.f.GainTB[1].Text, "junk");
  EXPECT_EQ(t.f.GainTB[2].Text, "0.8");
  EXPECT_EQ(t.messages().size(), 1);

  // Notch: the Q is copied, the gains are not touched. Other pass bands copy nothing.
  EntryHandlersAlone n;
  n.showPassBandWithoutHandler("Notch");
  n.f.Text18.Text = "2";
  n.f.PrevPoles = 2;
  n.f.PoleCount = 2;
  n.f.GainTB[0].Text = "20";
  n.leave(n.f.Text3, "10");
  // For a notch the Q reaches QInput, but the gain of 20 is kept and no message is shown.
  EXPECT_EQ(n.f.GainTB[0].Text, "20");
  EXPECT_EQ(n.f.QInput[1].Text, "10");
  EXPECT_TRUE(n.messages().isEmpty());

  EntryHandlersAlone lp;
  lp.showPassBandWithoutHandler("Low-Pass");
  lp.f.PoleCount = 2;
  lp.f.GainTB[0].Text = "20";
  lp.leave(lp.f.Text3, "10");
  EXPECT_EQ(lp.f.GainTB[0].Text, "20");
  // Low-pass copies nothing into the Q boxes.
  EXPECT_EQ(lp.f.QInput[0].Text, "");
}

TEST(BandQBox, ValidatesThePoleCountFirst) {
  EntryHandlersAlone s;
  s.showPassBandWithoutHandler("Band-Pass");
  s.f.PrevPoles = 2;
  // The count box holds 9 while the previous count is 2, so it is checked before the Q.
  s.f.Text18.Text = "9";
  s.f.Text3.Text = "1";
  s.leave(s.f.Text3, "60");
  // 9 is cut to 5 with its message; then Q 60 gets the Q limit message.
  EXPECT_EQ(s.f.Text18.Text, "5");
  EXPECT_EQ(s.messages(), (QStringList{"Maximum poles for simulation of Bandpass response is 5.",
                                       "Maximum Q for simulation of Bandpass response is 45."}));
  // One sequence for the new count, then two for the Q.
  EXPECT_EQ(s.sequences, 3);  // the new count, then the Q box's two
}

// ---- total Q ----

TEST(TotalQBox, ClampsPlainNumbersAndScalesTheSectionQs) {
  struct Case {
    const char* typed;
    const char* expected;
    float scale;
    bool notUnderstood;
  };
  for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
    // With product 2: 500 is cut to 200 (scale 100), -3 becomes 3 (1.5), 0.0001 rises to 0.001
    // (0.0005), and zero or empty gives the product itself (scale 1); a number with a k suffix,
    // unreadable text, nan or an overflowing number empties the box, keeps the scale of 7 and runs
    // nothing.
    for (const Case& c : std::vector<Case>{
             {"500", "200.00", 100, false},
             {"4", "4.0000", 2, false},
             {"-3", "3.0000", 1.5f, false},
             {"0.0001", "1.0000m", 0.0005f, false},
             {"0.5", "500.00m", 0.25f, false},
             {"500.00m", "500.00m", 0.25f, false},  // its own text reads back
             {"0", "2.0000", 1, false},             // the response's own total
             {"", "2.0000", 1, false},
             {"2k", "", 7, true},
             {"abc", "", 7, true},
             {"nan", "", 7, true},
             {"1e999", "", 7, true},
         }) {
      EntryHandlersAlone s(sep);
      s.f.CustomQProduct = 2;
      s.f.CustomQScale = 7;
      s.leave(s.f.Qtotal, withSep(c.typed, sep));
      EXPECT_EQ(s.f.Qtotal.Text, withSep(c.expected, sep)) << c.typed;
      // The scale is the new total over CustomQProduct.
      EXPECT_FLOAT_EQ(s.f.CustomQScale, c.scale) << c.typed;
      EXPECT_EQ(s.messages(), c.notUnderstood ? QStringList{kNotUnderstood} : QStringList{});
      EXPECT_EQ(s.sequences, c.notUnderstood ? 0 : 1) << c.typed;
    }
  }
}

TEST(TotalQBox, WithoutAProductTheScaleIsOneAndNothingRecomputes) {
  EntryHandlersAlone s;
  s.f.CustomQProduct = 0;
  s.leave(s.f.Qtotal, "3");
  // Product 0 gives scale 1 and runs no sequence.
  EXPECT_FLOAT_EQ(s.f.CustomQScale, 1);
  EXPECT_EQ(s.sequences, 0);

  // With a product the total sets the scale and recomputes; tabbing through the box again
  // changes nothing.
  EntryHandlersAlone t;
  t.f.CustomQProduct = 4;
  t.leave(t.f.Qtotal, "2");
  // 2 / 4 gives 0.5.
  EXPECT_FLOAT_EQ(t.f.CustomQScale, 0.5f);
  EXPECT_EQ(t.sequences, 1);
  t.f.CustomQProduct = 8;
  // Focus and validation alone, with nothing typed, keep the scale at 0.5 even though 2 / 8 would
  // now give 0.25.
  t.f.raise(t.f.Qtotal, forms::Event::GotFocus);
  t.f.raise(t.f.Qtotal, forms::Event::Validate);
  t.f.raise(t.f.Qtotal, forms::Event::LostFocus);
  EXPECT_FLOAT_EQ(t.f.CustomQScale, 0.5f);
  EXPECT_EQ(t.sequences, 1);
}

}  // namespace
