#pragma once
// Writing a whole file so that a failure loses nothing.

#include <QByteArray>
#include <QString>

namespace atomicfile {

// Puts these bytes in the file at path, whole or not at all: they are
// written beside it and take its place only once all of them are on the
// disk, so a full disk or a refused write leaves a file already there as it
// was. Something of that name that is not a file (a named pipe, a socket, a
// device, a folder) is refused without being opened, so a save never waits
// on a pipe nobody reads, and a file that may not be written is refused too.
// Returns the system's reason when it fails ("No space left on device",
// "Permission denied", "Read-only file system"), else an empty text.
QString Write(const QString& path, const QByteArray& bytes);

// The message of a Write to path that failed for this reason: that `what`
// ("The image") could not be saved there, why, and what the failure left.
QString FailureMessage(const QString& what, const QString& path, const QString& reason);

}  // namespace atomicfile
