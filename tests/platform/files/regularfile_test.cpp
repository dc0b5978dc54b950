#include "platform/files/regularfile.h"

#include "support/specialfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Longer than one read of the reader, and no whole number of them.
QByteArray Numbered(qsizetype size) {
  QByteArray bytes(size, '\0');
  for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile file(numbered_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes_), bytes_.size());
  }

  QTemporaryDir dir_;
  const QString numbered_ = dir_.filePath(QStringLiteral("a.bin"));
  const QByteArray bytes_ = Numbered(200'003);
};

TEST_F(RegularFileTest, ReadsAWholeFileWithinItsLimit) {
  for (const qint64 limit : {std::numeric_limits<qint64>::max(), qint64{200'004}, qint64{200'003}}) {
    SCOPED_TRACE(limit);
    const regularfile::Contents read = regularfile::Read(numbered_, {limit, "a test file"});
    EXPECT_EQ(read.failure, QString());
    EXPECT_EQ(read.bytes, bytes_);
  }
}

// A file larger than its reader's limit is refused, and one that says it is
// is refused before a byte is read: its size alone could pass the memory
// there is. /proc's files say they are empty.
TEST_F(RegularFileTest, RefusesAFileLargerThanItsLimitAndSaysSo) {
  const QString huge = dir_.filePath(QStringLiteral("huge.gif"));
  ASSERT_TRUE(PutHugeFile(huge));
  struct Case {
    QString path;
    qint64 limit;
    const char* said;
  };
  const Case cases[] = {
      {numbered_, 200'002, "200002 bytes"},
      {numbered_, 64 << 10, "64 KB"},
      {numbered_, 0, "0 bytes"},
      {huge, 1 << 20, "1 MB"},
      {QStringLiteral("/proc/self/status"), 100, "100 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path.toStdString() << " " << c.limit);
    const regularfile::Contents read = regularfile::Read(c.path, {c.limit, "a test file"});
    EXPECT_EQ(read.bytes, QByteArray());
    EXPECT_EQ(read.failure.toStdString(), std::string("it is larger than ") + c.said + ", the most a test file can be");
  }
}

}  // namespace
