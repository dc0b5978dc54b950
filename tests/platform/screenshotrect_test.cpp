// Cutting the capture rectangle out of the whole screen, in device pixels.

#include "platform/screenshotrect.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a known 300x200 screen set in place of the live one. The live screen is
// restored afterwards, so no test sees another's screen.
struct ScreenshotRectTest : ::testing::Test {
  void SetUp() override {
    screen = QImage(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) screen.setPixel(x, y, qRgb(x % 256, y, x / 256 * 100));
    SetScreenForTesting(screen);
  }
  void TearDown() override { UseLiveScreen(); }
  QImage screen;
};

TEST_F(ScreenshotRectTest, CutsTheRectangleAndBlacksOutWhatLiesOffTheScreen) {
  const QImage inside = ScreenshotRect(260, 20, 30, 10);
  EXPECT_EQ(inside, screen.copy(260, 20, 30, 10));

  // Starting at x -5, column 5 of the result is screen column 0. Rows 10 and below correspond to
  // screen rows 200 on, past the bottom, so they are black.
  const QImage overEdge = ScreenshotRect(-5, 190, 20, 20);
  ASSERT_EQ(overEdge.size(), QSize(20, 20));
  EXPECT_EQ(overEdge.format(), QImage::Format_RGB32);
  EXPECT_EQ(overEdge.pixel(5, 0), screen.pixel(0, 190));
  EXPECT_EQ(overEdge.pixel(19, 9), screen.pixel(14, 199));
  EXPECT_EQ(overEdge.pixel(4, 0), qRgb(0, 0, 0));
  EXPECT_EQ(overEdge.pixel(5, 10), qRgb(0, 0, 0));
}

TEST_F(ScreenshotRectTest, GivesNothingWithoutASizeOrAScreen) {
  struct Case {
    std::int64_t left, top, width, height;
  };
  // The cases cover zero width, negative height, a left edge at the screen's right edge, a
  // rectangle wholly above and left of the screen, and sizes at the 64-bit maximum. All must give
  // a null image.
  for (const Case c : {Case{0, 0, 0, 10}, Case{0, 0, 10, -1}, Case{300, 0, 10, 10}, Case{-10, -10, 10, 10},
                       Case{0, 0, INT64_MAX, INT64_MAX}}) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.top << " " << c.width << " " << c.height);
    EXPECT_TRUE(ScreenshotRect(c.left, c.top, c.width, c.height).isNull());
  }
  // With an empty image as the screen, even a rectangle well inside gives nothing.
  SetScreenForTesting(QImage());
  EXPECT_TRUE(ScreenshotRect(0, 0, 10, 10).isNull());
}

}  // namespace
