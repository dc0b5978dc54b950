#include "platform/files/extendedattributes.h"

#include "platform/files/regularfile.h"

#include <QFile>

#include <sys/xattr.h>

#include <cerrno>

namespace extendedattributes {

namespace {

constexpr char kAccessList[] = "system.posix_acl_access";

// An attribute the writer may not read or set, or one this file system
// keeps none of, or one gone since it was listed: no reason to fail.
bool LeftOut(int error) { return error == EPERM || error == EACCES || error == ENOTSUP || error == ENODATA; }

}  // namespace

Filled FillBuffer(const std::function<ssize_t(char* buffer, size_t size)>& fill) {
  for (;;) {
    const ssize_t size = fill(nullptr, 0);
    if (size < 0) return {{}, errno};
    QByteArray bytes(size, Qt::Uninitialized);
    const ssize_t filled = fill(bytes.data(), bytes.size());
    if (filled < 0 && errno != ERANGE) return {{}, errno};
    // Given no room, as for what was empty at the size query, the call
    // fills nothing and tells the size it needs now.
    if (filled >= 0 && filled <= bytes.size()) return {bytes.first(filled), 0};
  }
}

QString Copy(const QString& path, int fd) {
  const QByteArray file = QFile::encodeName(path);
  const Filled names =
      FillBuffer([&](char* buffer, size_t size) { return ::listxattr(file.constData(), buffer, size); });
  if (names.error != 0) return LeftOut(names.error) ? QString() : regularfile::SystemReason(names.error);
  bool listed = false;
  for (const QByteArray& name : names.bytes.split('\0')) {
    if (name.isEmpty()) continue;
    listed = listed || name == kAccessList;
    const Filled value = FillBuffer(
        [&](char* buffer, size_t size) { return ::getxattr(file.constData(), name.constData(), buffer, size); });
    if (value.error != 0) {
      if (LeftOut(value.error)) continue;
      return regularfile::SystemReason(value.error);
    }
    if (::fsetxattr(fd, name.constData(), value.bytes.constData(), value.bytes.size(), 0) != 0 && !LeftOut(errno))
      return regularfile::SystemReason(errno);
  }
  if (!listed && ::fremovexattr(fd, kAccessList) != 0 && !LeftOut(errno)) return regularfile::SystemReason(errno);
  return {};
}

}  // namespace extendedattributes
