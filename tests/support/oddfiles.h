#pragma once
// Puts something other than a regular file of sane size where the program reads one: a named
// pipe ("pipe"), a link to /dev/zero ("device"), a folder ("folder") or a 1 GiB file (anything
// else). The folder the path is in is made first.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

inline void MakeOddFile(const QString& path, const QString& kind) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  if (kind == "pipe") {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  } else if (kind == "device") {
    ASSERT_TRUE(QFile::link("/dev/zero", path));
  } else if (kind == "folder") {
    ASSERT_TRUE(QDir().mkpath(path));
  } else {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1) << 30));
  }
}
