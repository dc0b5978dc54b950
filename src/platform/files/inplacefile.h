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
// under a name, beside it or else in the temporary folder, readable by the
// writer alone, as keptcopy::Make keeps it; where neither may take it,
// nothing is written. The copy goes once the file holds the new bytes on
// the disk, or once a write that fails has given the file back what it held
// from it; where that fails too, it stays, and the failure says where. Only
// a file is opened, as regularfile::Open opens it.
WriteFailure Write(const QString& path, const QByteArray& bytes);

}  // namespace inplacefile
