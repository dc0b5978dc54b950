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

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Another client's window, on a connection of its own, as a window manager
// shows it: marked WM_STATE Normal, in a frame of the manager's or not (as
// the manager of XWayland's windows leaves them); or one that bypasses any
// manager.
class OtherWindow {
 public:
  enum Kind { Managed, Framed, Unmanaged };

  OtherWindow(QRect r, Kind kind = Managed) : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    activeWindow_ = Atom(c_, "_NET_ACTIVE_WINDOW");
    top_ = client_ = Make(root_, r, kind != Managed);
    if (kind == Framed) client_ = Make(top_, QRect(4, 20, r.width() - 8, r.height() - 24), false);
    if (kind != Unmanaged) {
      const xcb_atom_t wmState = Atom(c_, "WM_STATE");
      const std::uint32_t normal[] = {1, XCB_NONE};
      xcb_change_property(c_, XCB_PROP_MODE_REPLACE, client_, wmState, wmState, 32, 2, normal);
    }
    if (client_ != top_) xcb_map_window(c_, client_);
    xcb_map_window(c_, top_);
    RoundTrip();
  }
  ~OtherWindow() { xcb_disconnect(c_); }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  void Raise() {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, top_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    RoundTrip();
  }
  // As a window manager gives the window the focus: it names the window it
  // manages the active one, and raises that window's frame.
  void Focus() {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, activeWindow_, XCB_ATOM_WINDOW, 32, 1, &client_);
    Raise();
  }
  // Whether this window is on top of every other child of the root.
  bool OnTop() {
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    const int count = tree ? xcb_query_tree_children_length(tree) : 0;
    const bool top = count > 0 && xcb_query_tree_children(tree)[count - 1] == top_;
    std::free(tree);
    return top;
  }
  // Whether `window` is stacked above this one.
  bool Below(WId window) {
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    int mine = -1, theirs = -1;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree); ++i) {
      const xcb_window_t child = xcb_query_tree_children(tree)[i];
      if (child == top_) mine = i;
      if (child == static_cast<xcb_window_t>(window)) theirs = i;
    }
    std::free(tree);
    return mine >= 0 && theirs > mine;
  }

 private:
  xcb_window_t Make(xcb_window_t parent, QRect r, bool overrideRedirect) {
    const xcb_window_t id = xcb_generate_id(c_);
    const std::uint32_t redirect = overrideRedirect ? 1 : 0;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, id, parent, static_cast<std::int16_t>(r.x()),
                      static_cast<std::int16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                      static_cast<std::uint16_t>(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT, &redirect);
    return id;
  }
  void RoundTrip() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_NONE;
  xcb_window_t top_ = XCB_NONE;
  xcb_window_t client_ = XCB_NONE;
  xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
};

struct KeptOnTop : ::testing::Test {
  qint64 now = 0;  // the keeper's clock, in milliseconds
  QWidget window{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  KeptOnTop() {
    topmost::KeepAboveForTesting(window, [this] { return now; });
    window.setGeometry(100, 100, 300, 200);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.windowHandle()->isExposed(); }, kWaitLimitMs));
  }
  // Whether the window comes above the other.
  bool Over(OtherWindow& other) {
    return QTest::qWaitFor([&] { return other.Below(window.winId()); }, kWaitLimitMs);
  }
  // The keeper has taken in every change so far and done what it does
  // about it, and the X server has done that: a window it leaves above is
  // still above then.
  static void TakenIn() {
    programwindows::CatchUp();
    QCoreApplication::processEvents();
    programwindows::CatchUp();
  }
  bool LeftAbove(OtherWindow& other) {
    TakenIn();
    return other.OnTop();
  }
  // Raises the other window as often as the keeper raises the window back
  // over it at once, up to a limit: how many times it did.
  int TimesRaisedBack(OtherWindow& other) {
    int times = 0;
    for (; times < 10; ++times) {
      other.Raise();
      if (LeftAbove(other)) break;
    }
    return times;
  }
};

TEST_F(KeptOnTop, ComesBackAboveAManagedWindowRaisedOverIt) {
  for (const OtherWindow::Kind kind : {OtherWindow::Managed, OtherWindow::Framed}) {
    OtherWindow other({200, 150, 300, 200}, kind);
    ASSERT_TRUE(Over(other)) << "not raised above a new window, kind " << kind;
    // As a window manager raises a window the user clicks, a few clicks
    // apart.
    for (int time = 0; time < 4; ++time) {
      now += 1100;
      other.Raise();
      EXPECT_TRUE(Over(other)) << "not raised back, kind " << kind << ", time " << time;
    }
  }
}

// Clicking another program's window and the program's in turn, the focus
// back on it at once each time: the window manager raised it for the user.
// It names the window it manages active, and raises that window's frame.
TEST_F(KeptOnTop, ComesBackAboveAWindowTheUserFocusesBriskly) {
  for (const OtherWindow::Kind kind : {OtherWindow::Managed, OtherWindow::Framed}) {
    OtherWindow other({200, 150, 300, 200}, kind);
    ASSERT_TRUE(Over(other));
    for (int time = 0; time < 6; ++time) {
      other.Focus();
      ASSERT_TRUE(Over(other)) << "not raised back, kind " << kind << ", time " << time;
    }
  }
}

TEST_F(KeptOnTop, LeavesAWindowThatBypassesTheWindowManagerAbove) {
  OtherWindow managed({200, 150, 300, 200});
  ASSERT_TRUE(Over(managed));
  OtherWindow menu({150, 120, 100, 100}, OtherWindow::Unmanaged);
  EXPECT_TRUE(LeftAbove(menu)) << "raised over a window mapped later that bypasses the window manager";
}

TEST_F(KeptOnTop, LeavesAboveItAWindowThatRaisesItselfStraightBack) {
  OtherWindow other({200, 150, 300, 200});
  ASSERT_TRUE(Over(other));
  // Another program that keeps itself on top: raised back over it twice,
  // it is left above the third time.
  OtherWindow again({220, 170, 300, 200});
  ASSERT_TRUE(Over(again));
  EXPECT_EQ(TimesRaisedBack(again), 2);
  // A third window comes over both: the window is raised over it, and over
  // the one it left above that lay below it; that one raises itself once
  // more and stays above.
  OtherWindow third({240, 190, 300, 200});
  EXPECT_TRUE(Over(third)) << "not raised over a third";
  EXPECT_EQ(TimesRaisedBack(again), 0) << "the fight began again with the third window";
  // A minute later it is forgotten: at the next change it is a window like
  // any other.
  now += 61000;
  third.Raise();
  EXPECT_TRUE(Over(again)) << "not raised over a window left above a minute ago";
  // Left above again, then given the focus by the user: no longer left.
  EXPECT_EQ(TimesRaisedBack(again), 2);
  again.Focus();
  EXPECT_TRUE(Over(again)) << "not raised over a window left above once the user focused it";
}

}  // namespace
