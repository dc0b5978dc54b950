#include "platform/files/atomicfile.h"

#include "platform/files/extendedattributes.h"
#include "platform/files/inplacefile.h"
#include "platform/files/regularfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace atomicfile {

namespace {

// What stands at path, when it is there: nothing, a file, or something else.
std::optional<struct stat> Target(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return status;
}

// Opening a named pipe for writing waits until something reads it, and a
// device or a socket is no file to replace: each is refused as it stands. A
// file the system would not let the user write is left alone, although its
// folder might let it be replaced; Qt's own refusal of it repeats the path
// and drops the system's reason. Root may write any file, a read-only one
// too, and so may replace it.
QString Refusal(const QString& path, const std::optional<struct stat>& target) {
  if (!target) return {};
  if (QString refusal = regularfile::NotAFile(target->st_mode); !refusal.isEmpty()) return refusal;
  // As the user the program runs as, which a set-user program's real user
  // is not.
  if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0)
    return regularfile::SystemReason(errno);
  return {};
}

// Gives the new file open at fd what the file at path that it replaces has:
// owner, group, extended attributes (its access list among them) and mode,
// before it takes that one's place. Qt copies the old mode with the
// writer's own rights taken for the owner's, so root's copy of a read-only
// file would come out writable, drops the set-user, set-group and sticky
// bits, and keeps no access list: the mode of a file whose list names other
// users shows the list's mask in place of the group's bits, so that mode
// alone would let the group do what the mask allows. Only root may give a
// file away, and a user only to a group of theirs: otherwise the new file
// is the writer's, which is no failure, but it loses the set-user and
// set-group bits with the owner and the set-group bit with the group, as
// `cp -p` does, so that nobody makes another's set-user or set-group
// program their own. The mode goes last: a change of owner and a new access
// list clear the set-user and set-group bits, and the mode sets the list's
// mask.
QString TakeOver(int fd, const QString& path, const struct stat& replaced) {
  if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid) != 0) {
    // Neither is allowed: the file stays the writer's, in the writer's group.
  }
  if (QString failure = extendedattributes::Copy(path, fd); !failure.isEmpty()) return failure;
  struct stat kept {};
  if (::fstat(fd, &kept) != 0) return regularfile::SystemReason(errno);
  mode_t mode = replaced.st_mode & 07777;
  if (kept.st_uid != replaced.st_uid) mode &= ~(S_ISUID | S_ISGID);
  if (kept.st_gid != replaced.st_gid) mode &= ~S_ISGID;
  if (::fchmod(fd, mode) != 0) return regularfile::SystemReason(errno);
  return {};
}

}  // namespace

QString WriteRefusal(const QString& path) { return Refusal(path, Target(path)); }

WriteFailure Write(const QString& path, const QByteArray& bytes) {
  const auto target = Target(path);
  if (QString refusal = Refusal(path, target); !refusal.isEmpty()) return {refusal, {}};
  if (target && target->st_nlink > 1) return inplacefile::Write(path, bytes);
  QSaveFile file(path);
  // Unbuffered, so that each write reaches the system and its failure is
  // seen here: QSaveFile::commit flushes a buffer without reporting a
  // failure. A write that stops part-way says nothing of why; writing the
  // rest gets the system's reason. A QSaveFile that is not committed removes
  // what it wrote.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return {file.errorString(), {}};
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return {file.errorString(), {}};
    done += written;
  }
  if (target)
    if (QString failure = TakeOver(file.handle(), path, *target); !failure.isEmpty()) return {failure, {}};
  // Qt's commit syncs only the bytes, and ignores a failure to: the owner,
  // attributes and mode are synced too, and a failure keeps the file already
  // there.
  if (QString failure = regularfile::Sync(file.handle()); !failure.isEmpty()) return {failure, {}};
  if (!file.commit()) return {file.errorString(), {}};
  return {};
}

QString FailureMessage(const QString& failed, const QString& path, const WriteFailure& failure) {
  const QString what = QStringLiteral("%1 \"%2\": %3.").arg(failed, QDir::toNativeSeparators(path), failure.reason);
  if (!failure.notPutBack.isEmpty())
    return QStringLiteral("%1 What it held could not be put back either (%2): the file is damaged, under each of "
                          "its names. What it held is kept whole in \"%3\".")
        .arg(what, failure.notPutBack, failure.keptIn);
  // Anything else that fails makes nothing and changes nothing, and nothing
  // that WriteRefusal refuses is opened, so what stands there now stood
  // there before.
  const auto target = Target(path);
  const QString left = !target                    ? QStringLiteral("No file was made.")
                       : S_ISREG(target->st_mode) ? QStringLiteral("The file already there is unchanged.")
                                                  : QStringLiteral("Nothing was written to it.");
  return QStringLiteral("%1 %2").arg(what, left);
}

}  // namespace atomicfile
