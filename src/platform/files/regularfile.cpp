#include "platform/files/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace regularfile {

namespace {

// Read at a time, so that a file whose size says less than it holds (as in
// /proc) takes memory only as its bytes come.
constexpr qint64 kChunk = 64 * 1024;

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// "1 MB", "64 KB", "5850 bytes": a limit as it is set.
QString SizeInWords(qint64 bytes) {
  constexpr qint64 kKB = 1024;
  constexpr qint64 kMB = kKB * kKB;
  if (bytes > 0 && bytes % kMB == 0) return QStringLiteral("%1 MB").arg(bytes / kMB);
  if (bytes > 0 && bytes % kKB == 0) return QStringLiteral("%1 KB").arg(bytes / kKB);
  return QStringLiteral("%1 bytes").arg(bytes);
}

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

Contents Read(const QString& path, const Limit& limit) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) return {{}, SystemReason(errno)};
  if (QString refusal = NotAFile(status.st_mode); !refusal.isEmpty()) return {{}, refusal};
  // Without waiting, and looked at again once open: a named pipe put in the
  // file's place meanwhile opens at once this way, and is then refused.
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return {{}, SystemReason(errno)};
  if (::fstat(file.Get(), &status) != 0) return {{}, SystemReason(errno)};
  if (QString refusal = NotAFile(status.st_mode); !refusal.isEmpty()) return {{}, refusal};
  // A file now: its reads may wait as any file's do. A file system that
  // honours the flag (a network or a user-space one) would fail a read that
  // is merely slow.
  const int flags = ::fcntl(file.Get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return {{}, SystemReason(errno)};
  if (status.st_size > limit.bytes) return {{}, TooLarge(limit)};

  // Up to one byte past the limit, which tells a file that grew since, or
  // whose size says nothing of what it holds (as in /proc).
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(status.st_size) + 1);
  while (bytes.size() <= limit.bytes) {
    const qsizetype had = bytes.size();
    const qint64 left = limit.bytes - had;
    const qint64 wanted = left < kChunk ? left + 1 : kChunk;
    bytes.resize(had + static_cast<qsizetype>(wanted));
    const ssize_t got = ::read(file.Get(), bytes.data() + had, static_cast<size_t>(wanted));
    const int error = errno;
    bytes.resize(had + std::max<qsizetype>(got, 0));
    if (got == 0) return {bytes, {}};
    if (got < 0 && error != EINTR) return {{}, SystemReason(error)};
  }
  return {{}, TooLarge(limit)};
}

}  // namespace regularfile
