#pragma once
// The main window's reading of its data files (the op-amp model library): the generic reader
// of platform/datafiles.h, with a refused file told in one message of the window.
#include <QByteArray>
#include <QString>
#include <optional>

#include "mainwindow/calverdonform_fwd.h"
#include "platform/datafiles.h"

namespace mainwindow {

// A data file of the main window: its bytes when it is a regular file of at most `limit`
// bytes; nothing when it is missing or cannot be opened, as if it were not there; nothing and
// one message naming it when it is refused. A refusal is told once: again only after that file
// was read or missing in between, or is refused for another reason, so the passes that read
// the file again and again do not repeat it.
std::optional<QByteArray> ReadWindowDataFile(CalverdonForm& f, const QString& path,
                                             qint64 limit);

}  // namespace mainwindow
