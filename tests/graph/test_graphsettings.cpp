// The trace switches of the View menu and the graph settings dialog.
#include <gtest/gtest.h>

#include <map>

#include "graphedit_fixture.h"

namespace {

using forms::Event;

// Trace segments drawn on the graph, by colour.
std::map<forms::VbColor, int> linesByColour(const forms::PictureBox& graph) {
  // Each segment adds one to the count of its colour; a colour never drawn gets no entry, and the
  // callers' n[...] lookups then read it as 0.
  std::map<forms::VbColor, int> n;
  for (const forms::DrawnLine& l : graph.drawing.lines) ++n[l.color];
  return n;
}

TEST(TraceSwitches, MenuItemsToggleAndRecomputeEvenWhileBusy) {
  GraphHandlersAlone g;
  g.f.SuppressUpdate = true;
  // Each of the four items has its Checked flipped exactly once by its Click.
  for (const char* item : {"ShowGainTrace", "ShowPhaseTrace", "ShowGDTrace", "Hide360PhaseHop"}) {
    auto& menu = *static_cast<forms::MenuItem*>(g.f.find(item));
    const bool before = menu.Checked;
    g.raise(item, Event::Click);
    EXPECT_EQ(menu.Checked, !before) << item;
  }
  EXPECT_EQ(g.sequences, 4);
}

TEST(GraphSettings, DoubleClickAndMenuOpenTheDialogModallyShowingThePresentState) {
  GraphHandlersAlone g;
  g.f.ShowPhaseTrace.Checked = false;
  g.f.GainTraceColor = forms::kBlue;
  g.f.Graph.BackColor = forms::rgb(255, 255, 192);
  std::vector<std::pair<int, int>> seen;  // gain, phase check box values
  // Runs while the dialog is shown modally, so it sees the values the dialog was given just before
  // it opened.
  g.fake.windows.whileModal = [&](forms::Form& form) {
    auto& d = static_cast<graph::ConfigureGraph&>(form);
    EXPECT_EQ(d.Caption, "Configure Graph Calverdon");
    seen.emplace_back(d.ShowGain.Value(), d.ShowPhase.Value());
    // Group delay and the phase and group delay colours are left alone by the test, so they keep
    // the state the fixture starts with.
    EXPECT_EQ(d.ShowGroupDelay.Value(), 1);
    EXPECT_EQ(d.GainColor.BackColor, forms::kBlue);
    EXPECT_EQ(d.PhaseColor.BackColor, forms::kRed);
    EXPECT_EQ(d.GroupDelayColor.BackColor, forms::kBlack);
    EXPECT_EQ(d.GraphBack.BackColor, forms::rgb(255, 255, 192));
    d.raise(d.Ok, Event::Click);
  };
  g.raise("Graph", Event::DblClick);
  g.f.ShowGainTrace.Checked = false;  // changed between two showings: mirrored again
  g.raise("ConfigGraph", Event::Click);
  ASSERT_EQ(g.fake.windows.shown.size(), 2u);
  // Both showings reuse the one dialog that ConfigureGraphWindow returns.
  EXPECT_EQ(g.fake.windows.shown[0].form, &graph::ConfigureGraphWindow());
  EXPECT_EQ(g.fake.windows.shown[1].form, &graph::ConfigureGraphWindow());
  EXPECT_TRUE(g.fake.windows.shown[0].modal && g.fake.windows.shown[1].modal);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
  EXPECT_EQ(g.fake.windows.closed.size(), 2u);
  // Ok with nothing changed runs no recompute.
  EXPECT_EQ(g.sequences, 0);
}

TEST(GraphSettings, CheckBoxesReverseTheirMenuItemWhateverTheyShow) {
  GraphHandlersAlone g;
  graph::ConfigureGraph& d = graph::ConfigureGraphWindow();
  g.fake.windows.whileModal = [&](forms::Form&) {
    // setFromUser(0) followed by Click stands for one user click that unchecks the box.
    d.ShowGroupDelay.setFromUser(0);  // the user's click
    d.raise(d.ShowGroupDelay, Event::Click);
    EXPECT_FALSE(g.f.ShowGDTrace.Checked);
    // A box out of step with its item (shown 0 while the item is checked) still reverses it.
    d.ShowGain.setFromUser(0);
    d.raise(d.ShowGain, Event::Click);
    EXPECT_FALSE(g.f.ShowGainTrace.Checked);
    d.ShowPhase.setFromUser(0);
    d.raise(d.ShowPhase, Event::Click);
    d.ShowPhase.setFromUser(1);
    d.raise(d.ShowPhase, Event::Click);
    EXPECT_TRUE(g.f.ShowPhaseTrace.Checked);
    EXPECT_EQ(d.ShowPhase.Value(), 1);
  };
  graph::Graph_DblClick(g.f);
  // Four box clicks give four recomputes.
  EXPECT_EQ(g.sequences, 4);
}

TEST(GraphSettings, ChosenColoursReachTheTracesAndTheBackground) {
  GraphHandlersAlone g;
  g.design(0, 4, 1000, false);
  g.draws = true;
  graph::ConfigureGraph& d = graph::ConfigureGraphWindow();
  const forms::VbColor gain = forms::rgb(10, 20, 30), phase = forms::rgb(40, 50, 60),
                       delay = forms::rgb(70, 80, 90), back = forms::rgb(0, 0, 64);
  g.fake.windows.whileModal = [&](forms::Form&) {
    for (auto [swatch, colour] : {std::pair{&d.GainColor, gain}, std::pair{&d.PhaseColor, phase},
                                  std::pair{&d.GroupDelayColor, delay}, std::pair{&d.GraphBack, back}}) {
      // The fake chooser returns this colour, as if the user had picked it.
      g.fake.colors.answer = colour;
      d.raise(*swatch, Event::Click);
      EXPECT_EQ(swatch->BackColor, colour);
    }
  };
  graph::Graph_DblClick(g.f);
  // The chooser started on each swatch's own colour.
  EXPECT_EQ(g.fake.colors.asked, (std::vector<forms::VbColor>{forms::kGreen, forms::kRed,
                                                               forms::kBlack, forms::kWhite}));
  // One recompute for each of the four colour changes.
  EXPECT_EQ(g.sequences, 4);
  EXPECT_EQ(g.f.Graph.BackColor, back);
  std::map<forms::VbColor, int> n = linesByColour(g.f.Graph);
  EXPECT_GT(n[gain], 300);  // the rest lies below the axis
  EXPECT_GT(n[phase], 500);
  EXPECT_GT(n[delay], 500);
  // No segment is left in the old gain or phase colours.
  EXPECT_EQ(n[forms::kGreen] + n[forms::kRed], 0);

  // A switch turned off draws no trace of its colour; the delay axis is still written.
  g.f.ShowGDTrace.Checked = false;
  g.f.GroupDelay[0].Caption.clear();
  g.f.SequenceUpdateScreen();
  n = linesByColour(g.f.Graph);
  EXPECT_EQ(n[delay], 0);
  EXPECT_GT(n[gain], 300);  // the rest lies below the axis
  EXPECT_FALSE(g.f.GroupDelay[0].Caption.isEmpty());
}

TEST(GraphSettings, CancellingTheChooserChangesNothing) {
  GraphHandlersAlone g;
  graph::ConfigureGraph& d = graph::ConfigureGraphWindow();
  // With no answer, the fake chooser acts as if the user cancelled it.
  g.fake.colors.answer.reset();
  g.fake.windows.whileModal = [&](forms::Form&) { d.raise(d.PhaseColor, Event::Click); };
  graph::Graph_DblClick(g.f);
  EXPECT_EQ(g.fake.colors.asked.size(), 1u);
  EXPECT_EQ(d.PhaseColor.BackColor, forms::kRed);
  EXPECT_EQ(g.f.PhaseTraceColor, forms::kRed);
  // A cancelled choice keeps the swatch and the trace colour and runs no recompute.
  EXPECT_EQ(g.sequences, 0);
}

}  // namespace
