#include "platform/files/gifwriter.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Encodes and reads back through Qt's own GIF reader, as ARGB32.
QImage RoundTrip(const QImage& image) {
  QString error;
  const QByteArray gif = gifwriter::EncodeGif(image, &error);
  EXPECT_FALSE(gif.isEmpty()) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  const QImage back = QImage::fromData(gif, "GIF");
  EXPECT_FALSE(back.isNull()) << "Qt could not read the GIF";
  return back.convertToFormat(QImage::Format_ARGB32);
}

// Up to 1024 distinct opaque colours spread over all three channels, repeated
// row by row: red alone tells apart the colours of each block of 256, green
// tells the blocks apart.
QImage Distinct(int w, int h, int n, QImage::Format format) {
  QImage image(w, h, format);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int i = (y * w + x) % n;
      image.setPixel(x, y, qRgb(i * 37 % 256, (i * 11 + i / 256 * 64) % 256, i * 7 / 3 % 256));
    }
  }
  return image;
}

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

void ExpectSamePixels(const QImage& expected, const QImage& actual) {
  ASSERT_EQ(expected.size(), actual.size());
  const QImage want = expected.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      const QRgb w = want.pixel(x, y);
      const QRgb a = actual.pixel(x, y);
      if (qAlpha(w) == 0) {
        ASSERT_EQ(qAlpha(a), 0) << "at " << x << "," << y;
      } else {
        ASSERT_EQ(w | 0xFF000000u, a) << "at " << x << "," << y;
      }
    }
  }
}

TEST(GifWriter, FewColoursSurviveExactlyWhateverTheFormat) {
  struct Case {
    const char* what;
    QImage image;
  };
  QImage indexed(9, 5, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(1, 2, 3), qRgb(250, 128, 7), qRgb(0, 255, 0)});
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 9; ++x) indexed.setPixel(x, y, (x + y) % 3);
  }
  const Case cases[] = {
      {"RGB32, 256 colours", Distinct(40, 30, 256, QImage::Format_RGB32)},
      {"ARGB32, opaque, 200 colours", Distinct(33, 17, 200, QImage::Format_ARGB32)},
      {"RGB888, 3 colours", Distinct(7, 7, 3, QImage::Format_RGB888)},
      {"indexed", indexed},
      {"one pixel", Distinct(1, 1, 1, QImage::Format_RGB32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSamePixels(c.image, RoundTrip(c.image));
  }
}

TEST(GifWriter, ManyColoursComeBackClose) {
  // A smooth field of 64 x 64 different colours, far beyond one palette,
  // above a band of plain white.
  QImage image(64, 72, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
  }
  const QImage back = RoundTrip(image);
  ASSERT_EQ(image.size(), back.size());
  // A colour that has an entry to itself must not drift.
  for (int y = 64; y < 72; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(back.pixel(x, y), qRgb(255, 255, 255));
  }
  long total = 0;
  int worst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      EXPECT_EQ(qAlpha(back.pixel(x, y)), 255);
      const int d = ChannelDistance(image.pixel(x, y), back.pixel(x, y));
      total += d;
      worst = std::max(worst, d);
    }
  }
  // 4096 colours share 256 entries: each entry stands for a small block of
  // neighbours, a few steps of 4 across.
  EXPECT_LE(worst, 36);
  EXPECT_LE(double(total) / (64 * 64), 10.0);
}

TEST(GifWriter, ClearPixelsStayClear) {
  struct Case {
    const char* what;
    int colours;
    QImage::Format format;
  };
  // 255 visible colours plus the clear entry still fit one exact palette; 400
  // do not, and the clear entry must survive the quantiser as well.
  const Case cases[] = {
      {"exact palette", 255, QImage::Format_ARGB32},
      {"premultiplied", 255, QImage::Format_ARGB32_Premultiplied},
      {"quantised", 400, QImage::Format_ARGB32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image = Distinct(40, 30, c.colours, QImage::Format_ARGB32);
    // Clear pixels hiding different colours must all count as one entry.
    for (int y = 0; y < 30; y += 3) {
      for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgba(x * 6, y * 8, 99, 0));
    }
    image = image.convertToFormat(c.format);
    const QImage back = RoundTrip(image);
    ASSERT_EQ(image.size(), back.size());
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x) {
        const bool clear = y % 3 == 0;
        ASSERT_EQ(qAlpha(back.pixel(x, y)), clear ? 0 : 255) << "at " << x << "," << y;
        if (clear) continue;
        const QRgb want = image.pixel(x, y);
        if (c.colours <= 255) {
          ASSERT_EQ(want | 0xFF000000u, back.pixel(x, y)) << "at " << x << "," << y;
        } else {
          ASSERT_LE(ChannelDistance(want, back.pixel(x, y)), 48) << "at " << x << "," << y;
        }
      }
    }
  }
}

TEST(GifWriter, ImagesWithNothingVisibleOrNoAlphaChannel) {
  QImage clear(5, 4, QImage::Format_ARGB32);
  clear.fill(qRgba(10, 20, 30, 0));
  const QImage back = RoundTrip(clear);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(qAlpha(back.pixel(x, y)), 0);
  }

  // Without an alpha channel nothing may turn clear, black included.
  QImage black(5, 4, QImage::Format_RGB32);
  black.fill(Qt::black);
  ExpectSamePixels(black, RoundTrip(black));
}

TEST(GifWriter, FailuresGiveNoBytesAndAMessage) {
  for (const QImage& image : {QImage(), QImage(70000, 1, QImage::Format_RGB32)}) {
    SCOPED_TRACE(image.width());
    QString error;
    EXPECT_TRUE(gifwriter::EncodeGif(image, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains(QLatin1Char('\n')));
    // Asking for no message must be just as safe.
    EXPECT_TRUE(gifwriter::EncodeGif(image).isEmpty());
  }
}

}  // namespace
