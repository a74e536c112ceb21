// The File menu, "Save as default", the default design and the start-up that reads it.
#include <gtest/gtest.h>

#include <functional>

#include "files_fixture.h"
#include "engine/engnotation.h"
#include "mainwindow/aboutwindows.h"

namespace {

// Declared here so the New test can run the program's start-up; the body comes after the
// file-command tests.
void startUp(FilesFixture& x);

// The exact question Save As must show when its chosen path already exists.
const QString kOverwrite = QStringLiteral("File already exists. Do you want to overwrite it?");

// Builds the bytes of a design in a fixture of its own, so the caller's window and folder stay
// untouched. It starts from the factory design, then sets the passband list index (0 reads back as
// "Low-Pass" and 1 as "High-Pass" in the default-design test) and the type filter. Text1 is set to
// "7" so the Open test can see that a loaded design replaced the window's texts.
QByteArray designBytes(const QString& typeFilter, int passband) {
  FilesFixture other;
  designfiles::LoadNoDefaultFile(other.f);
  other.f.Passband.SetListIndex(passband);
  other.f.TypeFilter.SetText(typeFilter);
  other.f.Text1.Text = QStringLiteral("7");
  return designfiles::WriteDesignRecord(designfiles::RecordOf(other.f));
}

}  // namespace

// Checks when Save opens a dialog and when it reuses the path, and that Save As asks before it
// overwrites.
TEST(FileCommands, SaveAsAsksBeforeOverwritingAndSaveReusesThePath) {
  FilesFixture x;
  auto& f = x.f;
  designfiles::LoadNoDefaultFile(f);
  const QString p = x.path(QStringLiteral("mine.cvf"));

  // Save before any save asks for a name; a cancelled dialog does nothing.
  x.click(QStringLiteral("mnuFileSave"));
  // No answer is queued on the fake dialog yet, so this dialog is cancelled and nothing should be
  // written.
  ASSERT_EQ(x.fake.fileDialogs.saved.size(), 1u);
  EXPECT_EQ(x.fake.fileDialogs.saved[0].title, QStringLiteral("Save As"));
  EXPECT_EQ(x.fake.fileDialogs.saved[0].defaultSuffix, QStringLiteral("cvf"));
  EXPECT_EQ(x.fake.fileDialogs.saved[0].filter, QStringLiteral("Calverdon Filter (*.cvf)|*.*"));
  EXPECT_FALSE(QFile::exists(p));
  EXPECT_TRUE(f.DesignFile.isEmpty());

  // From now on the fake Save dialog returns this path; the later Save As also gets it, which is
  // why that Save As lands on an existing file.
  x.fake.fileDialogs.saveAnswer = p;
  x.click(QStringLiteral("mnuFileSave"));
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(f.DesignFile, p);
  EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - mine.cvf"));
  EXPECT_TRUE(x.fake.messages.shown.empty());

  // Save again: same path, no dialog, no question; the caption stays.
  f.Text1.Text = QStringLiteral("5");
  // A marker caption, so any rewrite of the caption by a later command would show.
  f.Caption = QStringLiteral("unchanged");
  x.click(QStringLiteral("mnuFileSave"));
  // The count is still two, for the cancelled dialog and the answered one, so this third Save
  // opened no dialog.
  EXPECT_EQ(x.fake.fileDialogs.saved.size(), 2u);
  // The file writes each text quoted and ended by CRLF, so the new value 5 appears as "5" in
  // quotes followed by CRLF.
  EXPECT_TRUE(FilesFixture::read(p).contains("\"5\"\r\n"));
  EXPECT_EQ(f.Caption, QStringLiteral("unchanged"));

  // Save As onto the existing file asks once, titled "title"; No writes nothing.
  const QByteArray kept = FilesFixture::read(p);
  f.Text1.Text = QStringLiteral("9");
  // The fake message box answers the question with No; MsgAnswer then records that answer.
  x.fake.messages.answers = {platform::AnswerNo};
  x.click(QStringLiteral("mnuFileSaveAs"));
  ASSERT_EQ(x.fake.messages.shown.size(), 1u);
  EXPECT_EQ(x.fake.messages.shown[0].text, kOverwrite);
  EXPECT_EQ(x.fake.messages.shown[0].title, QStringLiteral("title"));
  EXPECT_EQ(x.fake.messages.shown[0].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(x.fake.messages.shown[0].icon, platform::Icon::Exclamation);
  EXPECT_EQ(f.MsgAnswer, platform::AnswerNo);
  EXPECT_EQ(FilesFixture::read(p), kept);
  EXPECT_EQ(f.Caption, QStringLiteral("unchanged"));

  // With Yes the same path is overwritten; the second shown message means the question was asked
  // again.
  x.fake.messages.answers = {platform::AnswerYes};
  x.click(QStringLiteral("mnuFileSaveAs"));
  EXPECT_EQ(x.fake.messages.shown.size(), 2u);
  EXPECT_TRUE(FilesFixture::read(p).contains("\"9\"\r\n"));
}

// Checks that Open loads a file, sets the caption and file name, and that a refused file changes
// neither.
TEST(FileCommands, OpenSetsTheCaptionAndTheFileSaveWrites) {
  FilesFixture x;
  auto& f = x.f;
  designfiles::LoadNoDefaultFile(f);
  const QString opened = x.path(QStringLiteral("opened.cvf"));
  // A Bessel design on passband index 1 with Text1 "7", so the loaded values can be told apart
  // from the factory design.
  x.write(opened, designBytes(QStringLiteral("Bessel"), 1));

  // No open answer is set, so this dialog returns nothing and no design is loaded.
  x.click(QStringLiteral("mnuFileOpen"));  // cancelled
  ASSERT_EQ(x.fake.fileDialogs.opened.size(), 1u);
  EXPECT_EQ(x.fake.fileDialogs.opened[0].title, QStringLiteral("Open"));
  EXPECT_EQ(x.fake.fileDialogs.opened[0].filter, QStringLiteral("Calverdon Files (*.cvf)|*.*"));
  EXPECT_FALSE(f.DesignLoaded);

  x.fake.fileDialogs.openAnswer = opened;
  x.click(QStringLiteral("mnuFileOpen"));
  EXPECT_TRUE(f.DesignLoaded);
  EXPECT_EQ(f.TypeFilter.Text(), QStringLiteral("Bessel"));
  EXPECT_EQ(f.Text1.Text, QStringLiteral("7"));
  EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - opened.cvf"));
  EXPECT_EQ(f.DesignFile, opened);

  // Save writes the opened file, without a dialog.
  f.Text1.Text = QStringLiteral("4");
  x.click(QStringLiteral("mnuFileSave"));
  EXPECT_TRUE(x.fake.fileDialogs.saved.empty());
  EXPECT_TRUE(FilesFixture::read(opened).contains("\"4\"\r\n"));

  // A rejected file: one message, caption and file name stay.
  const QString old = x.path(QStringLiteral("old.cvf"));
  QByteArray oldBytes = designBytes(QStringLiteral("Bessel"), 0);
  // Replaces the first nine bytes with another quoted seven-digit value, which the reader refuses
  // as an unsupported file.
  oldBytes.replace(0, 9, "\"1000017\"");
  x.write(old, oldBytes);
  x.fake.fileDialogs.openAnswer = old;
  x.click(QStringLiteral("mnuFileOpen"));
  ASSERT_EQ(x.fake.messages.shown.size(), 1u);
  // The refusal message is the unsupported-file text, then CRLF, then the refused path.
  EXPECT_EQ(x.fake.messages.shown[0].text, designfiles::kUnsupportedFile + "\r\n" + old);
  EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - opened.cvf"));
  EXPECT_EQ(f.DesignFile, opened);
}

TEST(FileCommands, NewStartsAnUntitledDesignAndSaveThenAsksForAName) {
  FilesFixture x;
  auto& f = x.f;
  // With ShowAbout set to False, start-up shows no about window and waits only 0.1, as the StartUp
  // cases check.
  x.fake.settings.values[fakes::FakeSettings::key("Calverdon", "ShowAbout", "Value")] = "False";
  startUp(x);
  const QString d1 = x.path(QStringLiteral("d1.cvf"));
  const QString opened = x.path(QStringLiteral("opened.cvf"));
  x.write(opened, designBytes(QStringLiteral("Bessel"), 1));
  const QString userDefault = x.path(QStringLiteral("user/CVdef.cvf"));

  // However the window came to name a file: saved as, opened, or saved as the default.
  const std::function<void()> named[] = {
      [&] {
        x.fake.fileDialogs.saveAnswer = d1;
        x.click(QStringLiteral("mnuFileSaveAs"));
      },
      [&] {
        x.fake.fileDialogs.openAnswer = opened;
        x.click(QStringLiteral("mnuFileOpen"));
      },
      [&] {
        // Save as default with Yes writes the user's default design and makes it the window's
        // file.
        x.fake.messages.answers = {platform::AnswerYes};
        x.click(QStringLiteral("SADmnu"));
      },
  };
  // The lambdas run in turn on the same window, so each one starts from the state the previous
  // pass left.
  for (const auto& name : named) {
    name();
    ASSERT_FALSE(f.DesignFile.isEmpty());
    const QString saved = f.DesignFile;
    const QByteArray before = FilesFixture::read(saved);

    // New must forget the file name, so the next Save cannot overwrite the file that was named
    // before.
    x.click(QStringLiteral("mnuFileNew"));
    EXPECT_TRUE(f.DesignFile.isEmpty());
    EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon"));

    // Save asks for a name; cancelled, it writes nothing.
    f.Text1.Text = QStringLiteral("8");
    const size_t dialogs = x.fake.fileDialogs.saved.size();
    // Clears the answer that the first lambda left, so this Save's dialog is cancelled instead of
    // writing d1.
    x.fake.fileDialogs.saveAnswer = std::nullopt;
    x.click(QStringLiteral("mnuFileSave"));
    EXPECT_EQ(x.fake.fileDialogs.saved.size(), dialogs + 1);
    EXPECT_EQ(FilesFixture::read(saved), before);
    EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon"));
  }
}

// Checks the question that Save as default asks, and that only Yes writes the user's default file.
TEST(FileCommands, SaveAsDefaultAsksThenWritesTheUsersDefaultDesign) {
  FilesFixture x;
  auto& f = x.f;
  designfiles::LoadNoDefaultFile(f);
  const QString userDefault = x.path(QStringLiteral("user/CVdef.cvf"));

  x.fake.messages.answers = {platform::AnswerNo};
  x.click(QStringLiteral("SADmnu"));
  ASSERT_EQ(x.fake.messages.shown.size(), 1u);
  EXPECT_EQ(x.fake.messages.shown[0].text,
            QStringLiteral("Do you want to save the present design to be opened the next time "
                           "Calverdon is opened?"));
  EXPECT_EQ(x.fake.messages.shown[0].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(x.fake.messages.shown[0].icon, platform::Icon::None);
  EXPECT_FALSE(QFile::exists(userDefault));

  x.click(QStringLiteral("SADmnu"));  // answered Yes
  EXPECT_TRUE(QFile::exists(userDefault));
  // The default is written only to the user folder, never to the program folder.
  EXPECT_FALSE(QFile::exists(x.path(QStringLiteral("program/CVdef.cvf"))));
  EXPECT_EQ(f.DesignFile, userDefault);
}

// Checks that after Save as default the window names the default file, and that Save then writes
// there.
TEST(FileCommands, AfterSaveAsDefaultTheCaptionNamesTheDefaultDesignThatSaveWrites) {
  FilesFixture x;
  auto& f = x.f;
  designfiles::LoadNoDefaultFile(f);
  const QString a = x.path(QStringLiteral("a.cvf"));
  const QString userDefault = x.path(QStringLiteral("user/CVdef.cvf"));
  x.write(a, designBytes(QStringLiteral("Bessel"), 0));
  x.fake.fileDialogs.openAnswer = a;
  x.click(QStringLiteral("mnuFileOpen"));
  ASSERT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - a.cvf"));
  const QByteArray aBytes = FilesFixture::read(a);
  // Reads back only the cutoff stored in a file.
  const auto cutoffIn = [](const QString& path) {
    return designfiles::ReadDesignRecord(FilesFixture::read(path)).record.cutoff;
  };
  // Types into the cutoff box and raises Validate, as a user edit does, which marks the design
  // modified.
  const auto enterCutoff = [&f](const char* text) {
    f.Text34.Text = QString::fromLatin1(text);
    f.raise(f.Text34, forms::Event::Validate);
  };

  enterCutoff("2.2k");
  EXPECT_TRUE(f.Modified);
  // Declined, nothing changes.
  x.fake.messages.answers = {platform::AnswerNo};
  x.click(QStringLiteral("SADmnu"));
  EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - a.cvf"));
  EXPECT_EQ(f.DesignFile, a);
  EXPECT_TRUE(f.Modified);

  x.fake.messages.answers = {platform::AnswerYes};
  x.click(QStringLiteral("SADmnu"));
  EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - CVdef.cvf"));
  EXPECT_EQ(f.DesignFile, userDefault);
  EXPECT_FALSE(f.Modified);
  // "2.2k" is stored as 2200, with k scaling by 1000.
  EXPECT_EQ(cutoffIn(userDefault), 2200.0f);

  // The next edit marks the default design changed, and Save writes it, not a.cvf.
  enterCutoff("3.3k");
  EXPECT_TRUE(f.Modified);
  // DesignFile now points at the user's default, so Save writes 3300 there without a dialog and
  // leaves a.cvf byte for byte as it was.
  x.click(QStringLiteral("mnuFileSave"));
  EXPECT_TRUE(x.fake.fileDialogs.saved.empty());
  EXPECT_EQ(cutoffIn(userDefault), 3300.0f);
  EXPECT_EQ(FilesFixture::read(a), aBytes);
  EXPECT_FALSE(f.Modified);
  EXPECT_EQ(f.Caption, QStringLiteral("Marquenta Calverdon - CVdef.cvf"));
}

// The shipped file in the program folder is read while no user file exists; once a user file
// exists it wins; with neither file the factory design is set.
TEST(FileCommands, TheDefaultDesignIsTheUsersThenTheShippedOneThenTheFactoryDesign) {
  FilesFixture x;
  auto& f = x.f;
  x.write(x.path(QStringLiteral("program/CVdef.cvf")), designBytes(QStringLiteral("Bessel"), 1));
  designfiles::OpenDefault(f);
  EXPECT_EQ(f.TypeFilter.Text(), QStringLiteral("Bessel"));
  EXPECT_EQ(f.Passband.Text(), QStringLiteral("High-Pass"));
  EXPECT_TRUE(f.DesignLoaded);

  x.write(x.path(QStringLiteral("user/CVdef.cvf")),
          designBytes(QStringLiteral("Chebychev"), 0));
  designfiles::OpenDefault(f);
  EXPECT_EQ(f.TypeFilter.Text(), QStringLiteral("Chebychev"));
  EXPECT_EQ(f.Passband.Text(), QStringLiteral("Low-Pass"));

  // A fresh fixture with no design files at all.
  FilesFixture none;
  // Non-factory values set beforehand, so the reset to the factory design shows, and
  // SuppressUpdate is cleared.
  none.f.Passband.SetListIndex(3);
  none.f.ResistorList.SetListIndex(0);
  none.f.Text18.Text = QStringLiteral("8");
  none.f.SuppressUpdate = true;
  designfiles::OpenDefault(none.f);
  EXPECT_FALSE(none.f.DesignLoaded);
  EXPECT_FALSE(none.f.SuppressUpdate);
  EXPECT_EQ(none.f.Passband.Text(), QStringLiteral("Low-Pass"));
  EXPECT_EQ(none.f.TypeFilter.Text(), QStringLiteral("Butterworth"));
  EXPECT_EQ(none.f.CircuitType.Text(), QStringLiteral("MFB Single-Ended"));
  EXPECT_EQ(none.f.ResistorList.Text(), QStringLiteral("E96"));
  EXPECT_EQ(none.f.CapacitorList.Text(), QStringLiteral("E6"));
  EXPECT_EQ(none.f.Text18.Text, QStringLiteral("3"));
  EXPECT_EQ(engine::EngValue(none.f.Text34.Text, QLatin1Char('.')), 1000.0);
  EXPECT_EQ(engine::EngValue(none.f.Text12.Text, QLatin1Char('.')), 10000.0);
  EXPECT_TRUE(none.f.CompValue.Value());
  EXPECT_TRUE(none.f.Text19.Text.isEmpty());
  // The factory design is recomputed at least once.
  EXPECT_GE(none.sequences, 1);
}

TEST(FileCommands, TheShippedDefaultDesignReadsAsTheFactoryDesign) {
  // The path of the shipped default file comes from a build-time macro.
  const QString shipped = QStringLiteral(CALVERDON_SHIPPED_DEFAULT);
  const QByteArray bytes = FilesFixture::read(shipped);
  ASSERT_FALSE(bytes.isEmpty()) << shipped.toStdString();
  const auto result = designfiles::ReadDesignRecord(bytes);
  ASSERT_EQ(result.status, designfiles::ReadStatus::Ok);

  FilesFixture x;
  designfiles::LoadNoDefaultFile(x.f);
  // The factory design as a record, for the fields compared as a whole; the list indexes and
  // numbers are checked against fixed values.
  const designfiles::DesignRecord factory = designfiles::RecordOf(x.f);
  const designfiles::DesignRecord& r = result.record;
  EXPECT_EQ(r.typeFilter, factory.typeFilter);
  EXPECT_EQ(r.passbandIndex, 0);
  EXPECT_EQ(r.circuitIndex, 0);
  EXPECT_EQ(r.resistorIndex, 4);
  EXPECT_EQ(r.capacitorIndex, 0);
  EXPECT_EQ(r.poleCount, 3);
  EXPECT_EQ(r.cutoff, 1000.0f);
  EXPECT_EQ(r.respF, factory.respF);
  EXPECT_EQ(r.c1, factory.c1);
  EXPECT_EQ(r.gain, factory.gain);
}

// ---- start-up ----

namespace {

// The start-up of the program on the fixture's services, without the real event loop.
void startUp(FilesFixture& x) {
  mainwindow::SplashWindow splash;
  mainwindow::RunSplash(splash, x.fake.services());
  // Uses '.' as the decimal character, the same one the tests pass to EngValue.
  mainwindow::Form_Load(x.f, QLatin1Char('.'));
  // OpenDefault is handed in as the reader that initialisation calls for the default design.
  mainwindow::Form_Initialize(x.f, &designfiles::OpenDefault);
}

}  // namespace

// Each case fixes the ShowAbout setting and the program-folder default, then checks the splash
// wait, the about window, the loaded design and the messages.
TEST(StartUp, SettingAndDefaultDesignPaths) {
  const struct {
    const char* name;
    std::optional<QString> setting;
    QByteArray defaultFile;  // empty: none
    double wait;
    bool about;
    bool loaded;
    int messages;
  } cases[] = {
      {"setting absent, no default", std::nullopt, {}, 1.0, true, false, 0},
      {"setting False, no default", QStringLiteral("False"), {}, 0.1, false, false, 0},
      {"setting True, valid default", QStringLiteral("True"), designBytes("Bessel", 0), 1.0,
       true, true, 0},
      {"odd setting, rejected default", QStringLiteral("yes"), "\"1999999\",1\r\n", 1.0, true,
       false, 1},
      {"setting False, damaged default", QStringLiteral("False"), "\"2000017\",1\r\n", 0.1, false,
       false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilesFixture x;
    if (c.setting)
      x.fake.settings.values[fakes::FakeSettings::key("Calverdon", "ShowAbout", "Value")] =
          *c.setting;
    // An empty defaultFile writes no file.
    if (!c.defaultFile.isEmpty()) x.write(x.path(QStringLiteral("program/CVdef.cvf")), c.defaultFile);
    // The main window is not shown before the about window closes and it is not busy after.
    x.fake.windows.whileModal = [&x](forms::Form& form) {
      EXPECT_EQ(&form, &mainwindow::AboutWindow());
      EXPECT_FALSE(x.f.Visible);
      EXPECT_EQ(x.sequences, 0);
    };
    startUp(x);

    // Exactly one wait: 1.0 unless the setting is False, then 0.1; the odd value "yes" acts like
    // an absent setting.
    ASSERT_EQ(x.fake.clock.waits.size(), 1u);
    EXPECT_DOUBLE_EQ(x.fake.clock.waits[0], c.wait);
    ASSERT_GE(x.fake.windows.shown.size(), 1u);
    EXPECT_EQ(x.fake.windows.shown[0].name, QStringLiteral("frmSplash"));
    EXPECT_FALSE(x.fake.windows.shown[0].modal);
    ASSERT_GE(x.fake.windows.closed.size(), 1u);
    EXPECT_EQ(x.fake.windows.closedNames[0], QStringLiteral("frmSplash"));
    // The splash is always shown first, so a second shown window is the about window.
    const bool aboutShown = x.fake.windows.shown.size() == 2;
    EXPECT_EQ(aboutShown, c.about);
    if (aboutShown) {
      EXPECT_TRUE(x.fake.windows.shown[1].modal);
    }
    EXPECT_EQ(x.f.ShowAboutSetting, c.about);
    EXPECT_EQ(x.f.DesignLoaded, c.loaded);
    EXPECT_EQ(x.fake.messages.shown.size(), static_cast<size_t>(c.messages));
    EXPECT_FALSE(x.f.SuppressUpdate);
    EXPECT_GE(x.sequences, 1);
    if (c.loaded) {
      EXPECT_EQ(x.f.TypeFilter.Text(), QStringLiteral("Bessel"));
    }
    // A refused default leaves the start texts, and the initialisation recomputes them.
    if (c.messages) {
      // The message names the file it refused.
      EXPECT_TRUE(x.fake.messages.shown[0].text.endsWith(
          QStringLiteral("\r\n") + x.path(QStringLiteral("program/CVdef.cvf"))));
      // A refused default leaves the cutoff text at 1000, formatted to four digits.
      EXPECT_EQ(x.f.Text34.Text, engine::Engsuffix(1000, 4, QString(), QLatin1Char('.')));
      EXPECT_FALSE(x.f.DesignLoaded);
    }
  }
}

// Counts the recomputes that start once DesignLoaded is set, to show that initialisation adds none
// after a successful read.
TEST(StartUp, TheInitialisationRecomputesOnlyWhenNoDesignWasRead) {
  // Valid default: the reader's own recompute is the last one; none runs after it.
  FilesFixture x;
  x.fake.settings.values[fakes::FakeSettings::key("Calverdon", "ShowAbout", "Value")] = "False";
  x.write(x.path(QStringLiteral("program/CVdef.cvf")), designBytes("Bessel", 0));
  int afterRead = 0;
  // Wraps every recompute: it counts the call, then runs the real step.
  ObserveSequence(x.f).wrapSequence([&x, &afterRead](const ObservedSequence::Step& sequence) {
    if (x.f.DesignLoaded) ++afterRead;
    return sequence();
  });
  startUp(x);
  EXPECT_TRUE(x.f.DesignLoaded);
  EXPECT_GE(x.sequences, 1);
  EXPECT_EQ(afterRead, 0);

  // Refused default: exactly one recompute, the initialisation's.
  FilesFixture y;
  y.fake.settings.values[fakes::FakeSettings::key("Calverdon", "ShowAbout", "Value")] = "False";
  // A short file that the reader refuses, so initialisation must recompute by itself.
  y.write(y.path(QStringLiteral("program/CVdef.cvf")), "\"1\"\r\n");
  startUp(y);
  EXPECT_EQ(y.sequences, 1);
}

// Checks that New restores the trace colours, the checks and the start texts, and reads a saved
// default design again.
TEST(StartUp, NewRestoresTheStartValuesAndReadsTheDefaultDesignAgain) {
  FilesFixture x;
  x.fake.settings.values[fakes::FakeSettings::key("Calverdon", "ShowAbout", "Value")] = "False";
  startUp(x);
  auto& f = x.f;
  // Colours and settings moved off their start values, so the restore shows.
  f.GainTraceColor = forms::kBlack;
  f.PhaseTraceColor = forms::kGreen;
  f.GroupDelayTraceColor = forms::kRed;
  f.ShowGainTrace.Checked = false;
  f.ShowPhaseTrace.Checked = false;
  f.ShowGDTrace.Checked = false;
  f.Passband.SetListIndex(4);
  f.Text18.Text = QStringLiteral("9");
  f.Text2.Text = QStringLiteral("5");
  const size_t shown = x.fake.windows.shown.size();

  x.click(QStringLiteral("mnuFileNew"));
  EXPECT_EQ(f.GainTraceColor, forms::kGreen);
  EXPECT_EQ(f.PhaseTraceColor, forms::kRed);
  EXPECT_EQ(f.GroupDelayTraceColor, forms::kBlack);
  EXPECT_TRUE(f.ShowGainTrace.Checked && f.ShowPhaseTrace.Checked && f.ShowGDTrace.Checked);
  EXPECT_EQ(f.Passband.Text(), QStringLiteral("Low-Pass"));
  EXPECT_EQ(f.Text18.Text, QStringLiteral("3"));
  EXPECT_EQ(f.Text2.Text, engine::Engsuffix(10000, 4, QString(), QLatin1Char('.')));
  EXPECT_FALSE(f.SuppressUpdate);
  // New shows neither the splash nor the about window.
  EXPECT_EQ(x.fake.windows.shown.size(), shown);  // no about window, no splash

  // With a default design saved, New reads it.
  f.TypeFilter.SetText(QStringLiteral("Gaussian 12dB"));
  // No answer is queued; the save is confirmed by New reading "Gaussian 12dB" back below.
  x.click(QStringLiteral("SADmnu"));
  f.TypeFilter.SetText(QStringLiteral("Bessel"));
  // The box is changed to Bessel first, so reading back Gaussian proves New read the default file.
  x.click(QStringLiteral("mnuFileNew"));
  EXPECT_EQ(f.TypeFilter.Text(), QStringLiteral("Gaussian 12dB"));
  EXPECT_TRUE(f.DesignLoaded);
}

TEST(StartUp, TheWindowRecomputesOnAClickOrFocusUnlessBusyAndCloseEndsTheProgram) {
  FilesFixture x;
  auto& f = x.f;
  // Each of the window's own Click and GotFocus events recomputes, giving two.
  f.raiseOwn(forms::Event::Click);
  f.raiseOwn(forms::Event::GotFocus);
  EXPECT_EQ(x.sequences, 2);
  f.SuppressUpdate = true;
  // While SuppressUpdate is set, a click does not recompute, so the count stays at two.
  f.raiseOwn(forms::Event::Click);
  EXPECT_EQ(x.sequences, 2);

  // Exit ends the program once, with no question and no save dialog.
  x.click(QStringLiteral("exitmnu"));
  EXPECT_EQ(x.fake.windows.quits, 1);
  EXPECT_TRUE(x.fake.messages.shown.empty());
  EXPECT_TRUE(x.fake.fileDialogs.saved.empty());
}
