#pragma once
// Writing a whole file so that a failure loses nothing.

#include "platform/files/writefailure.h"

#include <QByteArray>
#include <QString>

namespace atomicfile {

// Why a file may not be written at path, found before anything is opened:
// something of that name that is not a file (a named pipe, a socket, a
// device, a folder; see regularfile::NotAFile), or a file the user may not
// write. Empty when nothing stands there or a file the user may write.
QString WriteRefusal(const QString& path);

// Puts these bytes in the file at path, whole or not at all: they are
// written beside it and take its place only once all of them are on the
// disk, so a full disk or a refused write leaves a file already there as it
// was. What WriteRefusal refuses is refused without being opened, so a save
// never waits on a pipe nobody reads. A file it replaces keeps its owner
// and group where the writer may give them (root may; an ordinary user's
// new file is theirs), its access list and the extended attributes the
// writer may set, and its mode exactly but for the set-user and set-group
// bits of an owner it lost and the set-group bit of a group it lost; a new
// file gets 0666 less the umask. A file of several names is not replaced
// but written in place, as inplacefile::Write writes it, so that each name
// shows the new bytes, its old ones kept aside under a name until they do;
// a failure gives it back what it held, or says where that is kept where it
// cannot. The failure gives the system's reason ("No space left on
// device", "Permission denied", "Read-only file system") or WriteRefusal's.
WriteFailure Write(const QString& path, const QByteArray& bytes);

// The message of a write to path that failed, as Write or WriteRefusal
// ({refusal}) tells: what could not be done there ("The image could not be
// saved as"), why, and what the failure left.
QString FailureMessage(const QString& failed, const QString& path, const WriteFailure& failure);

}  // namespace atomicfile
