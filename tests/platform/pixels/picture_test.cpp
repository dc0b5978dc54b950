// Drawing on a picture's surface: a fill paints its rectangle, clipped to
// the picture, and nothing else, whatever its width and where it starts
// (a large one is filled on several cores); a text paints exactly what a
// painter paints with the same aliased font.

#include "platform/pixels/picture.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <gtest/gtest.h>

namespace {

// Widths from one pixel to well past a vertical line's, at every offset
// within four pixels, and fills hanging over either edge.
TEST(PictureFill, PaintsExactlyItsRectangleClippedToThePicture) {
  constexpr int kSide = 48;
  const QRect inside(0, 0, kSide, 6);
  for (const bool mask : {false, true}) {
    for (int x = -5; x < kSide; x += 3) {
      for (int w = 1; w <= kSide + 10; ++w) {
        PicturePtr picture = mask ? Picture::MakeMask(kSide, 6) : Picture::Make(kSide, 6);
        picture->Surface().ForeColor = 0x000000;
        picture->Surface().FillRect(x, 2, w, 3);
        const QRect filled = QRect(x, 2, w, 3) & inside;
        const QImage& image = picture->Image();
        for (int py = 0; py < 6; ++py)
          for (int px = 0; px < kSide; ++px) {
            const QRgb expected = filled.contains(px, py) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            ASSERT_EQ(image.pixel(px, py), expected)
                << (mask ? "mask" : "picture") << " fill at " << x << " of " << w << ", pixel " << px << "," << py;
          }
      }
    }
  }
}

// Megabytes of pixels, filled in parts on several cores, meet exactly.
TEST(PictureFill, PaintsALargeRectangleExactly) {
  for (const bool mask : {false, true}) {
    PicturePtr picture = mask ? Picture::MakeMask(1500, 1000) : Picture::Make(1500, 1000);
    picture->Surface().ForeColor = 0x000000;
    picture->Surface().FillRect(-5, 3, 1400, 996);
    const QRect filled = QRect(-5, 3, 1400, 996) & QRect(0, 0, 1500, 1000);
    const QImage& image = picture->Image();
    std::int64_t wrong = 0;
    for (int py = 0; py < image.height(); ++py)
      for (int px = 0; px < image.width(); ++px)
        wrong += image.pixel(px, py) != (filled.contains(px, py) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    EXPECT_EQ(wrong, 0) << (mask ? "mask" : "picture");
  }
}

// A picture's pixels as 32-bit colours, whatever it holds them as.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The same text drawn through a painter onto a copy of the picture, in the
// surface's font and colour.
QImage PaintedText(const QImage& image, const QString& text, QPointF at, QRgb colour) {
  QImage painted = image.copy();
  QFont font = QGuiApplication::font();
  font.setPixelSize(10);
  font.setStyleStrategy(QFont::NoAntialias);
  QPainter painter(&painted);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(colour));
  painter.drawText(at, text);
  return painted;
}

// Whole and fractional places, over either edge, twice over the same place
// (as labels are drawn again), on the picture and on the mask.
TEST(PictureText, PaintsWhatAPainterPaintsAndNothingMoreWhenDrawnAgain) {
  const struct {
    const char* text;
    QPointF at;
  } cases[] = {{"200", {20, 30}}, {"1234", {20.5, 30.25}}, {"76", {-4.5, 8}}, {"8090", {70.75, 45}}, {"5", {40, 3}}};
  for (const bool mask : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (mask ? "mask " : "picture ") << c.text << " at " << c.at.x() << "," << c.at.y());
      PicturePtr picture = mask ? Picture::MakeMask(80, 50) : Picture::Make(80, 50);
      Graphics& g = picture->Surface();
      g.ForeColor = 0x0000FF;
      g.FillRect(10, 20, 30, 4);  // something under the text
      g.ForeColor = mask ? 0x000000 : 0xFF0000;
      g.TextSize = 10;
      const QImage before = Rgb(picture->Image());
      const QImage expected = PaintedText(before, QString::fromLatin1(c.text), c.at, 0xFF000000u | g.ForeColor);
      ASSERT_FALSE(expected == before) << "the painter painted nothing";
      g.DrawString(QString::fromLatin1(c.text), c.at.x(), c.at.y());
      EXPECT_TRUE(Rgb(picture->Image()) == expected);
      g.DrawString(QString::fromLatin1(c.text), c.at.x(), c.at.y());
      EXPECT_TRUE(Rgb(picture->Image()) == expected);
    }
  }
}

// A picture holds every colour drawn on it, more than an indexed picture's
// table of 256 included, and shows each where it was drawn.
TEST(PictureColours, EveryColourDrawnReadsBackWhereItWasDrawn) {
  PicturePtr picture = Picture::Make(300, 2);
  Graphics& g = picture->Surface();
  const auto colour = [](int i) { return static_cast<Color>(0x010203 * i + 0x0A0B0C); };
  for (int i = 0; i < 300; ++i) {
    g.ForeColor = colour(i);
    g.FillRect(i, 0, 1, 1);
  }
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(picture->Pixel(i, 0), colour(i) & 0xFFFFFFu) << i;
    ASSERT_EQ(picture->Pixel(i, 1), 0xFFFFFFu) << i;
  }
}

}  // namespace
