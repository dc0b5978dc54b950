#include "platform/files/atomicfile.h"

#include "platform/files/writtenfiles.h"
#include "support/scopedenvironment.h"
#include "support/writefailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QFile::Permissions kReadableByAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
// A folder nobody but root may add to.
constexpr QFile::Permissions kClosedToAll =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// The name a save keeps the old contents of the file of this name under, in
// the folder that takes them.
QString CopyOf(const QString& name) { return QLatin1Char('.') + name + QStringLiteral(".before-save"); }

// A file of two names, the first saved over.
struct TwoNames {
  QString path;
  QString other;
};

// "picture.bmp" and "picture-too.bmp" in the folder.
TwoNames PictureIn(const QString& folder) {
  const QDir dir(folder);
  return {dir.filePath(QStringLiteral("picture.bmp")), dir.filePath(QStringLiteral("picture-too.bmp"))};
}

void PlaceTwoNames(const TwoNames& names, const QByteArray& bytes) {
  QFile file(names.path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();
  ASSERT_TRUE(QFile::setPermissions(names.path, kReadableByAll));
  ASSERT_EQ(link(QFile::encodeName(names.path).constData(), QFile::encodeName(names.other).constData()), 0)
      << std::strerror(errno);
}

// Bytes that differ from one place to the next and from one picture to
// another, so that a file that holds some of each tells.
QByteArray Picture(char seed, qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed) % 251);
  return bytes;
}

// The message of a save that failed, as the user reads it.
std::string SaveFailureMessage(const QString& path, const WriteFailure& failure) {
  return atomicfile::FailureMessage(QStringLiteral("The image could not be saved as"), path, failure).toStdString();
}

// What a file holds, in words, for a failure to show.
std::string Which(const QByteArray& bytes, const QByteArray& old, const QByteArray& fresh) {
  if (bytes.isEmpty()) return "nothing";
  if (bytes == old) return "the old picture";
  if (bytes == fresh) return "the new picture";
  if (fresh.startsWith(bytes)) return "the first " + std::to_string(bytes.size()) + " bytes of the new picture";
  return std::to_string(bytes.size()) + " bytes of neither picture";
}

// A case's own folder of pictures, and folder for TMPDIR to name.
struct Folders {
  QString pictures;
  QString temporary;
};

// Folders of each case's own, open to all, so that nothing a save keeps
// aside lands where other programs keep theirs, and only the obstacle a case
// sets stops an ordinary user.
class InPlaceWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid()) << dir_.errorString().toStdString();
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), kOpenToAll));
  }

  Folders MakeFolders(const QString& name) {
    const Folders folders{dir_.filePath(name + QStringLiteral("/pictures")),
                          dir_.filePath(name + QStringLiteral("/temporary"))};
    for (const QString& folder : {dir_.filePath(name), folders.pictures, folders.temporary}) {
      EXPECT_TRUE(QDir().mkpath(folder)) << qPrintable(folder);
      EXPECT_TRUE(QFile::setPermissions(folder, kOpenToAll)) << qPrintable(folder);
    }
    return folders;
  }

  QTemporaryDir dir_;
};

// A file of several names is one file, and a save over one of its names a
// save over all of them: it is written in place, and a write that fails
// part-way gives it back what it held, from the copy kept aside, which then
// goes. It keeps its owner, and its set-user and set-group bits, which a
// write by anyone but root clears, where its owner writes it; another
// user's write drops them, as it drops them from a file it replaces.
TEST_F(InPlaceWrite, AFileOfTwoNamesIsWrittenInPlaceAndGivenBackWhatItHeldWhenTheWriteFails) {
  const Folders folders = MakeFolders(QStringLiteral("kept"));
  const ScopedEnvironment environment({{"TMPDIR", QFile::encodeName(folders.temporary).constData()}});
  const uid_t writer = [] {
    const AsOrdinaryUser user;
    return geteuid();
  }();
  struct Case {
    const char* name;
    uid_t owner;
    mode_t kept;
  };
  std::vector<Case> cases = {{"owners", writer, 06775}};
  // Another user's file, in a group of the writer's, needs root to be made.
  if (geteuid() == 0) cases.push_back({"another-users", 0, 0775});
  QStringList left;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QDir(folders.pictures).filePath(QLatin1String(c.name) + QStringLiteral(".bin"));
    const QString other = QDir(folders.pictures).filePath(QLatin1String(c.name) + QStringLiteral("-too.bin"));
    ASSERT_NO_FATAL_FAILURE(PlaceFile(path, 06775, c.owner));
    ASSERT_EQ(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0)
        << std::strerror(errno);
    left << QFileInfo(path).fileName() << QFileInfo(other).fileName();
    const struct stat placed = StatusOf(path);
    const auto expectBothNamesHold = [&](const QByteArray& bytes) {
      for (const QString& name : {path, other}) {
        SCOPED_TRACE(qPrintable(name));
        const struct stat status = StatusOf(name);
        EXPECT_EQ(Contents(name), bytes);
        EXPECT_EQ(status.st_ino, placed.st_ino);
        EXPECT_EQ(status.st_nlink, 2u);
        EXPECT_EQ(status.st_uid, placed.st_uid);
        EXPECT_EQ(status.st_gid, placed.st_gid);
        EXPECT_EQ(Octal(status.st_mode), Octal(c.kept));
      }
    };
    const AsOrdinaryUser user;
    EXPECT_EQ(atomicfile::Write(path, "later").reason.toStdString(), "");
    expectBothNamesHold("later");
    {
      const FileSizeLimit limit(1000);
      const WriteFailure failure = atomicfile::Write(path, QByteArray(5000, 'x'));
      EXPECT_EQ(failure.reason.toStdString(), "File too large");
      EXPECT_EQ(failure.notPutBack.toStdString(), "");
      EXPECT_EQ(failure.keptIn.toStdString(), "");
    }
    expectBothNamesHold("later");
  }
  left.sort();
  EXPECT_EQ(Entries(folders.pictures), (left.join(QLatin1Char(' ')) + QLatin1Char(' ')).toStdString());
  EXPECT_EQ(Entries(folders.temporary), "");
}

// How a child process ended that saved bytes at path and was killed, as
// kill -9 kills, the moment it first wrote into any file past killedAt
// bytes: the system stops a write at the process's file-size limit and sends
// SIGXFSZ, which the child turns into SIGKILL. So the end comes at the same
// byte however busy the machine. The child writes as an ordinary user, to
// whom the folders are open or closed as the test set them.
int KilledWhileSaving(const QString& path, const QByteArray& bytes, rlim_t killedAt) {
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    sigset_t fileSize;
    sigemptyset(&fileSize);
    sigaddset(&fileSize, SIGXFSZ);
    sigprocmask(SIG_UNBLOCK, &fileSize, nullptr);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = killedAt;
    setrlimit(RLIMIT_FSIZE, &limit);
    const AsOrdinaryUser user;
    atomicfile::Write(path, bytes);
    // The child's end runs no destructor: the test's folders are the parent's.
    std::_Exit(0);
  }
  EXPECT_GE(child, 0) << std::strerror(errno);
  int status = 0;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Killed at any moment of a save over a file of two names, the program
// leaves each name holding the old picture or the new one, or the old one
// whole under the hidden name beside it, or in the temporary folder where
// the picture's folder takes no file. The file itself holds a mix once its
// writing has begun. A copy that only the process held (a file without a
// name) would go with it.
TEST_F(InPlaceWrite, AKillAtAnyMomentOfASaveLeavesTheOldPictureWholeUnderAName) {
  const QByteArray old = Picture('o', 300000);
  const QByteArray fresh = Picture('n', 700000);
  // While the copy is made, once it is made and the writing of the file
  // begins, half-way, and a byte short of the end.
  const qsizetype killedAt[] = {old.size() / 2, old.size(), 500000, fresh.size() - 1};
  for (const bool folderTakesTheCopy : {true, false}) {
    for (const qsizetype at : killedAt) {
      const QString name = QStringLiteral("%1-%2").arg(folderTakesTheCopy ? "beside" : "temporary").arg(at);
      SCOPED_TRACE(qPrintable(name));
      const Folders folders = MakeFolders(name);
      const TwoNames names = PictureIn(folders.pictures);
      ASSERT_NO_FATAL_FAILURE(PlaceTwoNames(names, old));
      if (!folderTakesTheCopy) {
        ASSERT_TRUE(QFile::setPermissions(folders.pictures, kClosedToAll));
      }
      const ScopedEnvironment environment({{"TMPDIR", QFile::encodeName(folders.temporary).constData()}});

      const int status = KilledWhileSaving(names.path, fresh, static_cast<rlim_t>(at));
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;

      const QString keeping = folderTakesTheCopy ? folders.pictures : folders.temporary;
      const QString copy = QDir(keeping).filePath(CopyOf(QStringLiteral("picture.bmp")));
      const QByteArray now = Contents(names.path);
      EXPECT_EQ(Contents(names.other), now);
      EXPECT_TRUE(now == old || now == fresh || Contents(copy) == old)
          << "the file holds " << Which(now, old, fresh) << ", its copy " << Which(Contents(copy), old, fresh);
      // Where the kill came, as the file shows it.
      EXPECT_EQ(Which(now, old, fresh), Which(at < old.size() ? old : fresh.left(at), old, fresh));
      if (at >= old.size()) {
        EXPECT_EQ(Which(Contents(copy), old, fresh), "the old picture");
        // Readable by the writer alone: the temporary folder is everybody's.
        EXPECT_EQ(Octal(StatusOf(copy).st_mode), "600");
      }
      const std::string kept = CopyOf(QStringLiteral("picture.bmp")).toStdString() + ' ';
      EXPECT_EQ(Entries(folders.pictures), (folderTakesTheCopy ? kept : "") + "picture-too.bmp picture.bmp ");
      EXPECT_EQ(Entries(folders.temporary), folderTakesTheCopy ? "" : kept);
      ASSERT_TRUE(QFile::setPermissions(folders.pictures, kOpenToAll));
    }
  }
}

// The copy never takes the place of what is already there: the copy of an
// earlier save that was cut short, nor a link, which may point anywhere. A
// name too long to take ".before-save" more is cut for the copy's.
TEST_F(InPlaceWrite, TheCopyOfTheOldPictureTakesANameOfItsOwn) {
  const QByteArray old = Picture('o', 300000);
  const QByteArray fresh = Picture('n', 400000);
  const Folders folders = MakeFolders(QStringLiteral("names"));
  const ScopedEnvironment environment({{"TMPDIR", QFile::encodeName(folders.temporary).constData()}});
  const QDir pictures(folders.pictures);
  const QString target = pictures.filePath(QStringLiteral("target.bin"));
  ASSERT_EQ(atomicfile::Write(target, "where a link points").reason, QString());
  ASSERT_TRUE(QFile::link(target, pictures.filePath(CopyOf(QStringLiteral("picture.bmp")))));
  const QString earlier = pictures.filePath(CopyOf(QStringLiteral("picture.bmp")) + QStringLiteral("-2"));
  ASSERT_EQ(atomicfile::Write(earlier, "an earlier save's copy").reason, QString());
  const QString longest = QString(251, QLatin1Char('l')) + QStringLiteral(".bmp");
  struct Case {
    TwoNames names;
    QString copy;
  };
  const Case cases[] = {
      {PictureIn(folders.pictures), CopyOf(QStringLiteral("picture.bmp")) + QStringLiteral("-3")},
      {{pictures.filePath(longest), pictures.filePath(QStringLiteral("short.bmp"))},
       CopyOf(QString(242, QLatin1Char('l')))},
  };
  QStringList left = {QFileInfo(target).fileName(), CopyOf(QStringLiteral("picture.bmp")),
                      QFileInfo(earlier).fileName()};
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.copy));
    ASSERT_NO_FATAL_FAILURE(PlaceTwoNames(c.names, old));
    const int status = KilledWhileSaving(c.names.path, fresh, static_cast<rlim_t>(old.size()));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "wait status " << status;
    EXPECT_EQ(Which(Contents(pictures.filePath(c.copy)), old, fresh), "the old picture");
    left << QFileInfo(c.names.path).fileName() << QFileInfo(c.names.other).fileName() << c.copy;
  }
  EXPECT_EQ(Contents(target), QByteArray("where a link points"));
  EXPECT_EQ(Contents(earlier), QByteArray("an earlier save's copy"));
  left.sort();
  EXPECT_EQ(Entries(folders.pictures), (left.join(QLatin1Char(' ')) + QLatin1Char(' ')).toStdString());
  EXPECT_EQ(Entries(folders.temporary), "");
}

// Where the picture's folder and the temporary folder stand.
enum class Place {
  kOpen,
  kClosed,           // the writer may not add to it
  kMissing,          // TMPDIR names a folder that is not there
  kNoNamelessFiles,  // /sys: nor may anyone add to it
  kTooSmall,         // a file system too small for the copy
};

struct PlacesCase {
  const char* name;
  Place pictures;
  Place temporary;
  // The refusal of a save with nowhere to keep the copy; null for a save
  // that is done. <temporary> stands for the temporary folder.
  const char* refusal;
};

// Saves over a file of two names in folders that stand as the case says,
// and checks that the save was done, or refused with the file unchanged,
// and that no copy is left either way.
void SaveWhereTheCopyMayGo(const Folders& folders, const PlacesCase& c) {
  SCOPED_TRACE(c.name);
  const QByteArray old = Picture('o', 256 << 10);
  const QByteArray fresh = Picture('n', 256 << 10);
  // A folder too small for the copy, and where the file is, too small for
  // the file and its copy.
  std::optional<SmallFileSystem> small;
  if (c.pictures == Place::kTooSmall) small.emplace(folders.pictures, 400 << 10);
  if (c.temporary == Place::kTooSmall) small.emplace(folders.temporary, 64 << 10);
  if (small && small->Refused()) GTEST_SKIP() << "mounting needs root with CAP_SYS_ADMIN: " << small->Why();
  if (small) {
    ASSERT_TRUE(small->Mounted()) << small->Why();
  }
  const TwoNames names = PictureIn(folders.pictures);
  ASSERT_NO_FATAL_FAILURE(PlaceTwoNames(names, old));
  for (const auto& [place, folder] :
       {std::pair(c.pictures, folders.pictures), std::pair(c.temporary, folders.temporary)}) {
    if (place == Place::kClosed) {
      ASSERT_TRUE(QFile::setPermissions(folder, kClosedToAll));
    }
  }
  const QString temporary = c.temporary == Place::kMissing          ? folders.temporary + QStringLiteral("/missing")
                            : c.temporary == Place::kNoNamelessFiles ? QStringLiteral("/sys")
                                                                     : folders.temporary;
  WriteFailure failure;
  {
    const ScopedEnvironment environment({{"TMPDIR", QFile::encodeName(temporary).constData()}});
    const AsOrdinaryUser user;
    failure = atomicfile::Write(names.path, fresh);
  }
  const QString refusal = QString::fromUtf8(c.refusal).replace(QStringLiteral("<temporary>"), folders.temporary);
  EXPECT_EQ(failure.reason.toStdString(), refusal.toStdString());
  for (const QString& name : {names.path, names.other})
    EXPECT_EQ(Which(Contents(name), old, fresh), c.refusal ? "the old picture" : "the new picture") << qPrintable(name);
  if (c.refusal) {
    EXPECT_EQ(SaveFailureMessage(names.path, failure),
              QStringLiteral("The image could not be saved as \"%1\": %2. The file already there is unchanged.")
                  .arg(names.path, refusal)
                  .toStdString());
  }
  EXPECT_EQ(Entries(folders.pictures), "picture-too.bmp picture.bmp ");
  EXPECT_EQ(Entries(folders.temporary), "");
  for (const QString& folder : {folders.pictures, folders.temporary})
    ASSERT_TRUE(QFile::setPermissions(folder, kOpenToAll));
}

// Either folder takes the copy, whichever the other may not: a file with
// more than the temporary folder has room for, or where that folder takes
// no file at all, is saved beside, and one whose folder the writer may not
// add to, in the temporary folder. Where neither takes it, nothing is
// written.
TEST_F(InPlaceWrite, TheOldPictureIsKeptWhereverThereIsRoomAndASaveWithNowhereToKeepItIsRefused) {
  const PlacesCase cases[] = {
      {"temporary-missing", Place::kOpen, Place::kMissing, nullptr},
      {"temporary-closed", Place::kOpen, Place::kClosed, nullptr},
      {"temporary-without-nameless-files", Place::kOpen, Place::kNoNamelessFiles, nullptr},
      {"folder-closed", Place::kClosed, Place::kOpen, nullptr},
      {"both-closed", Place::kClosed, Place::kClosed,
       "what it holds could not be kept aside while it is written, neither beside it (Permission denied) nor in "
       "\"<temporary>\" (Permission denied)"},
      {"closed-and-missing", Place::kClosed, Place::kMissing,
       "what it holds could not be kept aside while it is written, neither beside it (Permission denied) nor in the "
       "temporary folder (No such file or directory)"},
  };
  for (const PlacesCase& c : cases)
    ASSERT_NO_FATAL_FAILURE(SaveWhereTheCopyMayGo(MakeFolders(QString::fromLatin1(c.name)), c));
}

// The same with a folder too small for the copy, each file system this
// thread's alone.
TEST_F(InPlaceWrite, TheOldPictureIsKeptWhereverThereIsRoomOnAFullDiskToo) {
  const PlacesCase cases[] = {
      {"temporary-too-small", Place::kOpen, Place::kTooSmall, nullptr},
      {"folder-too-small", Place::kTooSmall, Place::kOpen, nullptr},
      {"too-small-and-missing", Place::kTooSmall, Place::kMissing,
       "what it holds could not be kept aside while it is written, neither beside it (No space left on device) nor "
       "in the temporary folder (No such file or directory)"},
  };
  for (const PlacesCase& c : cases) {
    ASSERT_NO_FATAL_FAILURE(SaveWhereTheCopyMayGo(MakeFolders(QString::fromLatin1(c.name)), c));
    if (IsSkipped()) return;
  }
}

// What a file written in place held is put back as a write put it there:
// where that fails too, as when the holes of a sparse file no longer fit on
// the disk the new bytes filled, the copy of the old picture stays, and the
// message says where, beside the file or in the temporary folder.
TEST_F(InPlaceWrite, AFileOfTwoNamesThatCannotBeGivenBackWhatItHeldKeepsItsCopyAndSaysWhere) {
  struct Case {
    const char* name;
    qint64 room;  // of the file system the file is on
    bool besideIt;
  };
  // Room for the file's copy but not for its holes as well; and for neither.
  const Case cases[] = {{"beside", 1536 << 10, true}, {"temporary", 64 << 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Folders folders = MakeFolders(QString::fromLatin1(c.name));
    const ScopedEnvironment environment({{"TMPDIR", QFile::encodeName(folders.temporary).constData()}});
    const SmallFileSystem small(folders.pictures, c.room);
    if (small.Refused()) GTEST_SKIP() << "mounting needs root with CAP_SYS_ADMIN: " << small.Why();
    ASSERT_TRUE(small.Mounted()) << small.Why();
    const TwoNames names = PictureIn(folders.pictures);
    ASSERT_NO_FATAL_FAILURE(PlaceTwoNames(names, "earlier"));
    ASSERT_TRUE(QFile::resize(names.path, 1 << 20));
    const QByteArray old = Contents(names.path);

    const WriteFailure failure = atomicfile::Write(names.path, QByteArray(4 << 20, 'x'));
    EXPECT_EQ(failure.reason.toStdString(), "No space left on device");
    EXPECT_EQ(failure.notPutBack.toStdString(), "No space left on device");
    const QString keeping = c.besideIt ? folders.pictures : folders.temporary;
    const QString copy = QDir(keeping).filePath(CopyOf(QStringLiteral("picture.bmp")));
    EXPECT_EQ(failure.keptIn.toStdString(), copy.toStdString());
    EXPECT_TRUE(Contents(copy) == old);
    EXPECT_EQ(SaveFailureMessage(names.path, failure),
              QStringLiteral("The image could not be saved as \"%1\": No space left on device. What it held could "
                             "not be put back either (No space left on device): the file is damaged, under each of "
                             "its names. What it held is kept whole in \"%2\".")
                  .arg(names.path, copy)
                  .toStdString());
    const std::string kept = CopyOf(QStringLiteral("picture.bmp")).toStdString() + ' ';
    EXPECT_EQ(Entries(folders.pictures), (c.besideIt ? kept : "") + "picture-too.bmp picture.bmp ");
    EXPECT_EQ(Entries(folders.temporary), c.besideIt ? "" : kept);
  }
}

}  // namespace
