#include "platform/files/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace regularfile {

namespace {

// Read at a time, so that a file whose size says less than it holds (as in
// /proc) takes memory only as its bytes come.
constexpr qint64 kChunk = 64 * 1024;

// "1 MB", "64 KB", "5850 bytes": a limit as it is set.
QString SizeInWords(qint64 bytes) {
  constexpr qint64 kKB = 1024;
  constexpr qint64 kMB = kKB * kKB;
  if (bytes > 0 && bytes % kMB == 0) return QStringLiteral("%1 MB").arg(bytes / kMB);
  if (bytes > 0 && bytes % kKB == 0) return QStringLiteral("%1 KB").arg(bytes / kKB);
  return QStringLiteral("%1 bytes").arg(bytes);
}

Opened NotOpened(const QString& why) { return {FileDescriptor(-1), {}, why}; }

QString TooLarge(const Limit& limit) {
  return QStringLiteral("it is larger than %1, the most %2 can be")
      .arg(SizeInWords(limit.bytes), QString::fromUtf8(limit.what));
}

}  // namespace

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISFIFO(mode)) return QStringLiteral("it is a named pipe, not a file");
  if (S_ISSOCK(mode)) return QStringLiteral("it is a socket, not a file");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("it is a device, not a file");
  if (S_ISDIR(mode)) return QStringLiteral("it is a folder, not a file");
  return QStringLiteral("it is not a file");
}

QString Sync(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return SystemReason(errno);
  return {};
}

Opened Open(const QString& path, int flags) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return NotOpened(SystemReason(errno));
  if (QString refusal = NotAFile(status.st_mode); !refusal.isEmpty()) return NotOpened(refusal);
  // Without waiting, and looked at again once open: a named pipe put in the
  // file's place meanwhile opens at once this way, and is then refused.
  FileDescriptor file(::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) return NotOpened(SystemReason(errno));
  if (::fstat(file.Get(), &status) != 0) return NotOpened(SystemReason(errno));
  if (QString refusal = NotAFile(status.st_mode); !refusal.isEmpty()) return NotOpened(refusal);
  // A file now: its reads and writes may wait as any file's do. A file
  // system that honours the flag (a network or a user-space one) would fail
  // one that is merely slow.
  const int opened = ::fcntl(file.Get(), F_GETFL);
  if (opened < 0 || ::fcntl(file.Get(), F_SETFL, opened & ~O_NONBLOCK) != 0) return NotOpened(SystemReason(errno));
  return {std::move(file), status, {}};
}

Contents Read(const QString& path, const Limit& limit) {
  const Opened file = Open(path, O_RDONLY);
  if (!file.failure.isEmpty()) return {{}, file.failure};
  if (file.status.st_size > limit.bytes) return {{}, TooLarge(limit)};

  // Up to one byte past the limit, which tells a file that grew since, or
  // whose size says nothing of what it holds (as in /proc).
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(file.status.st_size) + 1);
  while (bytes.size() <= limit.bytes) {
    const qsizetype had = bytes.size();
    const qint64 left = limit.bytes - had;
    const qint64 wanted = left < kChunk ? left + 1 : kChunk;
    bytes.resize(had + static_cast<qsizetype>(wanted));
    const ssize_t got = ::read(file.descriptor.Get(), bytes.data() + had, static_cast<size_t>(wanted));
    const int error = errno;
    bytes.resize(had + std::max<qsizetype>(got, 0));
    if (got == 0) return {bytes, {}};
    if (got < 0 && error != EINTR) return {{}, SystemReason(error)};
  }
  return {{}, TooLarge(limit)};
}

}  // namespace regularfile
