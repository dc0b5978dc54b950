// The overlay window shows its picture through its mask: white is invisible
// and outside the window's shape, every other mask value shows and is inside.

#include "platform/screens/largestside.h"
#include "platform/overlaywindow/overlaymbs.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct OverlayWindow : ::testing::Test {
  OverlayMBS overlay{10, 20, 40, 30, false, true};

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
    overlay.UpdateNow();
  }
};

TEST_F(OverlayWindow, AlphaIsTheMasksComplementAndWhiteIsOutsideTheShape) {
  struct Case {
    Color mask;
    int alpha;
  };
  for (const Case c : {Case{0x000000, 255}, Case{0x808080, 127}, Case{0xDDDDDD, 34}}) {
    SCOPED_TRACE(c.mask);
    Show(c.mask, 5, 6);
    EXPECT_EQ(qAlpha(overlay.Shown().pixel(5, 6)), c.alpha);
    EXPECT_EQ(qAlpha(overlay.Shown().pixel(6, 6)), 0);
    EXPECT_TRUE(overlay.Widget()->mask().contains(QPoint(5, 6)));
    EXPECT_FALSE(overlay.Widget()->mask().contains(QPoint(6, 6)));
  }
  Show(0x000000, 5, 6);
  EXPECT_EQ(overlay.Shown().pixel(5, 6), 0xFF123456u);
}

TEST_F(OverlayWindow, AllWhiteMaskLeavesNothingToClick) {
  Show(0xFFFFFF, 0, 0);
  EXPECT_FALSE(overlay.Widget()->mask().isEmpty());  // an empty mask would mean "no mask" to Qt
  EXPECT_FALSE(overlay.Widget()->mask().intersects(QRect(0, 0, 40, 30)));
}

TEST_F(OverlayWindow, ClicksPassWhileInvisibleOrIgnoredAndAreTakenAgainOnceShown) {
  auto passes = [this] {
    overlay.Widget()->winId();
    return overlay.Widget()->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput);
  };
  struct Step {
    double alpha;
    bool ignore;
    bool passes;
  };
  for (const Step s : {Step{1, false, false}, Step{0, false, true}, Step{0.5, false, false}, Step{0, true, true},
                       Step{1, true, true}, Step{0, false, true}, Step{1, false, false}}) {
    SCOPED_TRACE(testing::Message() << "alpha " << s.alpha << " ignore " << s.ignore);
    overlay.SetAlpha(s.alpha);
    overlay.SetIgnoreMouseClicks(s.ignore);
    EXPECT_EQ(passes(), s.passes);
  }
}

TEST_F(OverlayWindow, GeometryStaysWithinOneAndTheLargestSide) {
  EXPECT_EQ(overlay.Left(), 10);
  EXPECT_EQ(overlay.Top(), 20);
  overlay.Resize(0, -5);
  EXPECT_EQ(overlay.Width(), 1);
  EXPECT_EQ(overlay.Height(), 1);
  overlay.Resize(100000, 200);
  EXPECT_EQ(overlay.Width(), LargestSide());
  EXPECT_EQ(overlay.Left(), 10);
  overlay.Move(-50, 70);
  EXPECT_EQ(overlay.Left(), -50);
  EXPECT_EQ(overlay.Top(), 70);
  EXPECT_EQ(overlay.Height(), 200);
}

TEST_F(OverlayWindow, ResizeStepsKeepTheWindowUntilTheOverlayOutgrowsItOrTakesLessThanHalf) {
  overlay.UpdateNow();
  const QSize window = overlay.Widget()->size();
  EXPECT_GE(window.width(), 40);
  EXPECT_GE(window.height(), 30);
  for (const QSize step : {QSize(41, 29), QSize(39, 31), QSize(40, 30)}) {
    overlay.Resize(step.width(), step.height());
    overlay.UpdateNow();
    EXPECT_EQ(QSize(overlay.Width(), overlay.Height()), step);
    EXPECT_EQ(overlay.Widget()->size(), window);
  }
  // Past the desktop's right edge nothing shows: the window stops there.
  const int desktopRight = overlay.Widget()->screen()->virtualGeometry().right();
  overlay.Resize(1500, 30);
  overlay.UpdateNow();
  EXPECT_EQ(overlay.Width(), 1500);
  EXPECT_EQ(overlay.Widget()->geometry().right(), desktopRight);
  overlay.Resize(40, 30);
  overlay.UpdateNow();
  EXPECT_LE(overlay.Widget()->width(), 2 * 40 + 64);
}

TEST_F(OverlayWindow, MovesAndResizesInOneTurnPlaceTheWindowOnceWhenTheLoopTurns) {
  overlay.Show();
  QCoreApplication::processEvents();
  const QRect before = overlay.Widget()->geometry();
  for (int i = 1; i <= 200; ++i) {
    overlay.Move(10 - i, 20 - i);
    overlay.Resize(40 + 2 * i, 30 + 2 * i);
  }
  EXPECT_EQ(overlay.Left(), -190);
  EXPECT_EQ(overlay.Width(), 440);
  EXPECT_EQ(overlay.Widget()->geometry(), before) << "the window moved before the event loop turned";
  QCoreApplication::processEvents();
  EXPECT_EQ(overlay.Widget()->pos(), QPoint(-190, -180));
  EXPECT_GE(overlay.Widget()->width(), 440);
  EXPECT_GE(overlay.Widget()->height(), 430);
}

}  // namespace

namespace {

// A picture and mask of the window's size, the mask white but where given.
void ShowMaskDots(OverlayMBS& overlay, std::initializer_list<QPoint> dots) {
  auto pict = Picture::Make(overlay.Width(), overlay.Height());
  auto mask = Picture::MakeMask(overlay.Width(), overlay.Height());
  mask->Surface().ForeColor = 0x000000;
  for (const QPoint& p : dots) mask->Surface().FillRect(p.x(), p.y(), 1, 1);
  overlay.SetPict(pict);
  overlay.SetMask(mask);
  overlay.Update();
  overlay.UpdateNow();
}

TEST(OverlayWindowShown, WhatLeavesTheShapeBecomesTransparentAcrossRedrawsAndResizes) {
  OverlayMBS overlay{0, 0, 40, 30, false, true};
  ShowMaskDots(overlay, {{5, 6}, {35, 25}});
  EXPECT_EQ(qAlpha(overlay.Shown().pixel(35, 25)), 255);
  ShowMaskDots(overlay, {{7, 7}});
  EXPECT_EQ(qAlpha(overlay.Shown().pixel(5, 6)), 0);
  EXPECT_EQ(qAlpha(overlay.Shown().pixel(35, 25)), 0);
  EXPECT_EQ(qAlpha(overlay.Shown().pixel(7, 7)), 255);

  // Shrunk past a shown pixel and grown back: nothing stale reappears.
  ShowMaskDots(overlay, {{35, 25}});
  overlay.Resize(20, 20);
  ShowMaskDots(overlay, {{1, 1}});
  overlay.Resize(40, 30);
  ShowMaskDots(overlay, {{2, 2}});
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) EXPECT_EQ(qAlpha(overlay.Shown().pixel(x, y)), x == 2 && y == 2 ? 255 : 0);
  EXPECT_TRUE(overlay.Widget()->mask().contains(QPoint(2, 2)));
  EXPECT_FALSE(overlay.Widget()->mask().contains(QPoint(35, 25)));
}

// The program's other windows lie above the overlay: it shows nothing and
// takes no click where one of them shows, wherever either of them moves,
// and shows there again once the window goes. Another overlay is no such
// window, nor is one not shown.
TEST(OverlayWindowShown, NothingShowsWhereTheProgramsOtherWindowsLie) {
  OverlayMBS overlay{10, 20, 40, 30, false, true};
  overlay.Show();
  auto pict = Picture::Make(40, 30);
  auto mask = Picture::Make(40, 30);
  pict->Surface().ForeColor = 0x123456;
  pict->Surface().FillRect(0, 0, 40, 30);
  mask->Surface().ForeColor = 0x000000;
  mask->Surface().FillRect(0, 0, 40, 30);
  overlay.SetPict(pict);
  overlay.SetMask(mask);
  overlay.Update();
  OverlayMBS otherOverlay{0, 0, 100, 100, false, true};
  otherOverlay.Show();
  QWidget notShown(nullptr, Qt::FramelessWindowHint);
  notShown.setGeometry(10, 20, 40, 30);
  QWidget dialog(nullptr, Qt::FramelessWindowHint);
  dialog.setGeometry(20, 25, 10, 8);
  dialog.show();
  // Shown where the overlay's window is: a hidden part is transparent and
  // outside the shape, the rest shows. The window system reports a window
  // shown, moved or resized a turn of the event loop later, and the overlay
  // follows in the turn after.
  auto expectHidden = [&](const QRect& hidden) {
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    const QImage shown = overlay.Shown();
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool inside = hidden.contains(x, y);
        ASSERT_EQ(qAlpha(shown.pixel(x, y)), inside ? 0 : 255) << x << "," << y;
        ASSERT_EQ(overlay.Widget()->mask().contains(QPoint(x, y)), !inside) << x << "," << y;
      }
  };
  expectHidden(QRect(10, 5, 10, 8));
  dialog.move(45, 40);
  expectHidden(QRect(35, 20, 5, 8));
  overlay.Move(40, 40);
  expectHidden(QRect(5, 0, 10, 8));
  dialog.resize(12, 3);
  expectHidden(QRect(5, 0, 12, 3));
  dialog.hide();
  expectHidden(QRect());

  // A new picture set, then only a window of the program shown: the new
  // picture shows whole, not only in the rows the window crosses.
  auto next = Picture::Make(40, 30);
  next->Surface().ForeColor = 0x654321;
  next->Surface().FillRect(0, 0, 40, 30);
  overlay.SetPict(next);
  dialog.show();
  expectHidden(QRect(5, 0, 12, 3));
  EXPECT_EQ(overlay.Shown().pixel(30, 25), 0xFF654321u);
}

}  // namespace

namespace {

std::int64_t ResidentBytes() {
  std::int64_t pages = 0;
  std::int64_t resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST(OverlayWindowMemory, ShrinkingBackGivesBackWhatTheLargerSizesTook) {
  OverlayMBS overlay{0, 0, 324, 200, false, true};
  overlay.Show();
  ShowMaskDots(overlay, {{5, 5}});
  QCoreApplication::processEvents();
  const std::int64_t atStart = ResidentBytes();
  // The widest and the tallest overlay one after the other, each painted.
  for (const QSize size : {QSize(200, 16384), QSize(16384, 2), QSize(324, 200)}) {
    overlay.Resize(size.width(), size.height());
    ShowMaskDots(overlay, {{1, 1}});
    QCoreApplication::processEvents();
  }
  EXPECT_LE(ResidentBytes(), 2 * atStart);
}

}  // namespace
