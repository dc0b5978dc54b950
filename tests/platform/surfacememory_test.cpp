// Large surfaces reuse the memory of the one released before them when it
// fits, so a drag's resize steps do not fault new memory in each time.

#include "platform/surfacememory.h"

#include <gtest/gtest.h>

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

}  // namespace
