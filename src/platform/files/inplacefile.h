#pragma once
// Writing over a file of several names (hard links), which is one file: a
// save over one of its names is a save over all of them, as vim's
// backupcopy=auto and emacs's backup-by-copying-when-linked make it.

#include "platform/files/writefailure.h"

#include <QByteArray>
#include <QString>

namespace inplacefile {

// Puts these bytes in the file at path itself, so that every name of it
// shows them, and it keeps its owner, access list, attributes and mode: the
// set-user and set-group bits that a write by anyone but root clears are set
// again where the writer owns the file. What it held is kept aside first,
// in the temporary folder, in a file that has no name, that nobody else may
// open and that goes when the write is done, however the program ends; a
// write that fails gives the file back what it held. Only a file is opened,
// as regularfile::Open opens it.
WriteFailure Write(const QString& path, const QByteArray& bytes);

}  // namespace inplacefile
