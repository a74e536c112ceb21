/*
 * Reads and writes per-user settings as INI files through QSettings, one file per application.
 * Every get and set first checks the file, and a set also checks its lock file. A refusal is shown
 * once through the message service; it makes a get return its default and a set do nothing.
 */
#include "gui/qtsettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace gui {

namespace {

// The settings' organisation: the program's name, which also titles their messages.
const QString kOrganisation = QStringLiteral("Calverdon");

QString applicationOf(const QString& application) {
  // An empty application name uses the organisation's own file.
  return application.isEmpty() ? kOrganisation : application;
}

// QSettings reads the slash as a group separator, so the section becomes the INI group.
QString keyOf(const QString& section, const QString& key) { return section + '/' + key; }

}  // namespace

QtSettingsService::QtSettingsService(platform::MessageService* messages, QString folder)
    : messages_(messages), folder_(std::move(folder)) {}

QString QtSettingsService::fileOf(const QString& application) const {
  const QString folder = folder_.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : folder_;
  // Example: a folder "cfg" and the application "Plot" give "cfg/Calverdon/Plot.conf".
  return folder + QLatin1Char('/') + kOrganisation + QLatin1Char('/') +
         applicationOf(application) + QStringLiteral(".conf");
}

bool QtSettingsService::usable(const QString& file) {
  const platform::FileState state = platform::CheckDataFile(file, platform::kSettingsLimit);
  // The check runs on each call; told_ decides whether this state is new, so a lasting refusal is
  // not shown at every read.
  if (told_.tellNow(file, state) && messages_)
    messages_->show(platform::RefusedFileMessage(file, state, platform::kSettingsLimit),
                    kOrganisation, platform::Buttons::Ok, platform::Icon::Exclamation);
  return !platform::IsRefused(state);
}

bool QtSettingsService::lockUsable(const QString& file) {
  const QString lock = file + QStringLiteral(".lock");
  const platform::FileState state = platform::CheckDataFile(lock, platform::kLockFileLimit);
  if (told_.tellNow(lock, state) && messages_)
    messages_->show(LockRefusedMessage(lock, state), kOrganisation, platform::Buttons::Ok,
                    platform::Icon::Exclamation);
  return !platform::IsRefused(state);
}

QString QtSettingsService::LockRefusedMessage(const QString& lock, platform::FileState state) {
  return QStringLiteral("The settings were not saved. ") +
         platform::RefusedFileMessage(lock, state, platform::kLockFileLimit);
}

QString QtSettingsService::get(const QString& application, const QString& section,
                               const QString& key, const QString& defaultValue) {
  const QString file = fileOf(application);
  if (!usable(file)) return defaultValue;
  QSettings s(file, QSettings::IniFormat);
  return s.value(keyOf(section, key), defaultValue).toString();
}

void QtSettingsService::set(const QString& application, const QString& section,
                            const QString& key, const QString& value) {
  const QString file = fileOf(application);
  // The lock is checked only when the file itself is usable, so a refused file never leads to a
  // lock check.
  if (!usable(file) || !lockUsable(file)) return;
  QSettings s(file, QSettings::IniFormat);
  s.setValue(keyOf(section, key), value);
  // Written to the file before returning.
  s.sync();
}

}  // namespace gui
