// A window kept on top is raised back above another program's managed
// window that comes over it in the X server's stack, as marco puts new
// frames there and sway the focused X11 window, however briskly the user
// moves the focus; one that raises itself straight back, time after time,
// is left above until the user gives it the focus or a minute has passed.
// Windows that bypass the window manager stay above it. The rules on time
// run on a clock the tests move on: a test that waited out a second by the
// wall clock would pass or fail with the machine's load.

#include "platform/windowsystem/programwindows.h"
#include "platform/windowsystem/topmost.h"
#include "support/waiting.h"
#include "xserver/testwindowmanager.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// How a window manager shows another program's window: marked WM_STATE,
// in a frame of its own or not (as the manager of XWayland's windows
// leaves them); or not at all, the window bypassing it.
enum class Kind { Managed, Framed, Unmanaged };

struct KeptOnTop : ::testing::Test {
  qint64 now = 0;  // the keeper's clock, in milliseconds
  TestWindowManager manager;
  QWidget window{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  KeptOnTop() {
    topmost::KeepAboveForTesting(window, [this] { return now; });
    window.setGeometry(100, 100, 300, 200);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.windowHandle()->isExposed(); }, kWaitLimitMs));
  }

  // Another program's window at r: gives the window the manager handles
  // (or the one that bypasses it).
  xcb_window_t Open(QRect r, Kind kind = Kind::Managed) {
    if (kind != Kind::Framed) {
      const xcb_window_t id = manager.Window(r);
      if (kind == Kind::Managed) manager.Mark(id);
      return id;
    }
    const xcb_window_t client = manager.Window({0, 0, r.width() - 8, r.height() - 24});
    manager.Frame(client, r, {4, 20}, {4, 4, 20, 4});
    return client;
  }
  xcb_window_t Own() const { return static_cast<xcb_window_t>(window.winId()); }
  // Whether the window comes above the other.
  bool Over(xcb_window_t other) {
    return QTest::qWaitFor([&] { return manager.Above(Own(), manager.FrameOf(other)); }, kWaitLimitMs);
  }
  // The keeper has taken in every change so far and done what it does
  // about it, and the X server has done that: a window it leaves above is
  // still on top then.
  bool LeftAbove(xcb_window_t other) {
    programwindows::CatchUp();
    QCoreApplication::processEvents();
    programwindows::CatchUp();
    return manager.OnTop(manager.FrameOf(other));
  }
  // Raises the other window as often as the keeper raises the window back
  // over it at once, up to a limit: how many times it did.
  int TimesRaisedBack(xcb_window_t other) {
    int times = 0;
    for (; times < 10; ++times) {
      manager.Raise(manager.FrameOf(other));
      if (LeftAbove(other)) break;
    }
    return times;
  }
};

TEST_F(KeptOnTop, ComesBackAboveAManagedWindowRaisedOverIt) {
  for (const Kind kind : {Kind::Managed, Kind::Framed}) {
    const xcb_window_t other = Open({200, 150, 300, 200}, kind);
    ASSERT_TRUE(Over(other)) << "not raised above a new window, kind " << static_cast<int>(kind);
    // As a window manager raises a window the user clicks, a few clicks
    // apart.
    for (int time = 0; time < 4; ++time) {
      now += 1100;
      manager.Raise(manager.FrameOf(other));
      EXPECT_TRUE(Over(other)) << "not raised back, kind " << static_cast<int>(kind) << ", time " << time;
    }
  }
}

// A window manager that restarts (after a crash, or to take a new
// configuration) frames every window anew, over the overlay: the frames
// come over it one after the other, at once, as the manager's doing.
TEST_F(KeptOnTop, ComesBackAboveTheFramesOfAWindowManagerThatRestarts) {
  const QRect place(200, 150, 300, 200);
  const xcb_window_t other = Open(place, Kind::Framed);
  ASSERT_TRUE(Over(other));
  for (int restart = 0; restart < 3; ++restart) {
    manager.Unframe(other, place.topLeft() + QPoint(4, 20));
    EXPECT_TRUE(Over(other)) << "not raised over the window given back to the root, restart " << restart;
    manager.Frame(other, place, {4, 20}, {4, 4, 20, 4});
    EXPECT_TRUE(Over(other)) << "not raised over the window's new frame, restart " << restart;
  }
}

// Clicking another program's window and the program's in turn, the focus
// back on it at once each time: the window manager raised it for the user.
// It names the window it manages active, and raises that window's frame.
TEST_F(KeptOnTop, ComesBackAboveAWindowTheUserFocusesBriskly) {
  for (const Kind kind : {Kind::Managed, Kind::Framed}) {
    const xcb_window_t other = Open({200, 150, 300, 200}, kind);
    ASSERT_TRUE(Over(other));
    for (int time = 0; time < 6; ++time) {
      manager.Focus(other);
      ASSERT_TRUE(Over(other)) << "not raised back, kind " << static_cast<int>(kind) << ", time " << time;
    }
  }
}

TEST_F(KeptOnTop, LeavesAWindowThatBypassesTheWindowManagerAbove) {
  ASSERT_TRUE(Over(Open({200, 150, 300, 200})));
  EXPECT_TRUE(LeftAbove(Open({150, 120, 100, 100}, Kind::Unmanaged)))
      << "raised over a window mapped later that bypasses the window manager";
}

TEST_F(KeptOnTop, LeavesAboveItAWindowThatRaisesItselfStraightBack) {
  ASSERT_TRUE(Over(Open({200, 150, 300, 200})));
  // Another program that keeps itself on top: raised back over it twice,
  // it is left above the third time.
  const xcb_window_t again = Open({220, 170, 300, 200});
  ASSERT_TRUE(Over(again));
  EXPECT_EQ(TimesRaisedBack(again), 2);
  // A third window comes over both: the window is raised over it, and over
  // the one it left above that lay below it; that one raises itself once
  // more and stays above.
  const xcb_window_t third = Open({240, 190, 300, 200});
  EXPECT_TRUE(Over(third)) << "not raised over a third";
  EXPECT_EQ(TimesRaisedBack(again), 0) << "the fight began again with the third window";
  // A minute later it is forgotten: at the next change it is a window like
  // any other.
  now += 61000;
  manager.Raise(third);
  EXPECT_TRUE(Over(again)) << "not raised over a window left above a minute ago";
  // Left above again, then given the focus by the user: no longer left.
  EXPECT_EQ(TimesRaisedBack(again), 2);
  manager.Focus(again);
  EXPECT_TRUE(Over(again)) << "not raised over a window left above once the user focused it";
}

}  // namespace
