/*
 * Reads a file's leading bytes only after checking that the path names a regular file, once by
 * path and again on the opened descriptor. Descriptor closes the descriptor on every return from
 * Read. NotAFile turns a stat mode into a reason clause, and SystemReason turns an errno into one.
 * Read returns one of these as the failure, or else the bytes with an empty failure.
 */
#include "platform/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace regularfile {

namespace {

// Read at a time, so that a limit far beyond the file costs no memory.
constexpr qint64 kChunk = 64 * 1024;

// Owns one descriptor and closes it when it leaves scope, but not when the value is negative after
// a failed open. It cannot be copied, so the descriptor is never closed twice.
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

Contents Read(const QString& path, qint64 limit) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  // stat follows links, so a link to a file is read and a link to a pipe is refused.
  if (::stat(name.constData(), &status) != 0) return {{}, SystemReason(errno)};
  if (QString refusal = NotAFile(status.st_mode); !refusal.isEmpty()) return {{}, refusal};
  // Without waiting, and looked at again once open: a named pipe put in the
  // file's place meanwhile opens at once this way, and is then refused.
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return {{}, SystemReason(errno)};
  if (::fstat(file.Get(), &status) != 0) return {{}, SystemReason(errno)};
  if (QString refusal = NotAFile(status.st_mode); !refusal.isEmpty()) return {{}, refusal};

  QByteArray bytes;
  // Capped by the limit, so a small limit on a large file reserves no more than will be read.
  bytes.reserve(static_cast<qsizetype>(std::min<qint64>(limit, status.st_size + 1)));
  while (bytes.size() < limit) {
    const qsizetype had = bytes.size();
    const qint64 wanted = std::min(limit - had, kChunk);
    // The array is grown by the chunk first so that read writes into it, then cut back to what
    // arrived.
    bytes.resize(had + static_cast<qsizetype>(wanted));
    const ssize_t got = ::read(file.Get(), bytes.data() + had, static_cast<size_t>(wanted));
    // errno is saved at once, before the resize can change it.
    const int error = errno;
    // A failed read returns -1 and adds no bytes.
    bytes.resize(had + std::max<qsizetype>(got, 0));
    if (got == 0) break;
    // A read interrupted by a signal is tried again. Any other error discards what was read.
    if (got < 0 && error != EINTR) return {{}, SystemReason(error)};
  }
  return {bytes, {}};
}

}  // namespace regularfile
