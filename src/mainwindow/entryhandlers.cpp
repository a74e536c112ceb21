#include "mainwindow/entryhandlers.h"

#include <array>
#include <functional>

#include "engine/numbertext.h"
#include "engine/rounding.h"
#include "forms/events.h"
#include "mainwindow/calverdonform.h"
#include "mainwindow/entryboxes.h"
#include "mainwindow/frequencyboxes.h"
#include "mainwindow/frequencyunit.h"
#include "mainwindow/listchoices.h"
#include "mainwindow/poleboxes.h"
#include "mainwindow/polepairdialog.h"
#include "mainwindow/prompts.h"
#include "mainwindow/qboxes.h"
#include "mainwindow/sectionboxes.h"
#include "mainwindow/stageboxes.h"

namespace mainwindow {

namespace {

// A single box's whole validation as a row's commit.
template <EntryValidator validate>
void commitBox(CalverdonForm& f, int) {
  bool cancel = false;
  validate(f, cancel);
}

template <IndexedEntryValidator validate>
void commitArray(CalverdonForm& f, int index) {
  bool cancel = false;
  validate(f, index, cancel);
}

// A rule whose result says only whether the text could be read.
template <auto rule>
void takeOnly(CalverdonForm& f, int index) {
  (void)rule(f, index);
}

// The limits of the rows whose rule rounds the number to the digits the box shows.
double frequencyInLimits(const CalverdonForm& f, double v) {
  return FrequencyBoxInLimits(v, FreqUnitFactorOf(f));
}
double spacingInLimits(const CalverdonForm&, double v) {
  return v == 0 ? 0 : FrequencyBoxInLimits(v, 1.0);
}
double seedInLimits(const CalverdonForm&, double v) { return SeedInLimits(v); }
double sectionFrequencyInLimits(const CalverdonForm&, double v) {
  return SectionFrequencyInLimits(v);
}
double capacitorInLimits(const CalverdonForm&, double v) { return CapacitorInLimits(v); }

// The rows. Their order is the order a design file's texts are taken in: the counts first (a
// band-pass stage count decides which stage rows are in use), then the frequencies and the
// design's own numbers, then the stage rows, the Qs before the gains they limit.
constexpr std::array kRows = {
    EntryRow{.name = "Text18", .topic = 6, .recordsLastEntry = true,
             .commit = &commitBox<&Text18_Validate>, .take = &Text18_Take},
    EntryRow{.name = "Text1", .topic = 6, .recordsLastEntry = true,
             .commit = &commitBox<&Text1_Validate>, .take = &Text1_Take},
    EntryRow{.name = "Text34", .topic = 7, .recordsLastEntry = true,
             .commit = &commitBox<&Text34_Validate>, .take = &Text34_Take,
             .inLimits = &frequencyInLimits},
    EntryRow{.name = "Text2", .topic = 7, .recordsLastEntry = true,
             .commit = &commitBox<&Text2_Validate>, .take = &Text2_Take,
             .inLimits = &frequencyInLimits},
    EntryRow{.name = "SpacF", .enterCommits = false, .commit = &commitBox<&SpacF_Validate>,
             .take = &SpacF_Take, .inLimits = &spacingInLimits},
    EntryRow{.name = "Text3", .topic = 46, .commit = &commitBox<&Text3_Validate>,
             .take = &takeOnly<&Text3_Take>},
    EntryRow{.name = "Text19", .topic = 4, .recordsLastEntry = true,
             .commit = &commitBox<&Text19_Validate>, .take = &Text19_Take},
    EntryRow{.name = "Text12", .topic = 9, .recordsLastEntry = true,
             .commit = &commitBox<&Text12_Validate>, .take = &Text12_Take,
             .inLimits = &seedInLimits},
    EntryRow{.name = "RespF", .topic = 8, .commit = &commitBox<&RespF_Validate>,
             .take = &RespF_Take},
    EntryRow{.name = "SigDig", .enterCommits = false, .commit = &commitBox<&SigDig_Validate>},
    EntryRow{.name = "Qtotal", .enterCommits = false, .commit = &commitBox<&Qtotal_Validate>},
    EntryRow{.name = "C1RealEntry", .topic = 110, .recordsLastEntry = true,
             .commit = &commitBox<&C1RealEntry_Validate>, .take = &takeOnly<&C1RealEntry_Take>,
             .inLimits = &capacitorInLimits},
    EntryRow{.name = "C1Entry", .count = kStageRows, .topic = 100, .topicPerIndex = 1,
             .recordsLastEntry = true, .commit = &commitArray<&C1Entry_Validate>,
             .take = &C1Entry_Take, .inLimits = &capacitorInLimits},
    EntryRow{.name = "C2Entry", .count = kStageRows, .topic = 105, .topicPerIndex = 1,
             .recordsLastEntry = true, .commit = &commitArray<&C2Entry_Validate>,
             .take = &C2Entry_Take, .inLimits = &capacitorInLimits},
    EntryRow{.name = "FnInput", .count = kStageRows, .commit = &commitArray<&FnInput_Validate>,
             .take = &takeOnly<&FnInput_Take>, .fileKeepsEmpty = true,
             .inLimits = &sectionFrequencyInLimits},
    EntryRow{.name = "QInput", .count = kStageRows, .commit = &commitArray<&QInput_Validate>,
             .take = &takeOnly<&QInput_Take>, .fileKeepsEmpty = true,
             .inLimits = &SectionQInLimits},
    EntryRow{.name = "GainTB", .count = kStageRows, .topic = 403, .recordsLastEntry = true,
             .commit = &commitArray<&GainTB_Validate>, .take = &takeOnly<&GainTB_Take>,
             .onFocus = &GainTB_NoteReference},
};

forms::TextBox* textBox(CalverdonForm& f, const QString& name, int index) {
  forms::Control* c = f.find(name, index);
  if (c == nullptr || c->kind != forms::ControlKind::TextBox) return nullptr;
  return static_cast<forms::TextBox*>(c);
}

// The entry box an entry name denotes: "Text34" or "GainTB(2)".
forms::TextBox* boxNamed(CalverdonForm& f, const QString& name) {
  QString base = name;
  int index = -1;
  const qsizetype open = name.indexOf(QLatin1Char('('));
  if (open > 0 && name.endsWith(QLatin1Char(')'))) {
    bool ok = false;
    index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    if (!ok) return nullptr;
    base = name.left(open);
  }
  return textBox(f, base, index);
}

// The commit of one box: its rule and what it starts, when its text differs from its
// reference; the text it leaves is the new reference.
using Commit = std::function<void(int index)>;

struct Registered {
  QString name;
  int topic, topicPerIndex;
  bool recordsLastEntry, enterCommits;
  Commit commit;
  void (*onFocus)(CalverdonForm&, int, const QString&);
};

void commitIfChanged(CalverdonForm& f, const QString& name, int index, const Commit& commit) {
  const forms::TextBox* box = textBox(f, name, index);
  if (box == nullptr || !ChangedSinceReference(f, *box)) return;
  commit(index);
  NoteEntryReference(f, *box);
}

void registerPattern(CalverdonForm& f, const Registered& r) {
  auto topicOf = [topic = r.topic, per = r.topicPerIndex](int index) {
    return topic == 0 ? 0 : topic + (index > 0 ? index * per : 0);
  };
  if (r.topic != 0)
    f.on(r.name, forms::Event::Click,
         [&f, topicOf](forms::EventArgs& e) { ShowPrompt(f, topicOf(e.Index)); });
  f.on(r.name, forms::Event::GotFocus, [&f, r](forms::EventArgs& e) {
    const QString entry = EntryKey(r.name, e.Index);
    f.PendingEntry = entry;
    if (r.recordsLastEntry) f.LastEntry = entry;
    if (forms::TextBox* box = textBox(f, r.name, e.Index)) {
      f.EntryReference.insert(entry, box->Text);
      if (r.onFocus) r.onFocus(f, e.Index, box->Text);
    }
  });
  if (r.enterCommits)
    f.on(r.name, forms::Event::KeyDown, [&f, r, topicOf](forms::EventArgs& e) {
      if (e.KeyCode != forms::kKeyReturn) return;
      if (const int t = topicOf(e.Index)) f.PromptTopic = t;
      // Enter commits whatever the box holds, as the engineer asked for it.
      r.commit(e.Index);
      if (const forms::TextBox* box = textBox(f, r.name, e.Index)) NoteEntryReference(f, *box);
    });
  const auto leave = [&f, r](forms::EventArgs& e) {
    commitIfChanged(f, r.name, e.Index, r.commit);
  };
  f.on(r.name, forms::Event::Validate, leave);
  // Leaving the box without its validation (the focus went to no other box) commits as well.
  f.on(r.name, forms::Event::LostFocus, [&f, r, leave](forms::EventArgs& e) {
    leave(e);
    if (f.PendingEntry == EntryKey(r.name, e.Index)) f.PendingEntry.clear();
  });
}

void clickCommits(CalverdonForm& f, const QString& name, void (*handler)(CalverdonForm&)) {
  f.on(name, forms::Event::Click, [&f, handler](forms::EventArgs&) { handler(f); });
}

// Whether stage row `index` is in use for a design file's texts: every row, but only the
// stages of a band-pass or notch design.
bool inUseForFile(const CalverdonForm& f, const EntryRow& row, int index) {
  if (row.count == 1 || !ChosenPassBandIs(f, engine::IsBandPassOrNotch)) return true;
  return index < static_cast<int>(engine::NumberIn(f.Text18.Text, f.DecimalSep));
}

}  // namespace

std::span<const EntryRow> EntryRows() { return kRows; }

bool ChangedSinceReference(const CalverdonForm& f, const forms::TextBox& box) {
  const auto it = f.EntryReference.constFind(EntryKey(box));
  return it == f.EntryReference.constEnd() || *it != box.Text;
}

void NoteEntryReference(CalverdonForm& f, const forms::TextBox& box) {
  // What the box was committed with, and the number it stands for, read once here.
  f.EntryReference.insert(EntryKey(box), box.Text);
  NoteBoxNumber(f, box);
}

void RegisterEntryBox(CalverdonForm& f, const QString& name, int topic, bool recordsLastEntry,
                      EntryValidator validate) {
  registerPattern(f, Registered{name, topic, 0, recordsLastEntry, true,
                                [&f, validate](int) {
                                  bool cancel = false;
                                  validate(f, cancel);
                                },
                                nullptr});
}

void RegisterEntryArray(CalverdonForm& f, const QString& name, int topic, int topicPerIndex,
                        bool recordsLastEntry, IndexedEntryValidator validate) {
  registerPattern(f, Registered{name, topic, topicPerIndex, recordsLastEntry, true,
                                [&f, validate](int index) {
                                  bool cancel = false;
                                  validate(f, index, cancel);
                                },
                                nullptr});
}

void ValidateLastEntry(CalverdonForm& f) {
  QString name = f.PendingEntry;
  if (name.isEmpty()) {
    // Without a box in the focus, the last box that records itself as the last entry.
    const QString base = f.LastEntry.section(QLatin1Char('('), 0, 0);
    for (const EntryRow& row : kRows)
      if (row.recordsLastEntry && base == QLatin1String(row.name)) name = f.LastEntry;
  }
  forms::TextBox* box = boxNamed(f, name);
  if (box == nullptr || !ChangedSinceReference(f, *box)) return;
  // Exactly as leaving the box would.
  forms::EventArgs args;
  f.raise(*box, forms::Event::Validate, args);
  NoteEntryReference(f, *box);
}

void RevalidateEntry(CalverdonForm& f, forms::TextBox& box) {
  f.EntryReference.remove(EntryKey(box));
  forms::EventArgs args;
  f.raise(box, forms::Event::Validate, args);
}

void TakeFileEntries(CalverdonForm& f) {
  const bool busy = f.SuppressUpdate;
  f.SuppressUpdate = true;
  f.TakingFileEntries = true;
  for (const EntryRow& row : kRows) {
    if (row.take == nullptr) continue;
    const QString name = QLatin1String(row.name);
    for (int k = 0; k < row.count; ++k) {
      const int index = row.count == 1 ? -1 : k;
      forms::TextBox* box = textBox(f, name, index);
      if (box == nullptr || !inUseForFile(f, row, k)) continue;
      if (row.fileKeepsEmpty && box->Text.trimmed().isEmpty()) continue;
      const QString saved = box->Text;
      const std::optional<float> savedValue = EngSingle(f, saved);
      // A number the box takes as it stands is used as the file holds it: a spread stage
      // frequency keeps its five digits, a capacitor its form.
      if (row.inLimits && savedValue &&
          engine::Sng(row.inLimits(f, *savedValue)) == *savedValue)
        continue;
      QString* kept = KeptHalfText(f, *box);
      const QString keptSaved = kept ? *kept : QString();
      row.take(f, index);
      // A text whose number the rule leaves as it is keeps the form the file holds it in, and
      // so does the copy the half keeps of it: the design uses exactly that number.
      if (savedValue && !box->Text.isEmpty() && EngSingle(f, box->Text) == savedValue) {
        box->Text = saved;
        if (kept) *kept = keptSaved;
      }
    }
  }
  // What the file set is what the boxes now commit against, and the numbers they stand for.
  for (const EntryRow& row : kRows)
    for (int k = 0; k < row.count; ++k)
      if (const forms::TextBox* box = textBox(f, QLatin1String(row.name), row.count == 1 ? -1 : k))
        NoteEntryReference(f, *box);
  f.TakingFileEntries = false;
  f.SuppressUpdate = busy;
}

void Graph_Click(CalverdonForm& f) {
  ValidateLastEntry(f);
  f.RecomputeUnlessBusy();
  ShowPrompt(f, 19);
}

void Frame_Click(CalverdonForm& f) {
  ValidateLastEntry(f);
  f.RecomputeUnlessBusy();
}

void Label17_Click(CalverdonForm& f) {
  ValidateLastEntry(f);
  f.RecomputeUnlessBusy();
}

void RegisterEntryHandlers(CalverdonForm& f) {
  f.EntryReference.clear();
  f.PendingEntry.clear();

  for (const EntryRow& row : kRows) {
    const auto commit = row.commit;
    registerPattern(f, Registered{QLatin1String(row.name), row.topic, row.topicPerIndex,
                                  row.recordsLastEntry, row.enterCommits,
                                  [&f, commit](int index) { commit(f, index); }, row.onFocus});
  }

  // The high-pass pole box commits the design's pole count before its prompt shows.
  f.on(QStringLiteral("Text1"), forms::Event::Click, [&f](forms::EventArgs&) {
    bool cancel = false;
    Text18_Validate(f, cancel);
    NoteEntryReference(f, f.Text18);
    ShowPrompt(f, 6);
  });

  // A double click on a section box opens the pole-pair dialog, on the design as typed.
  for (const char* name : {"FnInput", "QInput"})
    f.on(QLatin1String(name), forms::Event::DblClick, [&f](forms::EventArgs& e) {
      ValidateLastEntry(f);
      FnInput_DblClick(f, e.Index);
    });

  // Every command first commits the box being typed in.
  f.BeforeCommand = [&f] { ValidateLastEntry(f); };

  clickCommits(f, QStringLiteral("Graph"), &Graph_Click);
  for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame5", "Frame6"})
    clickCommits(f, QLatin1String(frame), &Frame_Click);
  clickCommits(f, QStringLiteral("Label17"), &Label17_Click);
}

}  // namespace mainwindow
