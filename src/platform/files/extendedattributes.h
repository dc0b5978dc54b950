#pragma once
// A file's extended attributes, its access list among them: a POSIX access
// list is the attribute system.posix_acl_access, so copying the attributes
// as they are copies the list too, whatever entries it holds.

#include <QString>

namespace extendedattributes {

// Gives the file open at fd the extended attributes of the file at path
// (followed, if it is a link), and no access list where that file has none:
// a new file takes one from its folder's default list. What the writer may
// not read or set (another's user.* attributes they may not read; trusted.*
// and security.* as an ordinary user) is left out, and nothing is copied on
// a file system that keeps no attributes: neither is a failure. Returns the
// system's reason for any other failure ("No space left on device"), else
// an empty text.
QString Copy(const QString& path, int fd);

}  // namespace extendedattributes
