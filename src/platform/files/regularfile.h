#pragma once
// Only a file is a file: a path the user or another program names may hold
// a named pipe, a socket, a device or a folder, and opening one of those can
// wait for good (a pipe nobody writes holds a read, one nobody reads holds a
// write) or read and write what is no file. Whatever reads or writes a file
// looks at what stands there first.

#include "platform/files/filedescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace regularfile {

// The system's words for an error number ("Permission denied").
QString SystemReason(int error);

// Why what has this mode (a stat's st_mode) is not a file to open, as a
// clause for a message ("it is a named pipe, not a file"); empty for a file.
QString NotAFile(mode_t mode);

// Puts all that was written to the file open at fd on the disk. Returns the
// system's reason when it cannot, else an empty text.
QString Sync(int fd);

struct Opened {
  FileDescriptor descriptor;
  struct stat status;  // what the system says of the file once it is open
  QString failure;     // why nothing was opened, a clause for a message; empty when opened
};

// The file at path, opened as flags ask (O_RDONLY, O_RDWR). Anything at
// path that is not a file is refused without being opened, and so is one
// that takes the file's place while it is opened, so that opening never
// waits. The failure is one of those reasons or the system's ("No such file
// or directory").
Opened Open(const QString& path, int flags);

// The most a reader takes, and what it reads, for the refusal of a larger
// file: {1 << 20, "a picture of the program's own"}.
struct Limit {
  qint64 bytes;
  const char* what;
};

struct Contents {
  QByteArray bytes;
  QString failure;  // why nothing was read, a clause for a message; empty when read
};

// All of the file at path, opened as Open opens it. A file larger than the
// limit is refused too ("it is larger than 1 MB, the most a picture of the
// program's own can be"), whatever its size says, so that no file takes
// more memory than its reader allows.
Contents Read(const QString& path, const Limit& limit);

}  // namespace regularfile
