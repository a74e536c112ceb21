// The one way an entry reaches the design, on the window wired as the program wires it:
// tabbing through every box changes nothing, every command first commits the box being typed
// in, and a design file's box texts are taken as the same texts typed into their boxes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>

#include "designfiles/designrecord.h"
#include "engine/engnotation.h"
#include "engine/rounding.h"
#include "files_fixture.h"
#include "mainwindow/designchanges.h"
#include "mainwindow/entryboxes.h"
#include "mainwindow/entryhandlers.h"
#include "support/typing.h"

namespace {

using mainwindow::CalverdonForm;

void type(CalverdonForm& f, forms::TextBox& box, const QString& text) { TypeInto(f, box, text); }

// Tabs through a control: it takes the focus and gives it up without any typing.
void tabThrough(CalverdonForm& f, forms::Control& c) {
  f.raise(c, forms::Event::GotFocus);
  f.raise(c, forms::Event::Validate);
  f.raise(c, forms::Event::LostFocus);
}

// Every text of every entry box, and the design as it would be saved.
std::map<QString, QString> state(const CalverdonForm& f) {
  std::map<QString, QString> out;
  for (const forms::Control* c : f.controls())
    if (c->kind == forms::ControlKind::TextBox)
      out[mainwindow::EntryKey(c->Name, c->Index)] = static_cast<const forms::TextBox*>(c)->Text;
  out[QStringLiteral("(record)")] = QString::fromLatin1(
      designfiles::WriteDesignRecord(designfiles::RecordOf(f)));
  return out;
}

struct Design {
  const char* name;
  std::function<void(FilesFixture&)> build;
};

const std::vector<Design>& designs() {
  static const std::vector<Design> all = {
      {"low-pass", [](FilesFixture& x) { type(x.f, x.f.Text34, "2.2k"); }},
      {"high-pass",
       [](FilesFixture& x) {
         x.f.Passband.SetText("High-Pass");
         type(x.f, x.f.Text1, "5");
         type(x.f, x.f.GainTB[0], "2");
       }},
      {"band-pass with typed stages",
       [](FilesFixture& x) {
         auto& f = x.f;
         f.Passband.SetText("Band-Pass");
         type(f, f.Text18, "3");
         type(f, f.Text34, "1k");
         type(f, f.SpacF, "100");
         type(f, f.FnInput[1], "1.234k");
         type(f, f.QInput[2], "3.3");
       }},
      {"notch",
       [](FilesFixture& x) {
         x.f.Passband.SetText("Notch");
         type(x.f, x.f.Text18, "2");
         type(x.f, x.f.Text34, "60");
       }},
      {"wide band-pass",
       [](FilesFixture& x) {
         x.f.Passband.SetText("Wide Band-Pass");
         type(x.f, x.f.Text34, "20k");
         type(x.f, x.f.Text2, "500");
       }},
      {"custom Fn&Q",
       [](FilesFixture& x) {
         x.f.TypeFilter.SetText("Custom Fn&Q");
         type(x.f, x.f.FnInput[0], "1.5k");
         type(x.f, x.f.QInput[0], "0.9");
       }},
  };
  return all;
}

TEST(EntryCommits, TabbingThroughTheWholeWindowChangesNothing) {
  for (const Design& d : designs()) {
    SCOPED_TRACE(d.name);
    FilesFixture x;
    designfiles::LoadNoDefaultFile(x.f);
    d.build(x);
    mainwindow::MarkDesignUnchanged(x.f);
    const auto before = state(x.f);
    const int sequences = x.sequences;
    x.fake.messages.shown.clear();

    for (int round = 0; round < 2; ++round) {
      for (const mainwindow::EntryRow& row : mainwindow::EntryRows())
        for (int k = 0; k < row.count; ++k)
          tabThrough(x.f, *x.f.find(QLatin1String(row.name), row.count == 1 ? -1 : k));
      for (const char* list : {"Passband", "TypeFilter", "CircuitType", "ResistorList",
                               "CapacitorList", "SensTrue", "CompValue"})
        tabThrough(x.f, *x.f.find(QLatin1String(list)));
    }

    EXPECT_EQ(state(x.f), before);
    EXPECT_EQ(x.sequences, sequences);
    EXPECT_FALSE(x.f.Modified);
    EXPECT_TRUE(x.fake.messages.shown.empty());
  }
}

// The cutoff typed and not left: "7k" in the box that still has the focus.
void typeWithoutLeaving(FilesFixture& x) {
  x.f.raise(x.f.Text34, forms::Event::GotFocus);
  x.f.Text34.Text = QStringLiteral("7k");
}

TEST(EntryCommits, EveryCommandFirstCommitsTheBoxBeingTypedIn) {
  // Commands that read the design: each sees the cutoff typed.
  for (const char* command : {"mnuFileSave", "Print", "SaveChartData", "PlotChart", "UseSpice",
                              "ConfigGraph", "ShowPartList", "ShowValuesTable", "SADmnu"}) {
    SCOPED_TRACE(command);
    FilesFixture x;
    designfiles::LoadNoDefaultFile(x.f);
    x.f.DesignFile = x.path(QStringLiteral("a.cvf"));
    x.fake.messages.answers = {platform::AnswerNo};
    typeWithoutLeaving(x);
    x.click(QLatin1String(command));
    EXPECT_EQ(x.f.Text34.Text, "7.00k");
    EXPECT_FLOAT_EQ(x.f.DesignCutoff, 7000);
  }

  // Save writes the cutoff typed.
  FilesFixture s;
  designfiles::LoadNoDefaultFile(s.f);
  s.f.DesignFile = s.path(QStringLiteral("a.cvf"));
  typeWithoutLeaving(s);
  s.click(QStringLiteral("mnuFileSave"));
  const auto saved = designfiles::ReadDesignRecord(FilesFixture::read(s.f.DesignFile));
  EXPECT_FLOAT_EQ(saved.record.cutoff, 7000);

  // Commands that drop the design ask first: the entry typed changed it.
  for (const char* command : {"exitmnu", "mnuFileNew", "mnuFileOpen"}) {
    SCOPED_TRACE(command);
    FilesFixture x;
    designfiles::LoadNoDefaultFile(x.f);
    typeWithoutLeaving(x);
    x.fake.messages.answers = {platform::AnswerCancel};
    x.click(QLatin1String(command));
    EXPECT_EQ(x.fake.messages.texts(), QStringList{designfiles::kSaveQuestion});
    EXPECT_TRUE(x.f.Modified);
    EXPECT_EQ(x.f.Text34.Text, "7.00k");
  }
}

// One box of a band-pass design and a text for it, opened from a file and typed.
struct FileText {
  const char* box;
  int index;
  const char* text;
};

forms::TextBox& boxOf(CalverdonForm& f, const FileText& c) {
  return *static_cast<forms::TextBox*>(f.find(QLatin1String(c.box), c.index));
}

// The record's text of the box.
QString& recordText(designfiles::DesignRecord& r, const FileText& c) {
  const QString box = QLatin1String(c.box);
  const auto k = static_cast<std::size_t>(std::max(c.index, 0));
  if (box == QLatin1String("Text3")) return r.text3;
  if (box == QLatin1String("RespF")) return r.respF;
  if (box == QLatin1String("GainTB")) return r.gain[k];
  if (box == QLatin1String("C1Entry")) return r.c1[k];
  if (box == QLatin1String("FnInput")) return r.fn[k];
  return r.q[k];
}

TEST(EntryCommits, AFilesBoxTextIsTakenAsTheSameTextTyped) {
  FilesFixture base;
  designfiles::LoadNoDefaultFile(base.f);
  designs()[2].build(base);
  base.save(QStringLiteral("base.cvf"));
  const QByteArray bytes = FilesFixture::read(base.path(QStringLiteral("base.cvf")));

  const char* texts[] = {"5000", "1e-30", "0", "-22n", "abc", "nan", "inf", ""};
  const FileText boxes[] = {{"Text3", -1, ""},   {"RespF", -1, ""},  {"GainTB", 0, ""},
                            {"C1Entry", 1, ""},  {"FnInput", 1, ""}, {"QInput", 2, ""}};
  for (const FileText& b : boxes) {
    for (const char* text : texts) {
      const FileText c{b.box, b.index, text};
      // An empty stage box in a file is the stage at the centre with the band Q, which the
      // display pass writes in; typed, it is an entry that cannot be read.
      if (b.box == std::string_view("FnInput") || b.box == std::string_view("QInput"))
        if (*text == 0) continue;
      SCOPED_TRACE(QStringLiteral("%1(%2) \"%3\"").arg(c.box).arg(c.index).arg(text).toStdString());
      // Opened: the base design with this one text changed.
      FilesFixture opened;
      designfiles::LoadNoDefaultFile(opened.f);
      designfiles::DesignRecord r = designfiles::ReadDesignRecord(bytes).record;
      recordText(r, c) = QLatin1String(text);
      FilesFixture::write(opened.path(QStringLiteral("x.cvf")), designfiles::WriteDesignRecord(r));
      opened.fake.messages.shown.clear();
      ASSERT_TRUE(designfiles::OpenFile(opened.f, opened.path(QStringLiteral("x.cvf"))));
      QStringList told = opened.fake.messages.texts();
      EXPECT_EQ(told.removeDuplicates(), 0) << told.join(" | ").toStdString();

      // Typed: the base design opened, then the text typed into the box.
      FilesFixture typed;
      designfiles::LoadNoDefaultFile(typed.f);
      ASSERT_TRUE(designfiles::OpenFile(typed.f, base.path(QStringLiteral("base.cvf"))));
      type(typed.f, boxOf(typed.f, c), QLatin1String(text));

      // The same text, or the same number in the form the file holds it (a number within the
      // box's limits is used as saved, with its own digits).
      const QString got = boxOf(opened.f, c).Text, want = boxOf(typed.f, c).Text;
      if (got != want) {
        const auto g = engine::EngValue(got, QLatin1Char('.'));
        const auto w = engine::EngValue(want, QLatin1Char('.'));
        ASSERT_TRUE(g && w) << got.toStdString() << " / " << want.toStdString();
        EXPECT_EQ(engine::Sng(*g), engine::Sng(*w)) << got.toStdString();
      }
      // What the box shows is what the design uses: no stage is left without values.
      for (int i = 0; i < 3; ++i) EXPECT_FALSE(opened.f.R1[i].Caption.isEmpty()) << i;
    }
  }
}

}  // namespace

namespace {

// An afternoon of entries: what the window keeps per box does not grow with the edits.
TEST(EntryCommits, HundredsOfEntriesKeepOneRecordPerBox) {
  FilesFixture x;
  designfiles::LoadNoDefaultFile(x.f);
  designs()[2].build(x);
  int boxes = 0;
  for (const forms::Control* c : x.f.controls()) boxes += c->kind == forms::ControlKind::TextBox;
  for (int k = 0; k < 300; ++k) {
    TypeInto(x.f, x.f.Text34, QString::number(1000 + k));
    TypeInto(x.f, x.f.FnInput[k % 3], QString::number(900 + k));
    TypeInto(x.f, x.f.GainTB[k % 3], QStringLiteral("0.%1").arg(5 + k % 4));
  }
  EXPECT_LE(x.f.EntryReference.size(), boxes);
  EXPECT_LE(x.f.EntryNumbers.size(), boxes);
}

}  // namespace
