#include "platform/datafiles.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>

namespace platform {

namespace {

FileState stateOf(const struct stat& st, qint64 limit) {
  if (!S_ISREG(st.st_mode)) return FileState::NotRegular;
  return st.st_size > limit ? FileState::TooLarge : FileState::Regular;
}

QString sizeText(qint64 bytes) {
  constexpr qint64 mega = qint64(1) << 20;
  return bytes % mega == 0 ? QStringLiteral("%1 MB").arg(bytes / mega)
                           : QStringLiteral("%1 bytes").arg(bytes);
}

// Reads fd to its end, at most limit + 1 bytes (one more shows a file that grew beyond the
// limit). The buffer starts at the size the file had when it was looked at, and grows only
// when the file grew meanwhile. Nothing when a read fails.
bool readAll(int fd, qint64 expected, qint64 limit, QByteArray& bytes) {
  qint64 got = 0;
  bytes.resize(qsizetype(std::min(expected, limit) + 1));
  for (;;) {
    if (got == bytes.size()) {
      if (got > limit) break;
      bytes.resize(qsizetype(std::min(limit + 1, got * 2 + 4096)));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += n;
  }
  bytes.truncate(qsizetype(got));
  return true;
}

}  // namespace

FileState CheckDataFile(const QString& path, qint64 limit) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (name.isEmpty() || ::stat(name.constData(), &st) != 0) return FileState::Missing;
  return stateOf(st, limit);
}

DataFile ReadDataFile(const QString& path, qint64 limit) {
  DataFile out;
  out.state = CheckDataFile(path, limit);
  if (out.state != FileState::Regular) return out;
  // Without O_NONBLOCK a pipe put in the file's place since the look above would hold the
  // open until a writer comes.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    out.state = FileState::Unreadable;
    return out;
  }
  struct stat st {};
  out.state = ::fstat(fd, &st) == 0 ? stateOf(st, limit) : FileState::Unreadable;
  if (out.state == FileState::Regular && !readAll(fd, st.st_size, limit, out.bytes))
    out.state = FileState::Unreadable;
  ::close(fd);
  if (out.state == FileState::Regular && out.bytes.size() > limit) out.state = FileState::TooLarge;
  if (out.state != FileState::Regular) out.bytes = QByteArray();
  return out;
}

QString RefusedFileMessage(const QString& path, FileState state, qint64 limit) {
  const QString why = state == FileState::TooLarge
                          ? QStringLiteral("it is larger than %1").arg(sizeText(limit))
                          : QStringLiteral("it is not a regular file");
  return QStringLiteral("This file is not read: %1.\r\n").arg(why) + path;
}

bool RefusalsTold::tellNow(const QString& path, FileState state) {
  if (!IsRefused(state)) {
    told_.erase(path);
    return false;
  }
  const auto it = told_.find(path);
  if (it != told_.end() && it->second == state) return false;
  told_[path] = state;
  return true;
}

}  // namespace platform
