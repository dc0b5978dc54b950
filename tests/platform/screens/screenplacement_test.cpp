// Where a window goes so that it can be reached on the screens as they are.

#include "platform/screens/screenplacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 1920x1080 screen at the origin; after a scale of 1.5 it is 1280x720.
const QRect kWide(0, 0, 1920, 1080);
// For a 325x120 window at x 1500, the scaled screen gives a shift of 1280 - 325 - 1500 = -545,
// which puts its right edge at 1280.
const QRect kScaled(0, 0, 1280, 720);
// Two screens side by side, the right one lower and smaller.
const std::vector<QRect> kTwo{QRect(0, 0, 1000, 700), QRect(1000, 300, 800, 600)};

// One row of a table: a label for the trace, the window or move band's rectangle, the screens'
// rectangles, and the shift the placement should return.
struct Case {
  const char* what;
  QRect rect;
  std::vector<QRect> screens;
  QPoint shift;
};

TEST(ScreenPlacement, AWindowComesWhollyOntoTheScreenNearestItByTheShortestMove) {
  // For the two-screen case at (900, 650), 100x50 = 5,000 pixels lie on the left screen and
  // 200x200 = 40,000 on the right one. The right screen is chosen, and a move of 100 takes the
  // left edge to 1000 while the bottom at 850 stays above 900.
  const Case cases[] = {
      {"inside stays", QRect(100, 100, 325, 120), {kScaled}, {0, 0}},
      {"touching the edges stays", QRect(955, 600, 325, 120), {kScaled}, {0, 0}},
      {"off the right after the scale", QRect(1500, 100, 325, 120), {kScaled}, {1280 - 325 - 1500, 0}},
      {"partly off the bottom", QRect(100, 650, 325, 120), {kScaled}, {0, -50}},
      {"off the top-left corner", QRect(-30, -10, 325, 120), {kScaled}, {30, 10}},
      {"wider than the screen keeps its left edge on it", QRect(200, 100, 1500, 120), {kScaled}, {-200, 0}},
      {"larger than the screen keeps its top-left corner on it", QRect(-50, -60, 1500, 900), {kScaled}, {50, 60}},
      {"larger and already at the corner stays", QRect(0, 0, 1500, 900), {kScaled}, {0, 0}},
      {"on the left of two", QRect(100, 100, 300, 200), kTwo, {0, 0}},
      {"on the right of two", QRect(1200, 500, 300, 200), kTwo, {0, 0}},
      {"across both and on them stays", QRect(900, 400, 300, 200), kTwo, {0, 0}},
      {"across both and partly off goes to the one it lies most on", QRect(900, 650, 300, 200), kTwo, {100, 0}},
      {"below the left goes up onto it", QRect(100, 800, 300, 200), kTwo, {0, -300}},
      {"beyond the right goes to the right one", QRect(2000, 500, 300, 200), kTwo, {-500, 0}},
      {"in the gap above the right goes down onto it, the nearer", QRect(1400, 0, 300, 200), kTwo, {0, 300}},
      {"no screen, no move", QRect(5000, 5000, 300, 200), {}, {0, 0}},
      {"an empty screen is no screen", QRect(1500, 100, 325, 120), {QRect(), kWide}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The shift is compared whole as a QPoint, so both coordinates must match the row.
    EXPECT_EQ(screenplacement::WhollyOnScreen(c.rect, c.screens), c.shift);
  }
}

// A move band need only keep a grab-sized part on a screen, so much of it may stay off. In the "39
// pixels" row, 1280 - 1241 = 39 pixels show, and one more needs a shift of -1.
TEST(ScreenPlacement, AMoveBandComesOntoAScreenOnlyByWhatItTakesToGrabIt) {
  // The grab is 40 pixels wide and as tall as the bands, so vertically a band must come wholly
  // onto the screen.
  const QSize grab(40, 13);
  // In the last two-screen row, the right screen ends at x 1800 and y 900. The band is therefore
  // moved to x 1760 (-90) to keep 40 pixels on, and to y 887 (-63) to bring its 13 rows on.
  const Case cases[] = {
      {"on the screen stays", QRect(100, 100, 300, 13), {kScaled}, {0, 0}},
      {"40 pixels on at the right edge stay", QRect(1240, 100, 300, 13), {kScaled}, {0, 0}},
      {"40 pixels on at the left edge stay", QRect(-260, 100, 300, 13), {kScaled}, {0, 0}},
      {"39 pixels on come one further", QRect(1241, 100, 300, 13), {kScaled}, {-1, 0}},
      {"off the right after the scale comes 40 pixels on", QRect(1500, 100, 300, 13), {kScaled}, {1240 - 1500, 0}},
      {"partly below the bottom comes up whole", QRect(100, 710, 300, 13), {kScaled}, {0, -3}},
      {"above the top comes down whole", QRect(100, -13, 300, 13), {kScaled}, {0, 13}},
      {"narrower than the grab comes on whole", QRect(1270, 100, 20, 13), {kScaled}, {-10, 0}},
      {"wider than the screen and over it stays", QRect(-100, 100, 2000, 13), {kScaled}, {0, 0}},
      {"off both of two goes to the nearer", QRect(1850, 950, 300, 13), kTwo, {-90, -63}},
      {"no screen, no move", QRect(5000, 5000, 300, 13), {}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same table shape serves here, with the grab size passed separately from each row.
    EXPECT_EQ(screenplacement::PartlyOnScreen(c.rect, grab, c.screens), c.shift);
  }
}

}  // namespace
