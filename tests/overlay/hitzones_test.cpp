// The overlay's move band: where the move zone runs along the top.

#include "overlay/hitzones.h"

#include <gtest/gtest.h>

namespace {

// Builds a frame with a border of 28 on every side: the grid is 56 narrower and shorter than the
// frame, and it ends at width − 29 and height − 29, its last pixel inside the border.
HitFrame Frame(std::int64_t width, std::int64_t height, std::int64_t handleSide, std::int64_t handleTop) {
  return {.width = width,
          .height = height,
          .border = 28,
          .gridWidth = width - 56,
          .gridHeight = height - 56,
          .gridRight = width - 29,
          .gridBottom = height - 29,
          .handleSide = handleSide,
          .handleTop = handleTop,
          .handleBorder = 10};
}

TEST(MoveBand, IsWhereTheMoveZoneRunsAlongTheTop) {
  const HitFrame frames[] = {Frame(324, 200, 12, 25), Frame(600, 400, 40, 53)};
  for (const HitFrame& f : frames) {
    SCOPED_TRACE(testing::Message() << f.width << "x" << f.height << " handles " << f.handleSide << "/" << f.handleTop);
    const QRect band = MoveBand(f);
    ASSERT_FALSE(band.isEmpty());
    EXPECT_TRUE(QRect(0, 0, f.width, f.height).contains(band));
    // Every corner of the band must itself hit the move zone, so the band holds no pixel of
    // another zone at its edges.
    for (const QPoint p : {band.topLeft(), band.topRight(), band.bottomLeft(), band.bottomRight()})
      EXPECT_EQ(FindHitZone(f, p.x(), p.y()), OverlayHitZone::AppTop) << p.x() << "," << p.y();
    const int middle = band.center().x();
    // One row above the band is the resize edge, and one column beyond either end is a resize
    // corner.
    EXPECT_EQ(FindHitZone(f, middle, band.top() - 1), OverlayHitZone::Top);
    EXPECT_EQ(FindHitZone(f, band.left() - 1, band.top()), OverlayHitZone::TopLeft);
    EXPECT_EQ(FindHitZone(f, band.right() + 1, band.top()), OverlayHitZone::TopRight);
  }
  // For 324 × 200 with handles 12/25, the band runs from column 12 to 312 (324 − 12) and from row
  // 13 to row 25.
  EXPECT_EQ(MoveBand(Frame(324, 200, 12, 25)), QRect(12, 13, 301, 13));
  // At width 20, side handles of 12 leave no columns between them, so the band is empty.
  EXPECT_TRUE(MoveBand(Frame(20, 200, 12, 25)).isEmpty());
}

}  // namespace
