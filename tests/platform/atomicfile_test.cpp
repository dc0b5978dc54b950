#include "platform/atomicfile.h"

#include "support/writefailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(AtomicFile, ReplacesAFileWholeAndLeavesNothingBeside) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  const QByteArray longer(100000, 'x');
  EXPECT_EQ(atomicfile::Write(path, longer), QString());
  EXPECT_EQ(atomicfile::Write(path, "short"), QString());
  EXPECT_EQ(Contents(path), QByteArray("short"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("a.bin")));
}

TEST(AtomicFile, ADeviceIsWrittenInPlaceNotReplaced) {
  // As an ordinary user, who may write these devices but not replace them,
  // so that a broken guard fails here instead of replacing a device.
  const AsOrdinaryUser user;
  EXPECT_EQ(atomicfile::Write(QStringLiteral("/dev/null"), "bytes"), QString());
  EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
  EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
  EXPECT_EQ(atomicfile::Write(QStringLiteral("/dev/full"), "bytes"), QStringLiteral("No space left on device"));
}

TEST(AtomicFile, FailuresGiveTheSystemsReasonAndLeaveTheOldFile) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("old.bin"));
  ASSERT_EQ(atomicfile::Write(old, "earlier"), QString());
  struct Case {
    QString path;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {dir.filePath(QStringLiteral("missing/a.bin")), "bytes", "No such file or directory"},
      {dir.filePath(QStringLiteral("old.bin/a.bin")), "bytes", "Not a directory"},
      {old, QByteArray(5000, 'x'), "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.path));
    QString error;
    {
      const FileSizeLimit limit(1000);
      error = atomicfile::Write(c.path, c.bytes);
    }
    EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << qPrintable(error);
    EXPECT_FALSE(QFileInfo::exists(c.path) && c.path != old);
  }
  EXPECT_EQ(Contents(old), QByteArray("earlier"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("old.bin")));
}

}  // namespace
