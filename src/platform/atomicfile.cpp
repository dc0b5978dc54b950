#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace atomicfile {

QString Write(const QString& path, const QByteArray& bytes) {
  // Renaming over a device or pipe would replace the device itself.
  const QFileInfo target(path);
  const bool inPlace = target.exists() && !target.isFile() && !target.isDir();
  std::unique_ptr<QFileDevice> file;
  if (inPlace)
    file = std::make_unique<QFile>(path);
  else
    file = std::make_unique<QSaveFile>(path);
  // Unbuffered, so that each write reaches the system and its failure is
  // seen here: QSaveFile::commit flushes a buffer without reporting a
  // failure. A write that stops part-way says nothing of why; writing the
  // rest gets the system's reason. A QSaveFile that is not committed removes
  // what it wrote.
  if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file->errorString();
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file->write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return file->errorString();
    done += written;
  }
  if (inPlace) return QString();
  return static_cast<QSaveFile&>(*file).commit() ? QString() : file->errorString();
}

}  // namespace atomicfile
