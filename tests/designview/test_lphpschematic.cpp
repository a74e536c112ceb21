// The low-pass and high-pass schematic panel: which stage pictures, connectors and value
// labels a design shows, where the labels go, and which stage entry boxes are in use.
#include <gtest/gtest.h>

#include <QPointF>
#include <QRectF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "designview/lphpschematic.h"
#include "designview/schematicanchors.h"
#include "label_geometry.h"
#include "fakes/fake_services.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/startup.h"

using designview::LabelledPart;
using mainwindow::CalverdonForm;

// Beside QSet, where the test framework looks for it (not in the file's own namespace).
inline void PrintTo(const QSet<QString>& s, std::ostream* os) {
  // QSet iteration order is unspecified, so the names are sorted before printing; a failed set
  // comparison then prints the same text on every run.
  QStringList l(s.begin(), s.end());
  l.sort();
  *os << '{' << l.join(", ").toStdString() << '}';
}

namespace {

// Traces print a Circuit as its integer (0, 1, 2), which is not the order of the CircuitType list
// used in show.
enum Circuit { SallenKey, Mfb, FullyDifferential };

// The inputs a display pass would already have settled for a low-pass or high-pass cascade.
// Designated initializers in the cases set only what differs from these defaults.
struct Design {
  Circuit circuit;
  int poles;
  bool highPass = false;
  // Copied into SectionGain[1..5] by show; a gain of 1 selects the unity-gain picture of a
  // Sallen-Key stage.
  std::vector<float> gains = {1, 1, 1, 1, 1};  // entered gain of stage A..E
  bool threePole = false;
  bool totalView = false;
};

// Each case builds a fresh Panel, so no visibility, place or entry state carries from one case to
// the next.
struct Panel {
  fakes::FakeServices fake;
  // Members initialise in declaration order, so fake exists before the form takes its services.
  CalverdonForm f{fake.services()};

  Panel() { mainwindow::SetStartDefaults(f, QLatin1Char('.')); }

  // Sets the design members the display pass has settled, then runs the panel's three steps
  // as the pass does.
  void show(const Design& d) {
    f.Passband.setFromUser(d.highPass ? 1 : 0, d.highPass ? "High-Pass" : "Low-Pass");
    f.PoleCount = d.poles;
    // CircuitMode only tells Sallen-Key (1) from the rest; MFB and fully differential share 0 and
    // differ only by the CircuitType selection.
    f.CircuitMode = d.circuit == SallenKey ? 1 : 0;
    // The list order is MFB 0, Sallen-Key 1, fully differential 2, so the enum is mapped rather
    // than cast.
    const int index = d.circuit == SallenKey ? 1 : d.circuit == Mfb ? 0 : 2;
    // The list's own text at that index is passed, so the selection text matches the entry.
    f.CircuitType.setFromUser(index, f.CircuitType.List(index));
    f.HighPassHalf = d.highPass ? 1 : 0;
    // SectionGain is indexed from 1; gains {1, 2, 1, 1, 1} put 2 in SectionGain[2], the second
    // stage.
    for (int i = 0; i < 5; ++i) f.SectionGain[i + 1] = d.gains[static_cast<size_t>(i)];
    f.ThreePole.Checked = d.threePole;
    f.LowPassViewT.Visible = d.totalView;
    // Hiding everything first means what is visible afterwards is only what ShowLPHPSchematic
    // turned on, which the tests compare as exact sets.
    designview::HideSchematics(f);
    designview::ResetStageEntries(f);
    designview::ShowLPHPSchematic(f);
  }

  // Names ("SK(0)", "RealPole") of the visible controls of one kind, optionally only those
  // whose name is listed.
  QSet<QString> visible(forms::ControlKind kind, const QStringList& only = {}) const {
    // Filtering is by Name, the base name shared by a control array, so "schLine" matches every
    // schLine(i); the form itself is left out.
    QSet<QString> names;
    for (const forms::Control* c : f.controls())
      if (c->kind == kind && c->Visible && c->Name != "Form1" &&
          (only.isEmpty() || only.contains(c->Name)))
        names.insert(c->displayName());
    return names;
  }
  QSet<QString> pictures() const { return visible(forms::ControlKind::Image); }
  // Only these line names count as connectors; other lines on the form do not affect the result.
  QSet<QString> connectors() const {
    return visible(forms::ControlKind::Line, {"schLine", "FDAschLine", "Line2", "Line3"});
  }
};

// Both ends are included: range("SKg1", 0, 1) gives {"SKg1(0)", "SKg1(1)"}.
QSet<QString> range(const QString& name, int first, int last) {
  QSet<QString> s;
  for (int i = first; i <= last; ++i) s.insert(QStringLiteral("%1(%2)").arg(name).arg(i));
  return s;
}
// Sets are combined with +, their union.
QSet<QString> one(const QString& name) { return {name}; }

TEST(LPHPSchematic, ShowsOnePicturePerStageByCircuitHalfAndGain) {
  struct Case {
    Design d;
    QSet<QString> pictures;
    int oddOrder;
  };
  // Poles split into second-order stages plus one real pole when odd: 5 unity-gain Sallen-Key
  // poles give SKg1(0), SKg1(1) and RealPole, and OddOrder -1; an even count gives 0.
  const Case cases[] = {
      {{.circuit = SallenKey, .poles = 1}, one("RealPole"), -1},
      {{.circuit = SallenKey, .poles = 2}, range("SKg1", 0, 0), 0},
      {{.circuit = SallenKey, .poles = 5}, range("SKg1", 0, 1) + one("RealPole"), -1},
      {{.circuit = SallenKey, .poles = 5, .gains = {2, 2, 2, 2, 2}},
       range("SK", 0, 1) + one("RealPole"), -1},
      // Each stage follows its own gain.
      {{.circuit = SallenKey, .poles = 6, .gains = {1, 2, 1, 1, 1}},
       one("SKg1(0)") + one("SK(1)") + one("SKg1(2)"), 0},
      {{.circuit = SallenKey, .poles = 10, .highPass = true, .gains = {2, 2, 2, 2, 2}},
       range("SKhp", 0, 4), 0},
      {{.circuit = SallenKey, .poles = 10, .highPass = true}, range("SKg1HP", 0, 4), 0},
      {{.circuit = Mfb, .poles = 1, .highPass = true}, one("RealHP"), -1},
      {{.circuit = Mfb, .poles = 6, .highPass = true}, range("MFBschHP", 0, 2), 0},
      {{.circuit = Mfb, .poles = 7, .threePole = true},
       range("MFBsch", 0, 2) + one("RealNoAmp"), -1},
      {{.circuit = Mfb, .poles = 3, .highPass = true, .threePole = true},
       range("MFBschHP", 0, 0) + one("RealNoAmpHP"), -1},
      {{.circuit = FullyDifferential, .poles = 4}, range("FDAsch", 0, 1), 0},
      {{.circuit = FullyDifferential, .poles = 9}, range("FDAsch", 0, 3) + one("FDA1p"), -1},
      {{.circuit = FullyDifferential, .poles = 5, .highPass = true},
       range("FDAschHP", 0, 1) + one("FDARealHP"), -1},
      {{.circuit = FullyDifferential, .poles = 5, .threePole = true},
       range("FDAsch", 0, 1) + one("FDARealNoAmpLP"), -1},
      {{.circuit = FullyDifferential, .poles = 3, .highPass = true, .threePole = true},
       range("FDAschHP", 0, 0) + one("FDARealNoAmpHP"), -1},
      // The total view of a two-half design draws no real-pole section.
      {{.circuit = SallenKey, .poles = 5, .totalView = true}, range("SKg1", 0, 1), 7},
  };
  for (const Case& c : cases) {
    Panel p;
    // 7 is neither value the step writes, so a case that leaves OddOrder alone shows 7.
    p.f.OddOrder = 7;  // left alone by the total view
    p.show(c.d);
    SCOPED_TRACE(testing::Message() << c.d.poles << " poles, circuit " << c.d.circuit
                                    << (c.d.highPass ? " high-pass" : " low-pass"));
    EXPECT_EQ(p.pictures(), c.pictures);
    EXPECT_EQ(p.f.OddOrder, c.oddOrder);
    // In every case the step also shows the circuit chooser and Frame2 and hides the plot.
    EXPECT_TRUE(p.f.CircuitType.Visible);
    EXPECT_TRUE(p.f.Frame2.Visible);
    EXPECT_FALSE(p.f.PlotResponse.Visible);
  }
}

TEST(LPHPSchematic, ConnectorsJoinTheStagesInUseAndTheTwoRows) {
  struct Case {
    Design d;
    QSet<QString> lines;
  };
  // By these cases the first row holds two stages; a third stage starts the second row, reached
  // through schLine(1) with Line2 and Line3.
  const QSet<QString> rowChange = one("schLine(1)") + one("Line2") + one("Line3");
  // A 5-pole design has the same connectors as a 4-pole one: the real-pole section adds no
  // schLine.
  const Case cases[] = {
      {{.circuit = Mfb, .poles = 1}, {}},
      {{.circuit = SallenKey, .poles = 2}, {}},
      {{.circuit = SallenKey, .poles = 4}, range("schLine", 0, 0)},
      {{.circuit = Mfb, .poles = 5}, range("schLine", 0, 0)},
      {{.circuit = SallenKey, .poles = 6}, range("schLine", 0, 0) + rowChange},
      {{.circuit = Mfb, .poles = 6}, range("schLine", 0, 0) + rowChange},
      {{.circuit = SallenKey, .poles = 10}, range("schLine", 0, 3) + rowChange},
      // Fully differential stages carry their own wires within a row.
      {{.circuit = FullyDifferential, .poles = 4}, {}},
      {{.circuit = FullyDifferential, .poles = 5}, {}},
      {{.circuit = FullyDifferential, .poles = 6}, range("FDAschLine", 0, 7)},
      {{.circuit = FullyDifferential, .poles = 10}, range("FDAschLine", 0, 7)},
      // The total view has no second row.
      {{.circuit = SallenKey, .poles = 10, .totalView = true},
       range("schLine", 0, 0) + range("schLine", 2, 3)},
      {{.circuit = FullyDifferential, .poles = 10, .totalView = true}, {}},
  };
  for (const Case& c : cases) {
    Panel p;
    p.show(c.d);
    SCOPED_TRACE(testing::Message() << c.d.poles << " poles, circuit " << c.d.circuit);
    EXPECT_EQ(p.connectors(), c.lines);
  }
}

TEST(LPHPSchematic, ValueLabelsOfTheStagesInUse) {
  // Only these labels are compared; any other label on the form may be visible without failing the
  // case.
  const QStringList stageLabels = {"R1", "R2", "R3", "R4", "R5", "R6", "C1L", "C2L",
                                   "SecLabel", "RealR", "RealC", "RealPlabel"};
  const QSet<QString> real = one("RealR") + one("RealC") + one("RealPlabel");
  struct Case {
    Design d;
    QSet<QString> labels;
  };
  // The 4-pole high-pass case with gains {1, 3} shows R3 and R4 only for the second stage, the one
  // whose gain is not 1.
  const Case cases[] = {
      // Unity-gain Sallen-Key stages have no gain network.
      {{.circuit = SallenKey, .poles = 5},
       range("R1", 0, 1) + range("R2", 0, 1) + range("C1L", 0, 1) + range("C2L", 0, 1) +
           range("SecLabel", 0, 1) + real},
      {{.circuit = SallenKey, .poles = 4, .highPass = true, .gains = {1, 3, 1, 1, 1}},
       range("R1", 0, 1) + range("R2", 0, 1) + one("R3(1)") + one("R4(1)") +
           range("C1L", 0, 1) + range("C2L", 0, 1) + range("SecLabel", 0, 1)},
      // MFB stages have three resistors and never R4, whatever their gain.
      {{.circuit = Mfb, .poles = 6, .gains = {2, 2, 2, 2, 2}},
       range("R1", 0, 2) + range("R2", 0, 2) + range("R3", 0, 2) + range("C1L", 0, 2) +
           range("C2L", 0, 2) + range("SecLabel", 0, 2)},
      {{.circuit = FullyDifferential, .poles = 3, .highPass = true},
       one("R1(0)") + one("R2(0)") + one("R3(0)") + one("C1L(0)") + one("C2L(0)") +
           one("SecLabel(0)") + real},
  };
  for (const Case& c : cases) {
    Panel p;
    p.show(c.d);
    SCOPED_TRACE(testing::Message() << c.d.poles << " poles, circuit " << c.d.circuit);
    EXPECT_EQ(p.visible(forms::ControlKind::Label, stageLabels), c.labels);
  }
}

// The value labels of stage i (i = -1: the real-pole section), by the component each shows.
struct ValueLabel {
  // Pointers into the form passed to valueLabels; they stay valid only while that form lives.
  LabelledPart part;
  const forms::Label* label;
};
// The real-pole section (i = -1) has one resistor and one capacitor label; stages 0..4 list
// R1..R4, C1 and C2 but not R5 or R6.
std::vector<ValueLabel> valueLabels(const CalverdonForm& f, int i) {
  if (i < 0) return {{LabelledPart::R1, &f.RealR}, {LabelledPart::C1, &f.RealC}};
  return {{LabelledPart::R1, &f.R1[i]}, {LabelledPart::R2, &f.R2[i]}, {LabelledPart::R3, &f.R3[i]},
          {LabelledPart::R4, &f.R4[i]}, {LabelledPart::C1, &f.C1L[i]},
          {LabelledPart::C2, &f.C2L[i]}};
}

// Every value label shown sits beside its own component in the picture shown: its text is
// near the component's anchor, and nearer to it than to any other component of the picture.
// A label is shown exactly for the components the picture draws.
TEST(LPHPSchematic, EachValueLabelSitsBesideItsOwnComponent) {
  // Alternating unity gain and gain 2 shows both SKg1 and SK pictures within one design.
  const std::vector<float> mixed = {1, 2, 1, 2, 1};
  const Design designs[] = {
      // SKg1, SK and RealPole, in both rows; then SKg1HP and SKhp, and RealHP.
      {.circuit = SallenKey, .poles = 9, .gains = mixed},
      {.circuit = SallenKey, .poles = 10, .highPass = true, .gains = mixed},
      {.circuit = SallenKey, .poles = 1, .highPass = true},
      // MFBsch and RealNoAmp; MFBschHP and RealNoAmpHP.
      {.circuit = Mfb, .poles = 9, .threePole = true},
      {.circuit = Mfb, .poles = 9, .highPass = true, .threePole = true},
      // FDAsch and FDA1p; FDAschHP and FDARealHP; FDARealNoAmpLP; FDARealNoAmpHP.
      {.circuit = FullyDifferential, .poles = 9},
      {.circuit = FullyDifferential, .poles = 9, .highPass = true},
      {.circuit = FullyDifferential, .poles = 3, .threePole = true},
      {.circuit = FullyDifferential, .poles = 3, .highPass = true, .threePole = true},
  };
  // Collects the picture names seen across all designs, so the final count shows each of the 16
  // pictures was checked at least once.
  QSet<QString> checked;
  for (const Design& d : designs) {
    Panel p;
    p.show(d);
    const CalverdonForm& f = p.f;
    // -1 is the real-pole section and 0..4 the stages; an index with no shown picture is skipped.
    for (int i = -1; i < 5; ++i) {
      const forms::Image* picture = ShownStagePicture(f, i);
      if (!picture) continue;
      checked.insert(picture->Picture);
      SCOPED_TRACE(picture->displayName().toStdString());
      // The label geometry checks are made against the picture actually shown, so each circuit,
      // half and gain variant is tested with its own component places.
      ExpectLabelsBesideTheirComponents(*picture, valueLabels(f, i));
      // The stage title keeps its place under the picture.
      if (i >= 0) {
        // designed() gives the control's design-time place; the stage title must not be moved by
        // the label placement.
        EXPECT_EQ(f.SecLabel[i].Top, f.designed(f.SecLabel[i]).Top);
        EXPECT_EQ(f.SecLabel[i].Left, f.designed(f.SecLabel[i]).Left);
      }
    }
  }
  // Six Sallen-Key, four MFB and six fully differential pictures make 16.
  EXPECT_EQ(checked.size(), 16) << "every stage and real-pole picture";
}

TEST(LPHPSchematic, PlacesTheRealPoleLabelsByCircuitHalfAndAmplifier) {
  struct Case {
    Design d;
    int resistorTop, capacitorTop, capacitorLeftOffset;
  };
  const Case cases[] = {
      {.d = {.circuit = FullyDifferential, .poles = 5},
       .resistorTop = 4125, .capacitorTop = 4350, .capacitorLeftOffset = 1000},
      {.d = {.circuit = FullyDifferential, .poles = 5, .threePole = true},
       .resistorTop = 4125, .capacitorTop = 4650, .capacitorLeftOffset = 700},
      {.d = {.circuit = FullyDifferential, .poles = 5, .highPass = true},
       .resistorTop = 4125, .capacitorTop = 3870, .capacitorLeftOffset = 1100},
      {.d = {.circuit = FullyDifferential, .poles = 5, .highPass = true, .threePole = true},
       .resistorTop = 4125, .capacitorTop = 4630, .capacitorLeftOffset = 700},
      {.d = {.circuit = Mfb, .poles = 3},
       .resistorTop = 4290, .capacitorTop = 4950, .capacitorLeftOffset = 600},
      {.d = {.circuit = SallenKey, .poles = 7, .highPass = true},
       .resistorTop = 4290, .capacitorTop = 4950, .capacitorLeftOffset = 600},
      {.d = {.circuit = Mfb, .poles = 1, .threePole = true},
       .resistorTop = 4290, .capacitorTop = 4950, .capacitorLeftOffset = 600},
  };
  for (const Case& c : cases) {
    Panel p;
    auto& f = p.f;
    // Start from another design's places: every field is set by the step itself.
    f.RealR.Top = f.RealC.Top = f.RealC.Left = 1;
    p.show(c.d);
    SCOPED_TRACE(testing::Message() << c.d.poles << " poles, circuit " << c.d.circuit);
    EXPECT_EQ(f.RealR.Top, c.resistorTop);
    EXPECT_EQ(f.RealC.Top, c.capacitorTop);
    // The capacitor's left edge is relative to the real-pole picture; for example, a fully
    // differential low-pass case expects RealPole.Left + 1000.
    EXPECT_EQ(f.RealC.Left, f.RealPole.Left + c.capacitorLeftOffset);
    // The resistor label keeps its design-time left edge in every case; only its top varies.
    EXPECT_EQ(f.RealR.Left, f.designed(f.RealR).Left);
  }
}

TEST(LPHPSchematic, HideSchematicsClearsThePanelAndTheValuesTable) {
  Panel p;
  auto& f = p.f;
  p.show({.circuit = SallenKey, .poles = 5, .gains = {2, 2, 2, 2, 2}});
  // Every image, label and line is forced visible first, so the check shows that HideSchematics
  // hides them rather than that they were never shown.
  for (forms::Control* c : f.controls())
    if (c->kind == forms::ControlKind::Image || c->kind == forms::ControlKind::Label ||
        c->kind == forms::ControlKind::Line)
      c->Visible = true;
  // Each row of the values table is given text, so the test can show that HideSchematics empties
  // all five.
  for (forms::TextBox* row : {&f.Text41, &f.Text42, &f.Text43, &f.Text44, &f.Text45})
    row->Text = "A    10.0 k";

  designview::HideSchematics(f);
  EXPECT_EQ(p.pictures(), QSet<QString>());
  EXPECT_EQ(p.connectors(), QSet<QString>());
  // The fully differential summer labels are included, although the design shown is Sallen-Key.
  EXPECT_EQ(p.visible(forms::ControlKind::Label,
                      {"R1", "R2", "R3", "R4", "R5", "R6", "C1L", "C2L", "SecLabel", "RealR",
                       "RealC", "RealPlabel", "FDAsummerR1", "FDAsummerR2", "FDAsummerR3"}),
            QSet<QString>());
  for (forms::TextBox* row : {&f.Text41, &f.Text42, &f.Text43, &f.Text44, &f.Text45})
    EXPECT_TRUE(row->Text.isEmpty());
}

TEST(LPHPSchematic, StageBoxesInUseAreWhiteAndEnabledTheOthersGrey) {
  struct Case {
    QString passband;
    int poles;
    bool highPass = false, bothHalvesDone = false;
    // The first gainBoxes gain boxes and the first capacitorBoxes C1/C2 boxes are in use; for 5
    // low-pass poles, two stages use two of each.
    int gainBoxes, capacitorBoxes;  // boxes 0 .. n-1 in use
  };
  const Case cases[] = {
      {.passband = "Low-Pass", .poles = 1, .gainBoxes = 0, .capacitorBoxes = 0},
      {.passband = "Low-Pass", .poles = 2, .gainBoxes = 1, .capacitorBoxes = 1},
      {.passband = "Low-Pass", .poles = 5, .gainBoxes = 2, .capacitorBoxes = 2},
      {.passband = "Low-Pass", .poles = 6, .gainBoxes = 3, .capacitorBoxes = 3},
      {.passband = "Low-Pass", .poles = 10, .gainBoxes = 5, .capacitorBoxes = 5},
      // High-pass stages are designed from their low-pass prototype: no capacitor entries.
      {.passband = "High-Pass", .poles = 6, .highPass = true, .gainBoxes = 3,
       .capacitorBoxes = 0},
      {.passband = "Wide Band-Pass", .poles = 7, .gainBoxes = 3, .capacitorBoxes = 3},
      {.passband = "Band-Reject", .poles = 4, .highPass = true, .gainBoxes = 2,
       .capacitorBoxes = 0},
      // The combining pass of a two-half design has no stage of its own.
      {.passband = "Wide Band-Pass", .poles = 8, .highPass = true, .bothHalvesDone = true,
       .gainBoxes = 0, .capacitorBoxes = 0},
      {.passband = "Band-Reject", .poles = 8, .bothHalvesDone = true, .gainBoxes = 0,
       .capacitorBoxes = 0},
      {.passband = "Band-Pass", .poles = 4, .gainBoxes = 0, .capacitorBoxes = 0},
      {.passband = "Notch", .poles = 4, .gainBoxes = 0, .capacitorBoxes = 0},
  };
  for (const Case& c : cases) {
    Panel p;
    auto& f = p.f;
    // Every box starts enabled and white and every readout starts at "1.00", so each box the step
    // greys and each readout it clears is visible to the checks.
    for (int i = 0; i < 5; ++i) {
      for (forms::TextBox* box : {&f.GainTB[i], &f.C1Entry[i], &f.C2Entry[i], &f.C3Entry[i]}) {
        box->Enabled = true;
        box->BackColor = forms::kWhite;
      }
      for (forms::Label* l : {&f.DCgain[i], &f.GainF[i], &f.PhaseF[i], &f.GBPreq[i],
                              &f.Qdisp[i], &f.FSFreq[i]})
        l->Caption = "1.00";
    }
    f.C1RealEntry.Enabled = true;
    f.C1RealEntry.BackColor = forms::kWhite;
    // The passband index is looked up by its text in the list, so a case names it as the user sees
    // it.
    f.Passband.setFromUser(static_cast<int>(f.Passband.items().indexOf(c.passband)), c.passband);
    f.PoleCount = c.poles;
    f.HighPassHalf = c.highPass ? 1 : 0;
    f.BothHalvesDone = c.bothHalvesDone;

    designview::ResetStageEntries(f);

    SCOPED_TRACE(testing::Message() << c.passband.toStdString() << ", " << c.poles << " poles");
    // A box counts as in use only if enabled and white agree, and its colour must be white or the
    // greyed-entry colour.
    const auto inUse = [](const forms::TextBox& b) {
      EXPECT_EQ(b.Enabled, b.BackColor == forms::kWhite);
      EXPECT_TRUE(b.BackColor == forms::kWhite || b.BackColor == forms::kGreyedEntry);
      return b.Enabled;
    };
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(inUse(f.GainTB[i]), i < c.gainBoxes) << "GainTB " << i;
      EXPECT_EQ(inUse(f.C1Entry[i]), i < c.capacitorBoxes) << "C1Entry " << i;
      EXPECT_EQ(inUse(f.C2Entry[i]), i < c.capacitorBoxes) << "C2Entry " << i;
      // C3Entry is never in use in any of these passbands.
      EXPECT_FALSE(inUse(f.C3Entry[i]));
      for (const forms::Label* l : {&f.DCgain[i], &f.GainF[i], &f.PhaseF[i], &f.GBPreq[i],
                                    &f.Qdisp[i], &f.FSFreq[i]})
        EXPECT_TRUE(l->Caption.isEmpty()) << l->displayName().toStdString();
    }
    // The real-pole capacitor entry is greyed even for odd pole counts such as 5 and 7.
    EXPECT_FALSE(inUse(f.C1RealEntry));
  }
}

}  // namespace
