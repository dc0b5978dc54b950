#pragma once
// What a file held before it is written in place, kept whole under a name of
// its own for as long as the file may be neither the old contents nor the
// new: should the program end meanwhile, however it ends, the old picture is
// still there, where the README says. It is the user's file, not the
// program's: nothing removes it but a write that is done.

#include "platform/files/filedescriptor.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>

namespace keptcopy {

struct Kept {
  FileDescriptor file;    // the copy, open for reading and writing; none when no copy was made
  FileDescriptor folder;  // the folder it is in
  QByteArray name;        // its name in that folder
  QString path;           // its full path, for a message
  QString failure;        // why no copy was made, a clause for a message; empty when made
};

// A new file with the mode bits of mode, filled by fill (given the copy open
// for writing; it returns why it failed, or an empty text), and on the disk
// with its name before this returns. It goes beside the file at path, as
// ".NAME.before-save", and where that folder cannot take it (not the user's
// to write, read-only, full) in the temporary folder under the same name. A
// name already in use, a link among them, is never opened nor replaced: the
// next is tried, ".NAME.before-save-2" and on. Where neither folder takes it,
// nothing is left of it, and the failure names both reasons.
Kept Make(const QString& path, mode_t mode, const std::function<QString(int copy)>& fill);

// Removes the copy, once the file it was made from no longer needs it.
void Remove(const Kept& kept);

}  // namespace keptcopy
