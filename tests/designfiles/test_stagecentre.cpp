// A band-pass or notch design comes back with its centre and stage spacing: opened over another
// design or read as the default design, its boxes are the saved ones, and a new stage count
// spreads the stages round the saved centre. A file written before the spacing had its line
// takes its centre from its stages, never from the stale cutoff its design frequency holds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engnotation.h"
#include "engine/rounding.h"
#include "files_fixture.h"
#include "mainwindow/frequencyunit.h"

namespace {

using mainwindow::CalverdonForm;

void enter(CalverdonForm& f, forms::TextBox& box, const QString& text) {
  box.Text = text;
  f.raise(box, forms::Event::Validate);
}

struct Staged {
  const char* band;
  int stages;
  const char *centre, *spacing;
  int typedStage = -1;  // a stage frequency typed after the spread, or none
  const char* typed = nullptr;
};

// Builds a staged design the way the user does, after a low-pass design whose cutoff is what
// the window last computed as a design frequency.
void build(FilesFixture& x, const Staged& d) {
  CalverdonForm& f = x.f;
  designfiles::LoadNoDefaultFile(f);
  enter(f, f.Text34, QStringLiteral("2.2k"));
  f.Passband.SetText(QString::fromLatin1(d.band));
  enter(f, f.Text18, QString::number(d.stages));
  enter(f, f.Text34, QString::fromLatin1(d.centre));
  enter(f, f.SpacF, QString::fromLatin1(d.spacing));
  if (d.typed) enter(f, f.FnInput[d.typedStage], QString::fromLatin1(d.typed));
}

// Another staged design in the window: another centre, spacing and stage count.
const Staged kOther = {"Band-Pass", 4, "800", "50"};

// The boxes of a staged design.
std::vector<QString> boxes(const CalverdonForm& f) {
  std::vector<QString> out = {f.Passband.Text(), f.Text18.Text, f.Text34.Text, f.SpacF.Text,
                              f.Text3.Text};
  for (int i = 0; i < 5; ++i)
    out.insert(out.end(), {f.FnInput[i].Text, f.QInput[i].Text, f.GainTB[i].Text});
  return out;
}

double hertz(const QString& text) { return engine::EngValue(text, QLatin1Char('.')).value_or(-1); }

// The stage frequencies of n stages spread round centre by spacing.
void expectSpread(const CalverdonForm& f, int n, double centre, double spacing) {
  for (int i = 0; i < n; ++i) {
    const double want = centre + (i - (n - 1) / 2.0) * spacing;
    EXPECT_NEAR(hertz(f.FnInput[i].Text), want, want * 1e-4) << "stage " << i;
  }
}

// Reads a file into the window as the user does: File "Open", or as the default design at
// start-up (and on "New").
enum class Read { Open, Default };

void readInto(FilesFixture& x, Read how, const QByteArray& bytes) {
  if (how == Read::Open) {
    x.write(x.path(QStringLiteral("opened.cvf")), bytes);
    ASSERT_TRUE(designfiles::OpenFile(x.f, x.path(QStringLiteral("opened.cvf"))));
  } else {
    x.write(x.path(QStringLiteral("user/CVdef.cvf")), bytes);
    mainwindow::Form_Initialize(x.f, &designfiles::OpenDefault);
    ASSERT_TRUE(x.f.DesignLoaded);
  }
}

}  // namespace

TEST(StageCentre, AStagedDesignComesBackWithItsCentreAndSpacing) {
  const Staged cases[] = {
      {"Band-Pass", 2, "5k", "500"},
      {"Band-Pass", 3, "5k", "0"},
      {"Notch", 4, "60", "2", 1, "59.5"},
      {"Band-Pass", 5, "12k", "1k", 4, "17.5k"},
      {"Notch", 3, "1.2k", "0", 0, "1.1k"},
      {"Notch", 5, "440", "20"},
  };
  for (const Staged& d : cases) {
    for (const Read how : {Read::Open, Read::Default}) {
      SCOPED_TRACE(QStringLiteral("%1 %2 stages, centre %3, spacing %4%5")
                       .arg(d.band).arg(d.stages).arg(d.centre).arg(d.spacing)
                       .arg(how == Read::Open ? ", opened" : ", default design")
                       .toStdString());
      FilesFixture x;
      CalverdonForm& f = x.f;
      build(x, d);
      const std::vector<QString> saved = boxes(f);
      const double centre = hertz(f.Text34.Text), spacing = hertz(f.SpacF.Text);
      const QByteArray bytes = x.save(QStringLiteral("staged.cvf"));
      // The design frequency is the centre, not the last low-pass cutoff.
      EXPECT_EQ(designfiles::ReadDesignRecord(bytes).record.cutoff, float(centre));

      build(x, kOther);
      readInto(x, how, bytes);
      EXPECT_EQ(boxes(f), saved);
      EXPECT_FALSE(f.Modified);
      EXPECT_EQ(x.save(QStringLiteral("again.cvf")), bytes);

      // More or fewer stages are spread round the saved centre by the saved spacing.
      const int n = d.stages == 5 ? 2 : d.stages + 1;
      enter(f, f.Text18, QString::number(n));
      expectSpread(f, n, centre, spacing);
      // And so is a new spacing.
      enter(f, f.SpacF, QStringLiteral("10"));
      expectSpread(f, n, centre, 10);
    }
  }
}

TEST(StageCentre, TheCentreIsSavedInHertzWhateverUnitTheBoxShows) {
  FilesFixture x;
  CalverdonForm& f = x.f;
  build(x, {"Band-Pass", 3, "5k", "300"});
  f.Rad.SetValue(1);
  ASSERT_NE(mainwindow::FreqUnitFactorOf(f), 1.0);
  enter(f, f.Text34, QStringLiteral("20.0k"));  // radians per second
  const double centre = 20000 / (2 * engine::Pi);
  const QByteArray bytes = x.save(QStringLiteral("rad.cvf"));
  const designfiles::DesignRecord saved = designfiles::ReadDesignRecord(bytes).record;
  EXPECT_NEAR(saved.cutoff, centre, 0.01);

  for (const bool radians : {true, false}) {
    SCOPED_TRACE(radians ? "read in rad/s" : "read in hertz");
    FilesFixture y;
    build(y, kOther);
    if (radians) y.f.Rad.SetValue(1);
    readInto(y, Read::Open, bytes);
    EXPECT_EQ(y.f.Text34.Text, radians ? QStringLiteral("20.0k") : QStringLiteral("3.18k"));
    // The box stands for the saved centre, not for the rounding of its text.
    const QByteArray again = y.save(QStringLiteral("again.cvf"));
    if (radians) {
      EXPECT_EQ(again, bytes);
    }
    EXPECT_EQ(designfiles::ReadDesignRecord(again).record.cutoff, saved.cutoff);
    enter(y.f, y.f.Text18, QStringLiteral("2"));
    expectSpread(y.f, 2, centre, 300);
    // A toggle shows the same centre in the other unit.
    y.f.Rad.SetValue(radians ? 0 : 1);
    EXPECT_EQ(y.f.Text34.Text, radians ? QStringLiteral("3.18k") : QStringLiteral("20.0k"));
  }
}

TEST(StageCentre, AFileWithoutTheSpacingLineTakesItsCentreFromItsStages) {
  const struct {
    const char* name;
    int stages;
    std::vector<const char*> fn;  // the stage frequencies the file holds
    const char *centre, *spacing;  // the boxes it opens with
  } cases[] = {
      {"spread by the program", 3, {"4.5000k", "5.0000k", "5.5000k"}, "5.00k", "500"},
      {"all at the centre", 4, {"60.000", "60.000", "60.000", "60.000"}, "60.0", "0"},
      {"typed unevenly", 2, {"4.7k", "5.6k"}, "5.15k", "900"},
      {"one stage", 1, {"3.30kHz"}, "3.30k", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilesFixture x;
    CalverdonForm& f = x.f;
    build(x, {"Band-Pass", c.stages, "1k", "0"});
    // Written as files were before the spacing had its line: the design frequency is the last
    // low-pass cutoff the window computed.
    designfiles::DesignRecord r = designfiles::RecordOf(f);
    r.stageSpacing.reset();
    r.cutoff = 2200;
    for (size_t i = 0; i < c.fn.size(); ++i) r.fn[i] = QString::fromLatin1(c.fn[i]);
    const QByteArray old = designfiles::WriteDesignRecord(r);
    ASSERT_EQ(old.count("\r\n"), 36);

    build(x, kOther);
    readInto(x, Read::Open, old);
    EXPECT_EQ(f.Text34.Text, QString::fromLatin1(c.centre));
    EXPECT_EQ(f.SpacF.Text, QString::fromLatin1(c.spacing));
    for (size_t i = 0; i < c.fn.size(); ++i)
      EXPECT_EQ(f.FnInput[i].Text, QString::fromLatin1(c.fn[i])) << "stage " << i;

    // Saved again, the file gets the centre and the spacing line.
    const auto again = designfiles::ReadDesignRecord(x.save(QStringLiteral("again.cvf"))).record;
    EXPECT_EQ(again.cutoff, float(hertz(f.Text34.Text)));
    ASSERT_TRUE(again.stageSpacing.has_value());
    EXPECT_EQ(*again.stageSpacing, float(hertz(f.SpacF.Text)));
  }
}
