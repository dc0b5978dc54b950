#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace atomicfile {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What stands at path, when it is there: nothing, a file, or something else.
std::optional<struct stat> Target(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
  return status;
}

// Why something that is there may not be replaced, or nothing. Opening a
// named pipe for writing waits until something reads it, and a device or a
// socket is no file to replace: each is refused as it stands. A file the
// system would not let the user write is left alone, although its folder
// might let it be replaced; Qt's own refusal of it repeats the path and
// drops the system's reason.
QString Refusal(const QString& path, const struct stat& status) {
  if (S_ISFIFO(status.st_mode)) return QStringLiteral("it is a named pipe, not a file");
  if (S_ISSOCK(status.st_mode)) return QStringLiteral("it is a socket, not a file");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return QStringLiteral("it is a device, not a file");
  if (S_ISDIR(status.st_mode)) return QStringLiteral("it is a folder, not a file");
  // As the user the program runs as, which a set-user program's real user
  // is not.
  if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0) return SystemReason(errno);
  return {};
}

}  // namespace

QString Write(const QString& path, const QByteArray& bytes) {
  if (const auto target = Target(path)) {
    const QString refusal = Refusal(path, *target);
    if (!refusal.isEmpty()) return refusal;
  }
  QSaveFile file(path);
  // Unbuffered, so that each write reaches the system and its failure is
  // seen here: QSaveFile::commit flushes a buffer without reporting a
  // failure. A write that stops part-way says nothing of why; writing the
  // rest gets the system's reason. A QSaveFile that is not committed removes
  // what it wrote.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return file.errorString();
    done += written;
  }
  return file.commit() ? QString() : file.errorString();
}

QString FailureMessage(const QString& what, const QString& path, const QString& reason) {
  // A failed Write makes nothing and changes nothing, so what stands there
  // now stood there before.
  const auto target = Target(path);
  const QString left = !target                    ? QStringLiteral("No file was made.")
                       : S_ISREG(target->st_mode) ? QStringLiteral("The file already there is unchanged.")
                                                  : QStringLiteral("Nothing was written to it.");
  return QStringLiteral("%1 could not be saved as \"%2\": %3. %4")
      .arg(what, QDir::toNativeSeparators(path), reason, left);
}

}  // namespace atomicfile
