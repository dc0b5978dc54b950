#include "platform/files/atomicfile.h"

#include "platform/files/writtenfiles.h"
#include "support/specialfiles.h"
#include "support/writefailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(AtomicFile, ReplacesAFileWholeAndLeavesNothingBeside) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  const QByteArray longer(100000, 'x');
  EXPECT_EQ(atomicfile::Write(path, longer).reason, QString());
  EXPECT_EQ(atomicfile::Write(path, "short").reason, QString());
  EXPECT_EQ(Contents(path), QByteArray("short"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("a.bin")));
}

// For as long as it lives, files are made with this umask.
class Umask {
 public:
  explicit Umask(mode_t mask) : before_(umask(mask)) {}
  ~Umask() { umask(before_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t before_;
};

// Exactly the mode it had, whoever writes it: root may write any file, and
// a new file given the permissions root has would lose a read-only mode. A
// mode the umask would cut shows that the umask plays no part; a new file
// is made as any other, 0666 less the umask.
TEST(AtomicFile, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  QTemporaryDir dir;
  const Umask mask(027);
  std::vector<mode_t> modes = {0600, 0640, 0755, 0666, 04755, 02750, 01644};
  // An ordinary user may not write a read-only file at all.
  if (geteuid() == 0) modes.push_back(0444);
  for (const mode_t mode : modes) {
    const QString path = dir.filePath(QString::number(mode, 8));
    SCOPED_TRACE(qPrintable(path));
    ASSERT_NO_FATAL_FAILURE(PlaceFile(path, mode));
    EXPECT_EQ(atomicfile::Write(path, "later").reason, QString());
    EXPECT_EQ(Contents(path), QByteArray("later"));
    EXPECT_EQ(StatusOf(path).st_mode & 07777, mode);
  }
  const QString fresh = dir.filePath(QStringLiteral("new.bin"));
  EXPECT_EQ(atomicfile::Write(fresh, "new").reason, QString());
  EXPECT_EQ(StatusOf(fresh).st_mode & 07777, 0640u);
}

// Root keeps the file another user owns theirs, set-user and set-group bits
// and all. An ordinary user may not give a file away, nor to a group not
// theirs: the file they write is theirs, in their group where the old one's
// is not, and keeps the mode but for the set-user and set-group bits of an
// owner it lost and the set-group bit of a group it lost, as `cp -p` does,
// so that a user never gets a set-user or set-group program of their own
// from another user's.
TEST(AtomicFile, AReplacedFileKeepsItsOwnerWhereTheWriterMay) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), kOpenToAll));
  constexpr uid_t kOwner = 12345;
  constexpr gid_t kGroup = 12345;

  const QString byRoot = dir.filePath(QStringLiteral("by-root.bin"));
  ASSERT_NO_FATAL_FAILURE(PlaceFile(byRoot, 06755, kOwner, kGroup));
  EXPECT_EQ(atomicfile::Write(byRoot, "later").reason, QString());
  const struct stat root = StatusOf(byRoot);
  EXPECT_EQ(root.st_uid, kOwner);
  EXPECT_EQ(root.st_gid, kGroup);
  EXPECT_EQ(root.st_mode & 07777, 06755u);

  const auto [writer, writersGroup] = [] {
    const AsOrdinaryUser user;
    return std::pair(geteuid(), getegid());
  }();
  struct Case {
    uid_t owner;
    gid_t group;
    mode_t mode;
    mode_t kept;
  };
  const Case cases[] = {
      {kOwner, kGroup, 0646, 0646},
      {0, writersGroup, 06775, 0775},
      {kOwner, kGroup, 02777, 0777},
      {writer, kGroup, 06777, 04777},
  };
  for (const Case& c : cases) {
    const QString path =
        dir.filePath(QStringLiteral("by-user-%1-%2-%3.bin").arg(c.owner).arg(c.group).arg(c.mode, 0, 8));
    SCOPED_TRACE(qPrintable(path));
    ASSERT_NO_FATAL_FAILURE(PlaceFile(path, c.mode, c.owner, c.group));
    {
      const AsOrdinaryUser user;
      EXPECT_EQ(atomicfile::Write(path, "later").reason, QString());
    }
    const struct stat user = StatusOf(path);
    EXPECT_EQ(Contents(path), QByteArray("later"));
    EXPECT_EQ(user.st_uid, writer);
    EXPECT_EQ(user.st_gid, c.group == kGroup ? writersGroup : c.group);
    EXPECT_EQ(Octal(user.st_mode), Octal(c.kept));
  }
}

// The access list of the file at path as getfacl shows it, or why there is
// none.
std::string AccessList(const QString& path) {
  const acl_t acl = acl_get_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS);
  if (acl == nullptr) return std::string("no access list: ") + std::strerror(errno);
  char* text = acl_to_text(acl, nullptr);
  const std::string list = text != nullptr ? text : std::strerror(errno);
  acl_free(text);
  acl_free(acl);
  return list;
}

// Gives the file or folder at path this access list, or default list (of a
// folder, for the files made in it), in setfacl's words.
int SetAccessList(const QString& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
  const acl_t acl = acl_from_text(text);
  if (acl == nullptr) return EINVAL;
  const int set = acl_set_file(QFile::encodeName(path).constData(), type, acl);
  const int error = errno;
  acl_free(acl);
  return set == 0 ? 0 : error;
}

using AttributeMap = std::map<std::string, std::string>;

// The extended attributes of the file at path that its reader sees, by name,
// but for the access list, which AccessList shows.
AttributeMap Attributes(const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  std::string names(65536, '\0');
  const ssize_t length = listxattr(file.constData(), names.data(), names.size());
  EXPECT_GE(length, 0) << std::strerror(errno);
  names.resize(std::max<ssize_t>(length, 0));
  AttributeMap attributes;
  for (size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
    const std::string name = names.c_str() + at;
    if (name == "system.posix_acl_access") continue;
    std::string value(65536, '\0');
    const ssize_t size = getxattr(file.constData(), name.c_str(), value.data(), value.size());
    EXPECT_GE(size, 0) << name << ": " << std::strerror(errno);
    value.resize(std::max<ssize_t>(size, 0));
    attributes[name] = value;
  }
  return attributes;
}

// A folder in the folder the tests run in, the build folder: /tmp may be a
// tmpfs, which keeps no user.* attributes on kernels before 6.6. The test
// is skipped, saying why, on a file system that keeps no access lists or no
// user.* attributes.
class KeptAttributes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid()) << dir_.errorString().toStdString();
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), kOpenToAll));
    const QString probe = dir_.filePath(QStringLiteral("probe"));
    ASSERT_EQ(atomicfile::Write(probe, "probe").reason, QString());
    const std::string where = dir_.path().toStdString();
    if (setxattr(QFile::encodeName(probe).constData(), "user.probe", "1", 1, 0) != 0)
      GTEST_SKIP() << "the file system of " << where << " keeps no user.* attributes: " << std::strerror(errno);
    if (const int error = SetAccessList(probe, "u::rw-,u:daemon:r--,g::r--,m::r--,o::---"); error != 0)
      GTEST_SKIP() << "the file system of " << where << " keeps no access lists: " << std::strerror(error);
    ASSERT_TRUE(QFile::remove(probe));
  }

  QTemporaryDir dir_{QDir::current().filePath(QStringLiteral("attributes-XXXXXX"))};
};

// A list that names another user has a mask, which the mode shows in place
// of the group's own bits: taken for the group's, it would let the group do
// what the mask allows. An ordinary user keeps what they may read and set
// (trusted.* they do not see; security.* they may not set) and the save
// goes on without the rest. A file without a list gets none from its
// folder's default list, which a new file takes.
TEST_F(KeptAttributes, AReplacedFileKeepsItsAccessListAndExtendedAttributes) {
  if (geteuid() != 0) GTEST_SKIP() << "trusted.* and security.* attributes, and another user's file, need root";
  const Umask mask(022);
  const AttributeMap placed = {{"user.origin", "camera"}, {"trusted.note", "kept"}, {"security.note", "kept"}};
  const AttributeMap usersOwn = {{"user.origin", "camera"}};
  struct Case {
    const char* name;
    bool byRoot;
    mode_t mode;
    const char* accessList;     // none when null
    const char* folderDefault;  // the folder's default list; none when null
  };
  const Case cases[] = {
      {"by-root.png", true, 0640, "u::rw-,u:daemon:rw-,g::r--,m::rw-,o::---", nullptr},
      {"by-user.png", false, 0666, "u::rw-,u:daemon:r--,g::rw-,m::rw-,o::rw-", nullptr},
      {"unlisted.png", true, 0644, nullptr, "u::rwx,u:daemon:rwx,g::r-x,m::rwx,o::r-x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QDir folder(dir_.filePath(QString::fromLatin1(c.name) + QStringLiteral(".d")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), kOpenToAll));
    const QString path = folder.filePath(QString::fromLatin1(c.name));
    ASSERT_NO_FATAL_FAILURE(PlaceFile(path, c.mode));
    if (c.accessList) {
      ASSERT_EQ(SetAccessList(path, c.accessList), 0);
    }
    if (c.folderDefault) {
      ASSERT_EQ(SetAccessList(folder.path(), c.folderDefault, ACL_TYPE_DEFAULT), 0);
    }
    for (const auto& [name, value] : placed) {
      const int set = setxattr(QFile::encodeName(path).constData(), name.c_str(), value.data(), value.size(), 0);
      // Root in a container, without CAP_SYS_ADMIN, may set no trusted.*
      // or security.* attributes.
      ASSERT_TRUE(set == 0 || (errno == EPERM && !usersOwn.contains(name))) << name << ": " << std::strerror(errno);
    }
    const AttributeMap before = Attributes(path);
    const std::string list = AccessList(path);
    const mode_t mode = StatusOf(path).st_mode & 07777;

    QString error;
    {
      std::optional<AsOrdinaryUser> user;
      if (!c.byRoot) user.emplace();
      error = atomicfile::Write(path, "later").reason;
    }
    EXPECT_EQ(error.toStdString(), "");
    EXPECT_EQ(Contents(path), QByteArray("later"));
    EXPECT_EQ(AccessList(path), list);
    EXPECT_EQ(Octal(StatusOf(path).st_mode), Octal(mode));
    EXPECT_EQ(Attributes(path), c.byRoot ? before : usersOwn);
  }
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
    {
      // As an ordinary user, who may write these devices but not replace
      // them, so that a broken guard fails here instead of replacing one.
      const AsOrdinaryUser user;
      // Comes only long after: a write that opened the pipe waits for it.
      const LateReader reader(notFiles.Pipe());
      error = atomicfile::Write(c.path, "bytes").reason;
      EXPECT_FALSE(reader.Came()) << "the write waited for a reader";
    }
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
  ASSERT_EQ(atomicfile::Write(old, "earlier").reason, QString());
  ASSERT_TRUE(QFile::setPermissions(old, kOpenToAll));
  const QString readOnly = dir.filePath(QStringLiteral("read-only.bin"));
  ASSERT_EQ(atomicfile::Write(readOnly, "earlier").reason, QString());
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
      error = atomicfile::Write(c.path, c.bytes).reason;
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
  ASSERT_EQ(atomicfile::Write(old, "earlier").reason, QString());
  const std::string machine = MountNamespace();
  const std::string folder = QDir::currentPath().toStdString();
  {
    const ReadOnlyFileSystem readOnly(dir.path());
    if (readOnly.Refused()) GTEST_SKIP() << "mounting needs root with CAP_SYS_ADMIN: " << readOnly.Why();
    ASSERT_TRUE(readOnly.Mounted()) << readOnly.Why();
    for (const QString& path : {old, dir.filePath(QStringLiteral("new.bin"))}) {
      SCOPED_TRACE(qPrintable(path));
      EXPECT_EQ(atomicfile::Write(path, "bytes").reason.toStdString(), "Read-only file system");
    }
  }
  EXPECT_EQ(Contents(old), QByteArray("earlier"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("old.bin")));
  EXPECT_EQ(MountNamespace(), machine);
  EXPECT_EQ(QDir::currentPath().toStdString(), folder);
  EXPECT_EQ(atomicfile::Write(old, "later").reason.toStdString(), "");
}

// The sentence after the reason says what the failed save left.
TEST(AtomicFile, TheMessageSaysWhatWasLeft) {
  QTemporaryDir dir;
  const QString old = dir.filePath(QStringLiteral("old.bin"));
  ASSERT_EQ(atomicfile::Write(old, "earlier").reason, QString());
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
                                         {QStringLiteral("a reason"), {}})
                  .toStdString(),
              QStringLiteral("The image could not be saved as \"%1\": a reason. %2")
                  .arg(c.path, QLatin1String(c.left))
                  .toStdString());
  }
}

}  // namespace
