#include "platform/atomicfile.h"

#include "support/specialfiles.h"
#include "support/writefailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// A folder or file everybody may read and write, so that an ordinary user
// meets only the obstacle a test puts in the way.
constexpr QFile::Permissions kOpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                          QFile::ExeOther;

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

// A named pipe nobody reads would hold an open for writing until someone
// does; devices and sockets are no files to replace.
TEST(AtomicFile, WhatIsNotAFileIsRefusedAtOnceAndLeftAsItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), kOpenToAll));
  const NotFiles notFiles(dir.path(), QStringLiteral(".png"));
  std::vector<NotFiles::Entry> cases = notFiles.Entries();
  cases.push_back({QStringLiteral("/dev/null"), "it is a device, not a file"});
  cases.push_back({QStringLiteral("/dev/full"), "it is a device, not a file"});
  for (const NotFiles::Entry& c : cases) {
    SCOPED_TRACE(qPrintable(c.path));
    struct stat before {};
    ASSERT_EQ(stat(QFile::encodeName(c.path).constData(), &before), 0);
    QString error;
    const auto start = std::chrono::steady_clock::now();
    {
      // As an ordinary user, who may write these devices but not replace
      // them, so that a broken guard fails here instead of replacing one.
      const AsOrdinaryUser user;
      const LateReader reader(notFiles.Pipe(), std::chrono::seconds(3));
      error = atomicfile::Write(c.path, "bytes");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(error.toStdString(), c.reason);
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(c.path).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
            4);
}

TEST(AtomicFile, FailuresGiveTheSystemsReasonAndLeaveTheOldFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), kOpenToAll));
  const QString old = dir.filePath(QStringLiteral("old.bin"));
  ASSERT_EQ(atomicfile::Write(old, "earlier"), QString());
  ASSERT_TRUE(QFile::setPermissions(old, kOpenToAll));
  const QString readOnly = dir.filePath(QStringLiteral("read-only.bin"));
  ASSERT_EQ(atomicfile::Write(readOnly, "earlier"), QString());
  ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  struct Case {
    QString path;
    QByteArray bytes;
    const char* reason;
  };
  const Case cases[] = {
      {dir.filePath(QStringLiteral("missing/a.bin")), "bytes", "No such file or directory"},
      {dir.filePath(QStringLiteral("old.bin/a.bin")), "bytes", "Not a directory"},
      {old, QByteArray(5000, 'x'), "File too large"},
      {readOnly, "bytes", "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.path));
    QString error;
    {
      const FileSizeLimit limit(1000);
      const AsOrdinaryUser user;  // root may write a read-only file
      error = atomicfile::Write(c.path, c.bytes);
    }
    // The system's words alone: the message around them names the file.
    EXPECT_EQ(error.toStdString(), c.reason);
    EXPECT_FALSE(QFileInfo::exists(c.path) && c.path != old && c.path != readOnly);
  }
  EXPECT_EQ(Contents(old), QByteArray("earlier"));
  EXPECT_EQ(Contents(readOnly), QByteArray("earlier"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral("old.bin"), QStringLiteral("read-only.bin")}));
}

// The mount namespace a thread is in, as the system names it.
std::string MountNamespace() {
  return QFileInfo(QStringLiteral("/proc/thread-self/ns/mnt")).symLinkTarget().toStdString();
}

// The read-only mount is this thread's alone while the test runs, and gone
// after it: later tests write where they are, in the machine's namespace.
TEST(AtomicFile, AReadOnlyFileSystemIsNamedForAFileAlreadyThereAndANewOne) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("old.bin"));
  ASSERT_EQ(atomicfile::Write(old, "earlier"), QString());
  const std::string machine = MountNamespace();
  const std::string folder = QDir::currentPath().toStdString();
  {
    const ReadOnlyFileSystem readOnly(dir.path());
    if (readOnly.Refused()) GTEST_SKIP() << "mounting needs root with CAP_SYS_ADMIN: " << readOnly.Why();
    ASSERT_TRUE(readOnly.Mounted()) << readOnly.Why();
    for (const QString& path : {old, dir.filePath(QStringLiteral("new.bin"))}) {
      SCOPED_TRACE(qPrintable(path));
      EXPECT_EQ(atomicfile::Write(path, "bytes").toStdString(), "Read-only file system");
    }
  }
  EXPECT_EQ(Contents(old), QByteArray("earlier"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("old.bin")));
  EXPECT_EQ(MountNamespace(), machine);
  EXPECT_EQ(QDir::currentPath().toStdString(), folder);
  EXPECT_EQ(atomicfile::Write(old, "later").toStdString(), "");
}

// The sentence after the reason says what the failed save left.
TEST(AtomicFile, TheMessageSaysWhatWasLeft) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("old.bin"));
  ASSERT_EQ(atomicfile::Write(old, "earlier"), QString());
  const QString pipe = dir.filePath(QStringLiteral("pipe.bin"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString fresh = dir.filePath(QStringLiteral("new.bin"));
  struct Case {
    QString path;
    const char* left;
  };
  for (const Case& c : {Case{old, "The file already there is unchanged."}, Case{fresh, "No file was made."},
                        Case{pipe, "Nothing was written to it."}}) {
    EXPECT_EQ(atomicfile::FailureMessage(QStringLiteral("The image could not be saved as"), c.path,
                                         QStringLiteral("a reason"))
                  .toStdString(),
              QStringLiteral("The image could not be saved as \"%1\": a reason. %2")
                  .arg(c.path, QLatin1String(c.left))
                  .toStdString());
  }
}

}  // namespace
