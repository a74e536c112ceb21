#pragma once
// The per-user settings store with QSettings: the file "<application>.conf" in the folder
// "Calverdon" of the user's configuration folder (~/.config/Calverdon/Calverdon.conf for the
// application "Calverdon"), keys "section/key".
//
// The file is read only when it is a regular file of at most 1 MB (platform/datafiles.h):
// anything else in its place (a named pipe, a device, a folder, a huge file) is told once,
// naming it, and the settings then read as their defaults and are not written, as if the
// file were not there and could not be made. A write takes the lock file "<file>.lock" beside
// it, which the lock reads when it is held: anything but a small regular file in its place (a
// named pipe would hold the lock for ever, a folder would have it try for ever) is told once,
// naming it, and the settings are not written.
#include <QString>

#include "platform/datafiles.h"
#include "platform/messages.h"
#include "platform/settings.h"

namespace gui {

class QtSettingsService : public platform::SettingsService {
 public:
  // `messages` tells a refused file (none: it is not told); `folder` is the configuration
  // folder (empty: the user's, from QStandardPaths).
  explicit QtSettingsService(platform::MessageService* messages = nullptr, QString folder = {});

  QString get(const QString& application, const QString& section, const QString& key,
              const QString& defaultValue) override;
  void set(const QString& application, const QString& section, const QString& key,
           const QString& value) override;

  // The settings file of an application.
  QString fileOf(const QString& application) const;

  // The message of settings not written because their lock file is refused, naming it.
  static QString LockRefusedMessage(const QString& lock, platform::FileState state);

 private:
  // Whether the application's file may be read and written: it is missing or a regular file
  // within the limit. A refusal is told once while it stays the same.
  bool usable(const QString& file);
  // Whether the lock file of the application's file may be taken: it is missing or a regular
  // file of at most platform::kLockFileLimit bytes. A refusal is told once while it stays the
  // same.
  bool lockUsable(const QString& file);

  platform::MessageService* messages_;
  QString folder_;
  platform::RefusalsTold told_;
};

}  // namespace gui
