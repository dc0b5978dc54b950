#include "platform/files/inplacefile.h"

#include "platform/files/keptcopy.h"
#include "platform/files/regularfile.h"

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
  // Readable by the writer alone, and by no more than the original's owner.
  const keptcopy::Kept copy = keptcopy::Make(path, mode & 0600, [fd](int to) { return CopyAll(fd, to); });
  if (!copy.failure.isEmpty()) return {copy.failure, {}};
  // The copy goes only once the file holds the new bytes on the disk, or the
  // old ones again.
  const QString failure = Put(fd, bytes, mode);
  const QString notPutBack = failure.isEmpty() ? QString() : PutBack(copy.file.Get(), fd, mode);
  if (notPutBack.isEmpty()) {
    keptcopy::Remove(copy);
    return {failure, {}};
  }
  return {failure, notPutBack, copy.path};
}

}  // namespace inplacefile
