// Drawing on a picture's surface: a fill paints its rectangle, clipped to
// the picture, and nothing else, whatever its width and where it starts.

#include "platform/picture.h"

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

}  // namespace
