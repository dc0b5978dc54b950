#include "platform/files/inplacefile.h"

#include "platform/files/filedescriptor.h"
#include "platform/files/regularfile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace inplacefile {

namespace {

// Copied at a time.
constexpr qsizetype kChunk = 64 * 1024;

// Writes all of these bytes into the file open at fd, from offset on.
QString WriteAt(int fd, const char* bytes, qsizetype size, off_t offset) {
  for (qsizetype done = 0; done < size;) {
    const ssize_t written = ::pwrite(fd, bytes + done, static_cast<size_t>(size - done), offset + done);
    if (written >= 0) {
      done += written;
    } else if (errno != EINTR) {
      return regularfile::SystemReason(errno);
    }
  }
  return {};
}

// Cuts the file open at fd to its first size bytes, or makes it that long.
QString CutAt(int fd, off_t size) {
  while (::ftruncate(fd, size) != 0)
    if (errno != EINTR) return regularfile::SystemReason(errno);
  return {};
}

// Makes the file open at to hold what the one open at from holds.
QString CopyAll(int from, int to) {
  QByteArray buffer(kChunk, Qt::Uninitialized);
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(from, buffer.data(), static_cast<size_t>(buffer.size()), at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return regularfile::SystemReason(errno);
    if (got == 0) return CutAt(to, at);
    if (QString failure = WriteAt(to, buffer.constData(), got, at); !failure.isEmpty()) return failure;
    at += got;
  }
}

// What follows a write into the file open at fd: this mode again, where the
// writer may set it (a write by anyone but root clears the set-user and
// set-group bits, and only the owner may set them again), and all of it on
// the disk.
QString Settle(int fd, mode_t mode) {
  if (::fchmod(fd, mode) != 0 && errno != EPERM) return regularfile::SystemReason(errno);
  return regularfile::Sync(fd);
}

QString Put(int fd, const QByteArray& bytes, mode_t mode) {
  QString failure = WriteAt(fd, bytes.constData(), bytes.size(), 0);
  if (failure.isEmpty()) failure = CutAt(fd, bytes.size());
  if (failure.isEmpty()) failure = Settle(fd, mode);
  return failure;
}

QString PutBack(int aside, int fd, mode_t mode) {
  QString failure = CopyAll(aside, fd);
  if (failure.isEmpty()) failure = Settle(fd, mode);
  return failure;
}

}  // namespace

WriteFailure Write(const QString& path, const QByteArray& bytes) {
  const regularfile::Opened file = regularfile::Open(path, O_RDWR);
  if (!file.failure.isEmpty()) return {file.failure, {}};
  const int fd = file.descriptor.Get();
  const mode_t mode = file.status.st_mode & 07777;
  // What it holds is kept in the temporary folder, not beside it: that
  // needs no folder the user may write, and the temporary folder is local
  // where a home may be on a network file system, which keeps no file
  // without a name. A file without a name goes when it is closed, however
  // the program ends. Its mode is at most the owner's part of the
  // original's: opened through /proc, it is readable by the writer alone.
  const QString folder = QDir::tempPath();
  const FileDescriptor aside(
      ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode & 0600));
  QString failure = aside.Get() < 0 ? regularfile::SystemReason(errno) : CopyAll(fd, aside.Get());
  if (!failure.isEmpty()) {
    // Qt names no temporary folder where the one TMPDIR names is missing.
    const QString where = folder.isEmpty() ? QStringLiteral("the temporary folder")
                                           : QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(folder));
    return {QStringLiteral("what it holds could not be kept aside in %1 while it is written: %2").arg(where, failure),
            {}};
  }
  failure = Put(fd, bytes, mode);
  if (failure.isEmpty()) return {};
  return {failure, PutBack(aside.Get(), fd, mode)};
}

}  // namespace inplacefile
