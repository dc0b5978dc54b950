// After the screens change every window of the program can be reached: the
// control window and the shown dialogs can be grabbed by their title bars
// on a screen, or come wholly onto it, and the overlay's move band can be
// grabbed on one. The offscreen desktop is one 800x800 screen that does not
// change, so the windows are put off it.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "orchestration/windowsonscreens.h"
#include "overlay/myoverlay.h"
#include "support/startedapp.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace CM = ControlModule;

namespace {

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

class WindowsOnScreensTest : public StartedApp {
 protected:
  MyOverlay& Overlay() { return *CM::o; }
  ControlWindow& Control() { return *ControlWindow::Instance(); }
  QRect OverlayRect() { return QRect(Overlay().Left(), Overlay().Top(), Overlay().Width(), Overlay().Height()); }
};

TEST_F(WindowsOnScreensTest, ShownWindowsComeWhollyOntoTheScreenByTheShortestMove) {
  ASSERT_EQ(ScreenArea(), QRect(0, 0, 800, 800));
  Control().move(1500, 100);
  CustomGridWindow& shown = *CustomGridWindow::Instance();
  shown.move(100, 2000);
  CustomBorderWindow& hidden = *CustomBorderWindow::Instance();
  hidden.hide();
  hidden.move(3000, 3000);
  ASSERT_FALSE(CustomTransparencyWindow::Exists());

  BringWindowsOntoScreens();

  const QRect control = Control().frameGeometry();
  EXPECT_EQ(control.right(), 799) << "the control window came no further than the screen's right edge";
  EXPECT_EQ(control.top(), 100);
  const QRect dialog = shown.frameGeometry();
  EXPECT_EQ(dialog.left(), 100);
  EXPECT_EQ(dialog.bottom(), 799) << "the dialog came no further than the screen's bottom edge";
  EXPECT_EQ(hidden.frameGeometry().topLeft(), QPoint(3000, 3000)) << "a hidden dialog was moved";
  EXPECT_FALSE(hidden.isVisible());
  EXPECT_FALSE(CustomTransparencyWindow::Exists()) << "a dialog was built to be placed";

  // Now on the screen, they stay.
  BringWindowsOntoScreens();
  EXPECT_EQ(Control().frameGeometry(), control);
  EXPECT_EQ(shown.frameGeometry(), dialog);
}

// A window stays while 40 pixels of its title bar's whole depth lie on the
// screen's free area, as the user may have put it: the strip of its frame
// above it (the offscreen platform's frame is a thin one), or without a
// frame its top 20 pixels.
TEST_F(WindowsOnScreensTest, AWindowWhoseTitleBarCanBeGrabbedStaysAndOneOutOfReachComesWhollyOn) {
  const QRect control = Control().frameGeometry();
  const int w = control.width(), h = control.height();
  const int titleBar = Control().geometry().top() - control.top();
  ASSERT_GT(titleBar, 0);
  struct Case {
    const char* what;
    QPoint place;
    QPoint after;
  };
  const Case cases[] = {
      {"170 pixels on at the right edge", {800 - 170, 300}, {800 - 170, 300}},
      {"40 pixels on at the right edge", {800 - 40, 300}, {800 - 40, 300}},
      {"39 pixels on at the right edge", {800 - 39, 300}, {800 - w, 300}},
      {"40 pixels on at the left edge", {40 - w, 300}, {40 - w, 300}},
      {"39 pixels on at the left edge", {39 - w, 300}, {0, 300}},
      {"its title bar on at the bottom", {300, 800 - titleBar}, {300, 800 - titleBar}},
      {"a pixel of its title bar below the bottom", {300, 800 - titleBar + 1}, {300, 800 - h}},
      {"its top a pixel above the top", {300, -1}, {300, 0}},
      {"off the corner", {-500, -500}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control().move(c.place);
    BringWindowsOntoScreens();
    EXPECT_EQ(Control().frameGeometry().topLeft(), c.after);
  }
}

TEST_F(WindowsOnScreensTest, TheOverlayMovesOnlyUntilItsMoveBandCanBeGrabbedAndRecordsItsCentre) {
  const QRect band = Overlay().MoveBand();
  ASSERT_FALSE(band.isEmpty());

  // Mostly off the left edge, 100 pixels of its band still on the screen.
  Overlay().Move(-band.right() - 1 + 100, 300);
  const QRect partly = OverlayRect();
  BringWindowsOntoScreens();
  EXPECT_EQ(OverlayRect(), partly);

  // Wholly off the right and its band partly above the top, it comes back
  // until 40 pixels of its band lie on the screen, no further, and its
  // band's whole depth.
  Overlay().Move(1500, -20);
  BringWindowsOntoScreens();
  EXPECT_EQ(Overlay().Left() + band.left(), 800 - 40);
  EXPECT_EQ(Overlay().Top() + band.top(), 0);
  EXPECT_EQ(Overlay().Width(), 324);
  EXPECT_EQ(CM::GridCenterX, Overlay().Left() + 324 / 2);
  EXPECT_EQ(CM::GridCenterY, Overlay().Top() + 200 / 2);
}

TEST_F(WindowsOnScreensTest, AScreenChangeBringsTheWindowsBackOnceTheEventLoopTurns) {
  Control().move(1500, 100);
  Overlay().Move(1500, 100);
  QScreen& screen = *QGuiApplication::primaryScreen();
  // A panel that reserves a strip changes only the work area: nothing moves,
  // by the time a pass queued after it has run.
  emit screen.availableGeometryChanged(screen.availableGeometry());
  bool passed = false;
  QTimer::singleShot(0, [&] { passed = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return passed; }));
  EXPECT_EQ(Control().frameGeometry().left(), 1500) << "a change of the work area moved the control window";
  EXPECT_EQ(Overlay().Left(), 1500) << "a change of the work area moved the overlay";
  // One change of the screen comes as several signals.
  emit screen.geometryChanged(screen.geometry());
  emit screen.availableGeometryChanged(screen.availableGeometry());
  EXPECT_EQ(Control().frameGeometry().left(), 1500) << "moved before the change was complete";
  EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenArea().contains(Control().frameGeometry()); }))
      << "the control window stays off the screen";
  EXPECT_EQ(Overlay().Left() + Overlay().MoveBand().left(), 800 - 40) << "the overlay stays off the screen";
}
