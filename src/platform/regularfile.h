#pragma once
// Only a file is a file: a path the user or another program names may hold
// a named pipe, a socket, a device or a folder, and opening one of those can
// wait for good (a pipe nobody writes holds a read, one nobody reads holds a
// write) or read and write what is no file. Whatever reads or writes a file
// looks at what stands there first.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <limits>

namespace regularfile {

// The system's words for an error number ("Permission denied").
QString SystemReason(int error);

// Why what has this mode (a stat's st_mode) is not a file to open, as a
// clause for a message ("it is a named pipe, not a file"); empty for a file.
QString NotAFile(mode_t mode);

struct Contents {
  QByteArray bytes;
  QString failure;  // why nothing was read, a clause for a message; empty when read
};

// The first `limit` bytes of the file at path, all of a shorter one.
// Anything at path that is not a file is refused without being opened, and
// so is one that takes the file's place while it is opened. The failure is
// NotAFile's reason or the system's ("No such file or directory").
Contents Read(const QString& path, qint64 limit = std::numeric_limits<qint64>::max());

}  // namespace regularfile
