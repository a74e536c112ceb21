#pragma once
// The entry boxes of the main window as one table, and the one way an entry is committed.
//
// Every entry box has one row: the control, its prompt, whether it records itself as the last
// entry and whether Enter commits it, its commit (the box's rule, then what the entry starts:
// a re-spread of the stages, a recompute) and its rule alone (read the text, bring it within
// the box's limits, rewrite it, answer what cannot be read, keep the number it stands for;
// start nothing). Registration, the commit before a command and the opening of a design file
// all run through the table, so no path forgets a box.
//
// A box commits only when its text differs from its reference: the text it had when it took
// the focus, or the text its last commit left. Tabbing through the window changes nothing.
#include <QString>
#include <span>

#include "mainwindow/calverdonform_fwd.h"

namespace forms {
struct TextBox;
}

namespace mainwindow {

// A box's validation handler; cancel is never set (the focus always moves on).
using EntryValidator = void (*)(CalverdonForm&, bool& cancel);
// The validation handler of a control array, given the element.
using IndexedEntryValidator = void (*)(CalverdonForm&, int index, bool& cancel);

// One entry box (or control array of the stage rows) of the main window.
struct EntryRow {
  const char* name;
  int count = 1;                 // 1: a single box (index -1); 5: the stage rows 0..4
  int topic = 0;                 // prompt of a click; 0: none
  int topicPerIndex = 0;         // element i shows topic + i * topicPerIndex
  bool recordsLastEntry = false;
  bool enterCommits = true;      // Enter sets the prompt topic and commits
  void (*commit)(CalverdonForm&, int index) = nullptr;  // the rule, then what it starts
  void (*take)(CalverdonForm&, int index) = nullptr;    // the rule alone; nullptr: not in files
  // An empty text in a file stays empty: it ends a custom section list, and the display pass
  // gives an empty band-pass or notch stage the centre frequency and the band Q.
  bool fileKeepsEmpty = false;
  // The number an entry of value v becomes within the box's limits, before it is rounded to
  // the digits the box shows; nullptr where the rule has no rounding of its own. A file's
  // text that is already within the limits stays as the file holds it.
  double (*inLimits)(const CalverdonForm&, double v) = nullptr;
  void (*onFocus)(CalverdonForm&, int index, const QString& text) = nullptr;
};

// The rows, in the order a design file's texts are taken.
std::span<const EntryRow> EntryRows();

// The pattern every entry box follows: a click shows the box's prompt (topic 0: none), the
// focus notes the box's reference text and records it as the pending entry (and as the last
// entry when recordsLastEntry), Enter sets the prompt topic and commits the entry, and leaving
// the box commits it when its text changed.
void RegisterEntryBox(CalverdonForm& f, const QString& name, int topic, bool recordsLastEntry,
                      EntryValidator validate);
// The same for a control array: element i shows topic + i * topicPerIndex.
void RegisterEntryArray(CalverdonForm& f, const QString& name, int topic, int topicPerIndex,
                        bool recordsLastEntry, IndexedEntryValidator validate);

// Registers the handlers of every row of the table, the commit before every command, and
// the areas whose click commits the pending entry (the graph, the frames of the entry panel,
// the phase note).
void RegisterEntryHandlers(CalverdonForm& f);

// Commits the pending entry: the box that has the focus (else the one named in LastEntry),
// exactly as leaving it would, and only when its text differs from its reference.
void ValidateLastEntry(CalverdonForm& f);

// Validates a box again whatever its text, as leaving it after an edit would: for a choice
// that moves the box's limits (the pole counts follow the pass band, response and model).
void RevalidateEntry(CalverdonForm& f, forms::TextBox& box);

// Whether a box's text differs from its reference (true when it has none).
bool ChangedSinceReference(const CalverdonForm& f, const forms::TextBox& box);

// The box's text now is its reference, and the number it stands for is kept: what code wrote
// into it commits nothing.
void NoteEntryReference(CalverdonForm& f, const forms::TextBox& box);

// A design file's texts, just set into the boxes, taken as if each had been typed: every row
// with a rule, in the table's order, under the busy flag (nothing recomputes). The boxes of
// stage rows a band-pass or notch design does not use are left as they are. Afterwards every
// box's text is its reference.
void TakeFileEntries(CalverdonForm& f);

// Clicks on areas that cannot take the focus: commit the pending entry, then recompute unless
// busy; the graph also shows its prompt.
void Graph_Click(CalverdonForm& f);
void Frame_Click(CalverdonForm& f);
void Label17_Click(CalverdonForm& f);

}  // namespace mainwindow
