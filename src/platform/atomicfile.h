#pragma once
// Writing a whole file so that a failure loses nothing.

#include <QByteArray>
#include <QString>

namespace atomicfile {

// Puts these bytes in the file at path, whole or not at all: they are
// written beside it and take its place only once all of them are on the
// disk, so a full disk or a refused write leaves a file already there as it
// was. A device or pipe of that name is written in place. Returns the
// system's reason when it fails ("No space left on device", "Permission
// denied"), else an empty text.
QString Write(const QString& path, const QByteArray& bytes);

}  // namespace atomicfile
