// A window's shapes reach the X server whole, whatever their size: the
// server empties a single request of more rectangles than fit its plain
// request length, without an error.

#include "platform/windowsystem/windowshape.h"
#include "xshape.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Rows of one-pixel dots two pixels apart, in bands: count rectangles.
std::vector<QRect> Dots(int rows, int perRow, int firstRow = 0) {
  std::vector<QRect> rects;
  for (int y = firstRow; y < firstRow + rows; ++y)
    for (int i = 0; i < perRow; ++i) rects.emplace_back(2 * i + (y & 1), y, 1, 1);
  return rects;
}

QRegion RegionOf(const std::vector<QRect>& rects) {
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

struct ShapedWindow : ::testing::Test {
  QWidget window{nullptr, Qt::FramelessWindowHint};
  ShapedWindow() {
    window.setGeometry(0, 0, 400, 1200);
    window.show();
  }
};

TEST_F(ShapedWindow, RegionsOfAnySizeReadBackWhole) {
  ASSERT_TRUE(windowshape::Available());
  for (const int rows : {10, 400, 1000}) {
    const std::vector<QRect> dots = Dots(rows, 100);
    SCOPED_TRACE(testing::Message() << dots.size() << " rectangles");
    windowshape::SetInputRegion(window, dots);
    windowshape::SetBoundingShape(window, dots);
    EXPECT_EQ(xshape::Input(window), RegionOf(dots));
    EXPECT_EQ(xshape::Bounding(window), RegionOf(dots));
  }
}

TEST_F(ShapedWindow, LargeGainsAndLossesReadBackWhole) {
  const std::vector<QRect> top = Dots(500, 100);
  const std::vector<QRect> bottom = Dots(500, 100, 500);
  windowshape::SetInputRegion(window, top);
  windowshape::ChangeInputRegion(window, bottom, top);
  EXPECT_EQ(xshape::Input(window), RegionOf(bottom));
  windowshape::ChangeInputRegion(window, top, {});
  EXPECT_EQ(xshape::Input(window), RegionOf(top) + RegionOf(bottom));
}

}  // namespace
