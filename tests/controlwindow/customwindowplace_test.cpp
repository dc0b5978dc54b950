/*
 * Checks CustomWindowPlace on fixed cases. The dialog's left is the strip's left plus half the
 * width difference, truncated toward zero. Its top is 52 below the strip's bottom, unless the
 * strip's bottom plus the dialog's height reaches the screen height less 100. In that case the
 * dialog sits its own height plus 80 above the strip's top.
 */
#include "controlwindow/customwindowplace.h"

#include <gtest/gtest.h>

TEST(CustomWindowPlace, CentresOnTheStripAndOpensBelowOrAbove) {
  struct Case {
    QRect control;
    QSize dialog;
    std::int64_t screenHeight;
    ScreenPlace expected;
  };
  // Below the strip: 100 + 28 + 52 = 180; above it: 700 - 255 - 80 = 365.
  const Case cases[] = {
      {{200, 100, 325, 28}, {338, 109}, 900, {193, 180}},   // half of -13 is -6.5, the sum truncated
      {{200, 100, 325, 28}, {331, 97}, 900, {197, 180}},
      {{200, 100, 325, 28}, {260, 170}, 900, {232, 180}},
      {{200, 100, 325, 28}, {328, 159}, 900, {198, 180}},
      {{3, 100, 325, 28}, {338, 109}, 900, {-3, 180}},      // -3.5 truncates toward zero
      {{200, 700, 325, 28}, {292, 255}, 900, {216, 365}},   // 983 is not below 800: above the strip
      {{200, 602, 325, 28}, {260, 170}, 900, {232, 352}},   // exactly 800: above
      {{200, 601, 325, 28}, {260, 170}, 900, {232, 681}},   // 799: below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.control.x() << "," << c.control.y() << " dialog " << c.dialog.width() << "x"
                                    << c.dialog.height());
    const ScreenPlace place = CustomWindowPlace(c.control, c.dialog, c.screenHeight);
    EXPECT_EQ(place.left, c.expected.left);
    EXPECT_EQ(place.top, c.expected.top);
  }
}
