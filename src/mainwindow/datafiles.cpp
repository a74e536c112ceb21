/*
 * Reads a main-window data file through the platform reader, shows an exclamation message when the
 * refusal record says this refusal is due, and returns bytes only for a regular file.
 */
#include "mainwindow/datafiles.h"

#include "mainwindow/calverdonform.h"

namespace mainwindow {

std::optional<QByteArray> ReadWindowDataFile(CalverdonForm& f, const QString& path,
                                             qint64 limit) {
  platform::DataFile file = platform::ReadDataFile(path, limit);
  if (f.DataFileRefusals.tellNow(path, file.state))
    f.Message(platform::RefusedFileMessage(path, file.state, limit), platform::Buttons::Ok,
              platform::Icon::Exclamation);
  // Every state but Regular, whether missing or refused, returns nothing.
  if (file.state != platform::FileState::Regular) return std::nullopt;
  return std::move(file.bytes);
}

}  // namespace mainwindow
