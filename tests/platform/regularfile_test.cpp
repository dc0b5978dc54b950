/*
 * Writes a file of 200,003 patterned bytes into a temporary folder and checks that
 * regularfile::Read gives no failure text and exactly the first min(limit, size) bytes. The limits
 * tried lie above the size, just above it, at it, below it, at one and at zero.
 */
#include "platform/regularfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

// Longer than one read of the reader, and no whole number of them.
QByteArray Numbered(qsizetype size) {
  QByteArray bytes(size, '\0');
  // Byte i is i * 7 mod 251, so byte 40 is 280 - 251 = 29. Bytes read from a shifted offset differ
  // unless the shift is a multiple of 251.
  for (qsizetype i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  return bytes;
}

TEST(RegularFile, ReadsTheWholeFileOrItsFirstBytesUpToTheLimit) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  const QByteArray bytes = Numbered(200'003);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
  file.close();
  for (const qint64 limit : {std::numeric_limits<qint64>::max(), qint64{200'004}, qint64{200'003}, qint64{70'000},
                             qint64{1}, qint64{0}}) {
    SCOPED_TRACE(limit);
    const regularfile::Contents read = regularfile::Read(path, limit);
    EXPECT_EQ(read.failure, QString());
    // With limit 70,000 the first 70,000 bytes are expected. With the maximum or 200,004, all
    // 200,003 are expected. With 0, an empty array is expected.
    EXPECT_EQ(read.bytes, bytes.first(std::min<qint64>(limit, bytes.size())));
  }
}

}  // namespace
