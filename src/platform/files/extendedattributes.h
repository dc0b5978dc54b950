#pragma once
// A file's extended attributes, its access list among them: a POSIX access
// list is the attribute system.posix_acl_access, so copying the attributes
// as they are copies the list too, whatever entries it holds.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <functional>

namespace extendedattributes {

struct Filled {
  QByteArray bytes;
  int error = 0;  // why nothing was filled, an error number; 0 when filled
};

// What a call that fills a buffer of the size it is given gives (listxattr,
// getxattr: the bytes it put there, or with no room given, the size it
// needs): asked for the size first, then filled, and both again for as long
// as what it gives grows in between, as another program may set an
// attribute meanwhile. Only what it put in the buffer is taken.
Filled FillBuffer(const std::function<ssize_t(char* buffer, size_t size)>& fill);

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
