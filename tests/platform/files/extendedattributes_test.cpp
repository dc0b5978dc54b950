#include "platform/files/extendedattributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

namespace {

std::set<QByteArray> Names(const QByteArray& list) {
  std::set<QByteArray> names;
  for (const QByteArray& name : list.split('\0'))
    if (!name.isEmpty()) names.insert(name);
  return names;
}

// Another program sets an attribute between the size query and the read:
// the size said first no longer holds, and what is read is what the file
// holds now, whole. A value or a list of names that was empty at the size
// query is asked with no room at all, which only asks the size again. A
// folder in the build folder: /tmp may be a tmpfs, which keeps no user.*
// attributes on kernels before 6.6.
TEST(ExtendedAttributes, AValueOrListThatGrowsBeforeItIsReadIsReadWhole) {
  QTemporaryDir dir(QDir::current().filePath(QStringLiteral("attributes-XXXXXX")));
  ASSERT_TRUE(dir.isValid()) << dir.errorString().toStdString();
  const QByteArray grown = "a value set meanwhile";
  struct Case {
    const char* name;
    const char* before;  // the attribute's value at the size query; none when null
    bool list;           // the list of names is read, else the value
  };
  const Case cases[] = {
      {"empty.bin", "", false},
      {"short.bin", "abc", false},
      {"unlisted.bin", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray path = QFile::encodeName(dir.filePath(QString::fromLatin1(c.name)));
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (c.before && setxattr(path.constData(), "user.note", c.before, std::strlen(c.before), 0) != 0)
      GTEST_SKIP() << "the file system of " << dir.path().toStdString()
                   << " keeps no user.* attributes: " << std::strerror(errno);
    std::set<QByteArray> names = Names(extendedattributes::FillBuffer([&](char* buffer, size_t size) {
                                         return listxattr(path.constData(), buffer, size);
                                       }).bytes);
    names.insert("user.note");

    bool asked = false;
    const extendedattributes::Filled filled = extendedattributes::FillBuffer([&](char* buffer, size_t size) {
      const ssize_t got = c.list ? listxattr(path.constData(), buffer, size)
                                 : getxattr(path.constData(), "user.note", buffer, size);
      const int error = errno;
      if (!asked && setxattr(path.constData(), "user.note", grown.constData(), grown.size(), 0) != 0)
        ADD_FAILURE() << std::strerror(errno);
      asked = true;
      errno = error;
      return got;
    });
    EXPECT_EQ(filled.error, 0) << std::strerror(filled.error);
    if (c.list) {
      EXPECT_EQ(Names(filled.bytes), names);
    } else {
      EXPECT_EQ(filled.bytes.toStdString(), grown.toStdString());
    }
  }
}

}  // namespace
