// Where start-up puts the banner and the guide overlay, and what it leaves.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "orchestration/quorvandedidarozaziz.h"
#include "dialogs/frame/customborderwindow.h"
#include "overlay/myoverlay.h"
#include "platform/screens/screen.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace CM = ControlModule;

// The expected places follow left = (sw - 324) / 2 and top = (sh - 200) / 2 - 192, in whole-number
// division that truncates toward zero. For example, 1920 x 1080 gives (1596 / 2, 880 / 2 - 192) =
// (798, 248), and 1440 x 900 gives (558, 350 - 192) = (558, 158).
TEST(StartupPlaceTest, OverlayCentredAndRaisedTruncatingTowardZero) {
  struct Case {
    std::int64_t sw, sh;
    ScreenPlace overlay;
  };
  const Case cases[] = {
      {1920, 1080, {798, 248}},
      {1440, 900, {558, 158}},
      {1365, 768, {520, 92}},  // 1041 / 2 and 568 / 2 truncate
      {319, 768, {-2, 92}},    // -5 / 2 truncates toward zero
      {1920, 401, {798, -92}}, // 201 / 2 truncates to 100 before the 192
  };
  for (const Case& c : cases) {
    // Tags any failure with the screen size, so a failing case can be told apart from the others
    // in the loop.
    SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh);
    EXPECT_EQ(StartOverlayPlace(c.sw, c.sh), c.overlay);
  }
}

TEST(StartupPlaceTest, BannerCentredAndLowered) {
  // Left is (1920 - 420) / 2 = 750, and top is (1080 - 160) / 2 + 170 = 630, so the banner sits
  // 170 pixels below centre.
  EXPECT_EQ(BannerPlace(1920, 1080, 420, 160), (ScreenPlace{750, 630}));
  // (1365 - 420) / 2 = 472.5 and (768 - 161) / 2 + 170 = 473.5 truncate
  EXPECT_EQ(BannerPlace(1365, 768, 420, 161), (ScreenPlace{472, 473}));
  // The exact halves are truncated only after the 170 is added. Left is -19 / 2 = -9.5, which
  // truncates toward zero to -9. Top is -61 / 2 + 170 = 139.5, which gives 139 where halving first
  // would give 140.
  EXPECT_EQ(BannerPlace(401, 100, 420, 161), (ScreenPlace{-9, 139}));
}

class EventOpenTest : public ::testing::Test {
 protected:
  // Every test starts from the module's initial globals, which the first start-up test checks for
  // GridColor and Varid.
  void SetUp() override { CM::InitGlobals(); }
  // Leaves nothing for the next test: the border window is closed if one was built, the overlay
  // and banner are deleted and their pointers nulled, and the picture folder is set back to an
  // empty string.
  void TearDown() override {
    if (CustomBorderWindow::Exists()) CustomBorderWindow::Instance()->close();
    delete CM::o;
    delete CM::SplashO;
    CM::o = nullptr;
    CM::SplashO = nullptr;
    SetPictureFolder(QString());
  }
};

// One call to Event_Open must show the banner and the overlay and build the border window while
// keeping it hidden.
TEST_F(EventOpenTest, BannerAndRedOverlayUpBeforeTheControlWindow) {
  App()->Event_Open();
  ASSERT_NE(CM::SplashO, nullptr);
  EXPECT_EQ(CM::SplashO->Width(), QVBanner()->Width());
  EXPECT_TRUE(CM::SplashO->Widget()->isVisible());
  ASSERT_NE(CM::o, nullptr);
  // The overlay's place is computed from the real main screen, so the test holds on any screen
  // size.
  const ScreenPlace place = StartOverlayPlace(screen::MainWidth(), screen::MainHeight());
  EXPECT_EQ(CM::o->Left(), place.left);
  EXPECT_EQ(CM::o->Top(), place.top);
  EXPECT_EQ(CM::o->Width(), 324);
  EXPECT_EQ(CM::o->Height(), 200);
  // The overlay draws in red while the module's GridColor setting is left at its initial yellow.
  EXPECT_EQ(CM::o->GridColor, 0xFF0000u);
  EXPECT_EQ(CM::GridColor, 0xFFCC00u);  // the setting keeps its initial value
  EXPECT_EQ(CM::Varid, 1.6180339887);
  EXPECT_TRUE(CM::o->Widget()->isVisible());
  // A pixel near the middle of the 324 x 200 picture must be red.
  EXPECT_EQ(CM::o->Pict()->Pixel(199, 100), 0xFF0000u);
  EXPECT_TRUE(CustomBorderWindow::Exists());
  EXPECT_FALSE(CustomBorderWindow::IsVisible());
}

TEST_F(EventOpenTest, WithoutBannerPicturesStartsWithoutABanner) {
  // The directory is empty, so Event_Open finds no banner pictures; it is removed when the test
  // ends.
  QTemporaryDir empty;
  SetPictureFolder(empty.path());
  App()->Event_Open();
  // With no banner pictures the banner pointer stays null, yet the overlay is still built and
  // shown.
  EXPECT_EQ(CM::SplashO, nullptr);
  ASSERT_NE(CM::o, nullptr);
  EXPECT_TRUE(CM::o->Widget()->isVisible());
}
