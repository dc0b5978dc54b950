// Resizing the overlay: the one path by which its size changes.

#include "platform/screens/largestside.h"
#include "support/overlayfixture.h"

namespace CM = ControlModule;

class ResizeGridTest : public OverlayFixture {
 protected:
  void ExpectSizes(std::int64_t ow, std::int64_t oh) {
    EXPECT_EQ(overlay->Width(), ow);
    EXPECT_EQ(overlay->Height(), oh);
    EXPECT_EQ(CM::OverlayWidth, ow);
    EXPECT_EQ(CM::OverlayHeight, oh);
    EXPECT_EQ(CM::GridWidth, ow - 2 * CM::Border);
    EXPECT_EQ(CM::GridHeight, oh - 2 * CM::Border);
    EXPECT_EQ(CM::p, overlay->Pict());
    EXPECT_EQ(CM::m, overlay->Mask());
    EXPECT_EQ(overlay->Pict()->Width(), ow);
    EXPECT_EQ(overlay->Mask()->Height(), oh);
  }
};

TEST_F(ResizeGridTest, FreeAspectAddsTheDeltasAndKeepsTheCorner) {
  CM::Aspect = 0;
  const auto before = overlay->Pict();
  overlay->ResizeGrid(0, 0);
  ExpectSizes(324, 200);
  EXPECT_NE(overlay->Pict(), before);  // fresh surfaces, even without a change
  overlay->ResizeGrid(10, -20);
  ExpectSizes(334, 180);
  EXPECT_EQ(overlay->Left(), 100);
  EXPECT_EQ(overlay->Top(), 100);
  EXPECT_TRUE(IsGuide(333, 90));  // redrawn at the new size
}

TEST_F(ResizeGridTest, FixedAspectFollowsTheWidthOneStepLate) {
  CM::Aspect = 0.5;
  MakeOverlay(300, 150, 0);
  overlay->ResizeGrid(0, 40);
  ExpectSizes(300, 150);  // the height change has no effect
  overlay->ResizeGrid(20, 0);
  ExpectSizes(320, 150);  // still the height of the 300-pixel grid
  overlay->ResizeGrid(0, 0);
  ExpectSizes(320, 160);
}

TEST_F(ResizeGridTest, OrientationAndBorderShapeTheTiedHeight) {
  CM::Aspect = 0.5;
  MakeOverlay(300, 150, 10);
  overlay->ResizeGrid(0, 0);
  ExpectSizes(320, 170);
  CM::Orientation = 1;
  overlay->ResizeGrid(0, 0);
  ExpectSizes(320, 620);
}

TEST_F(ResizeGridTest, SidesStayBetweenOneAndTheLargestSide) {
  const std::int64_t largest = LargestSide();
  CM::Aspect = 0;
  MakeOverlay(300, 200, 10);
  overlay->ResizeGrid(-1000, -1000);
  ExpectSizes(1, 1);
  EXPECT_EQ(CM::GridWidth, -19);
  overlay->ResizeGrid(1'000'000, 0);
  ExpectSizes(largest, 1);
  overlay->ResizeGrid(std::numeric_limits<std::int64_t>::min(), 0);
  ExpectSizes(1, 1);

  MakeOverlay(300, 200, 10);
  CM::Aspect = 1e-300;  // portrait divides by it: a height far beyond any screen
  CM::Orientation = 1;
  overlay->ResizeGrid(0, 0);
  ExpectSizes(320, largest);
  CM::Aspect = std::numeric_limits<double>::quiet_NaN();
  overlay->ResizeGrid(std::numeric_limits<std::int64_t>::min(), 0);
  ExpectSizes(1, 21);
}

// A ratio typed into the aspect dialog or read from a settings file may be
// negative or too small to give a pixel; the grid stays a pixel high inside
// its border.
TEST_F(ResizeGridTest, ATiedGridIsAPixelHighAtLeast) {
  struct Case {
    double aspect;
    int orientation;
  };
  for (const Case c : {Case{-1, 0}, Case{-0.5, 1}, Case{1e-6, 0}, Case{-1e-300, 1}}) {
    SCOPED_TRACE(testing::Message() << c.aspect << " " << c.orientation);
    MakeOverlay(300, 200, 10);
    CM::Aspect = c.aspect;
    CM::Orientation = c.orientation;
    overlay->ResizeGrid(0, 0);
    ExpectSizes(320, 21);
  }
}

TEST_F(ResizeGridTest, GridCenterTruncatesTowardZero) {
  overlay->Move(-101, 7);
  overlay->Resize(201, 10);
  overlay->GridCenter();
  EXPECT_EQ(CM::GridCenterX, 0);
  EXPECT_EQ(CM::GridCenterY, 12);
}
