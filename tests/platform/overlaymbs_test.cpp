// The overlay window shows its picture through its mask: white is invisible
// and outside the window's shape, every other mask value shows and is inside.

#include "platform/overlaymbs.h"

#include <gtest/gtest.h>

namespace {

struct OverlayWindow : ::testing::Test {
  OverlayMBS overlay{10, 20, 40, 30, false, true};

  // Paints the whole picture one colour and only the mask pixel at (x, y), so every other mask
  // pixel keeps the white a new picture starts with and lies outside the shape.
  void Show(Color maskColour, int x, int y) {
    auto pict = Picture::Make(40, 30);
    auto mask = Picture::Make(40, 30);
    pict->Surface().ForeColor = 0x123456;
    pict->Surface().FillRect(0, 0, 40, 30);
    mask->Surface().ForeColor = maskColour;
    mask->Surface().FillRect(x, y, 1, 1);
    overlay.SetPict(pict);
    overlay.SetMask(mask);
    overlay.Update();
  }
};

TEST_F(OverlayWindow, AlphaIsTheMasksComplementAndWhiteIsOutsideTheShape) {
  struct Case {
    Color mask;
    int alpha;
  };
  // Alpha is 255 minus the mask's grey level: 0x80 is 128, giving 127, and 0xDD is 221, giving 34.
  for (const Case c : {Case{0x000000, 255}, Case{0x808080, 127}, Case{0xDDDDDD, 34}}) {
    SCOPED_TRACE(c.mask);
    Show(c.mask, 5, 6);
    EXPECT_EQ(qAlpha(overlay.Shown().pixel(5, 6)), c.alpha);
    EXPECT_EQ(qAlpha(overlay.Shown().pixel(6, 6)), 0);
    EXPECT_TRUE(overlay.Widget()->mask().contains(QPoint(5, 6)));
    EXPECT_FALSE(overlay.Widget()->mask().contains(QPoint(6, 6)));
  }
  Show(0x000000, 5, 6);
  // A black mask shows the picture's own colour at full alpha.
  EXPECT_EQ(overlay.Shown().pixel(5, 6), 0xFF123456u);
}

TEST_F(OverlayWindow, AllWhiteMaskLeavesNothingToClick) {
  Show(0xFFFFFF, 0, 0);
  EXPECT_FALSE(overlay.Widget()->mask().isEmpty());  // an empty mask would mean "no mask" to Qt
  // Although not empty, the shape covers none of the window's 40 by 30 pixels.
  EXPECT_FALSE(overlay.Widget()->mask().intersects(QRect(0, 0, 40, 30)));
}

TEST_F(OverlayWindow, GeometryStaysWithinOneAnd16384) {
  EXPECT_EQ(overlay.Left(), 10);
  EXPECT_EQ(overlay.Top(), 20);
  // Sizes below one clamp to one, and above 16384 to 16384, while the position stays.
  overlay.Resize(0, -5);
  EXPECT_EQ(overlay.Width(), 1);
  EXPECT_EQ(overlay.Height(), 1);
  overlay.Resize(100000, 200);
  EXPECT_EQ(overlay.Width(), 16384);
  EXPECT_EQ(overlay.Left(), 10);
  // Move takes negative coordinates and leaves the size alone.
  overlay.Move(-50, 70);
  EXPECT_EQ(overlay.Left(), -50);
  EXPECT_EQ(overlay.Top(), 70);
  EXPECT_EQ(overlay.Height(), 200);
}

}  // namespace
