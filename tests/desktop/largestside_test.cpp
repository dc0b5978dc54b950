// The overlay's largest side on a desktop laid out by an offscreen screen
// configuration, one desktop per run:
//   desktop_tests <configuration.json> <expected largest side>

#include "platform/screens/largestside.h"

#include <QByteArray>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

namespace {
std::int64_t expectedLargestSide = 0;
}  // namespace

TEST(LargestSide, IsTwiceTheLargerSideOfAllScreensTogetherAndAtMost16384) {
  EXPECT_EQ(LargestSide(), expectedLargestSide);
  EXPECT_EQ(OverlaySide(1'000'000), expectedLargestSide);
  EXPECT_EQ(OverlaySide(-3), 1);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_tests configuration.json largest-side\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + argv[1]);
  expectedLargestSide = std::atoll(argv[2]);
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  return RUN_ALL_TESTS();
}
