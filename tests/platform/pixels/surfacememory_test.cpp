// Large surfaces reuse the memory of the one released before them when it
// fits, so a drag's resize steps do not fault new memory in each time.

#include "platform/pixels/surfacememory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SurfaceMemory, ASurfaceOfAboutTheReleasedOnesSizeTakesItsMemory) {
  const uchar* released = nullptr;
  {
    const QImage picture = SurfaceImage(2000, 1000, QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    released = picture.constBits();
  }
  QImage smaller = SurfaceImage(1999, 999, QImage::Format_RGB32);
  EXPECT_EQ(smaller.constBits(), released);
  EXPECT_EQ(smaller.size(), QSize(1999, 999));
  EXPECT_EQ(smaller.bytesPerLine(), 1999 * 4);
  smaller.fill(Qt::red);  // the memory is the image's own to paint
  EXPECT_EQ(smaller.pixel(1998, 998), qRgb(255, 0, 0));

  // A mask is another kind of surface: it never takes a picture's memory.
  const uchar* picture = smaller.constBits();
  smaller = QImage();
  const QImage mask = SurfaceImage(7996, 999, QImage::Format_Grayscale8);
  EXPECT_NE(mask.constBits(), picture);
  EXPECT_EQ(mask.bytesPerLine(), 7996);
}

// A screen's picture and mask, one byte a pixel each, are made again at
// every step a pixel larger or smaller: each takes the memory of the one of
// its kind released before it, although whole huge pages hold more than
// twice its bytes. (Memory let go instead would go to the first large
// allocation that follows.)
TEST(SurfaceMemory, AScreensOneBytePicturesTakeTheirKindsMemory) {
  for (const QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8}) {
    SCOPED_TRACE(format);
    QImage surface = SurfaceImage(1920, 1080, format);
    const uchar* released = surface.constBits();
    surface = QImage();
    const std::vector<uchar> other(std::size_t{4} << 20, 1);
    const QImage next = SurfaceImage(1919, 1079, format);
    EXPECT_EQ(next.constBits(), released);
  }
}

}  // namespace
