#include "platform/atomicfile.h"

#include "platform/regularfile.h"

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

}  // namespace

// Opening a named pipe for writing waits until something reads it, and a
// device or a socket is no file to replace: each is refused as it stands. A
// file the system would not let the user write is left alone, although its
// folder might let it be replaced; Qt's own refusal of it repeats the path
// and drops the system's reason.
QString WriteRefusal(const QString& path) {
  const auto target = Target(path);
  if (!target) return {};
  if (QString refusal = regularfile::NotAFile(target->st_mode); !refusal.isEmpty()) return refusal;
  // As the user the program runs as, which a set-user program's real user
  // is not.
  if (::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) != 0)
    return regularfile::SystemReason(errno);
  return {};
}

QString Write(const QString& path, const QByteArray& bytes) {
  if (QString refusal = WriteRefusal(path); !refusal.isEmpty()) return refusal;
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

QString FailureMessage(const QString& failed, const QString& path, const QString& reason) {
  // A failed Write makes nothing and changes nothing, and nothing that
  // WriteRefusal refuses is opened, so what stands there now stood there
  // before.
  const auto target = Target(path);
  const QString left = !target                    ? QStringLiteral("No file was made.")
                       : S_ISREG(target->st_mode) ? QStringLiteral("The file already there is unchanged.")
                                                  : QStringLiteral("Nothing was written to it.");
  return QStringLiteral("%1 \"%2\": %3. %4").arg(failed, QDir::toNativeSeparators(path), reason, left);
}

}  // namespace atomicfile
