#pragma once
// What the tests of written files look at: a file's bytes, its status and
// mode, and all that a folder holds; and a file placed as a user had it.

#include "platform/files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

// A folder or file everybody may read and write, so that an ordinary user
// meets only the obstacle a test puts in the way.
inline constexpr QFile::Permissions kOpenToAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file at path, holding "earlier", with this mode (st_mode's low
// twelve bits) and, when given, this owner and group.
inline void PlaceFile(const QString& path, mode_t mode, uid_t owner = static_cast<uid_t>(-1),
                      gid_t group = static_cast<gid_t>(-1)) {
  ASSERT_EQ(atomicfile::Write(path, "earlier").reason, QString());
  const QByteArray name = QFile::encodeName(path);
  // The owner first: a change of owner clears the set-user and set-group bits.
  ASSERT_EQ(chown(name.constData(), owner, group), 0) << std::strerror(errno);
  ASSERT_EQ(chmod(name.constData(), mode), 0) << std::strerror(errno);
}

inline struct stat StatusOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0) << std::strerror(errno);
  return status;
}

// The permission bits of a mode as chmod takes them: "4755".
inline std::string Octal(mode_t mode) { return QString::number(mode & 07777, 8).toStdString(); }

// The names of all that the folder holds, hidden or not, in order, each
// followed by a space: "a.png b.png ".
inline std::string Entries(const QString& folder) {
  std::string names;
  for (const QString& name :
       QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
    names += name.toStdString() + ' ';
  return names;
}
