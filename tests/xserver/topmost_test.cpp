// On a Wayland desktop a window kept on top is raised back above another
// program's window that comes over it in the X server's stack, as sway puts
// the focused X11 window there, however briskly the user moves the focus;
// one that raises itself straight back, time after time, is left above
// until the user gives it the focus.

#include "platform/windowsystem/topmost.h"
#include "support/waiting.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

// Another client's window, on a connection of its own.
class OtherWindow {
 public:
  explicit OtherWindow(QRect r) : c_(xcb_connect(nullptr, nullptr)) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    const char name[] = "_NET_ACTIVE_WINDOW";
    auto* atom = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, sizeof name - 1, name), nullptr);
    activeWindow_ = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(atom);
    root_ = screen->root;
    id_ = xcb_generate_id(c_);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, id_, root_, static_cast<std::int16_t>(r.x()),
                      static_cast<std::int16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                      static_cast<std::uint16_t>(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_map_window(c_, id_);
    RoundTrip();
  }
  ~OtherWindow() { xcb_disconnect(c_); }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;

  void Raise() {
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, id_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    RoundTrip();
  }
  // As wlroots' window manager for XWayland gives the window the focus: it
  // names it the active window, and sway raises it.
  void Focus() {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, activeWindow_, XCB_ATOM_WINDOW, 32, 1, &id_);
    Raise();
  }
  // Whether this window is on top of every other child of the root.
  bool OnTop() {
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    const int count = tree ? xcb_query_tree_children_length(tree) : 0;
    const bool top = count > 0 && xcb_query_tree_children(tree)[count - 1] == id_;
    std::free(tree);
    return top;
  }
  // Whether `window` is stacked above this one.
  bool Below(WId window) {
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
    int mine = -1, theirs = -1;
    for (int i = 0; tree && i < xcb_query_tree_children_length(tree); ++i) {
      const xcb_window_t child = xcb_query_tree_children(tree)[i];
      if (child == id_) mine = i;
      if (child == static_cast<xcb_window_t>(window)) theirs = i;
    }
    std::free(tree);
    return mine >= 0 && theirs > mine;
  }

 private:
  void RoundTrip() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_NONE;
  xcb_window_t id_ = XCB_NONE;
  xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
};

struct KeptOnTop : ::testing::Test {
  QWidget window{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  KeptOnTop() {
    // As in a Wayland session, which the program reaches through XWayland.
    topmost::KeepAboveForTesting(window);
    window.setGeometry(100, 100, 300, 200);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.windowHandle()->isExposed(); }, kWaitLimitMs));
  }
};

TEST_F(KeptOnTop, ComesBackAboveAWindowRaisedOverIt) {
  OtherWindow other({200, 150, 300, 200});
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.Below(window.winId()); }, kWaitLimitMs)) << "not raised above a new window";
  // As a compositor raises the window the user gives the focus to, a few
  // clicks apart.
  for (int time = 0; time < 4; ++time) {
    QTest::qWait(1100);
    other.Raise();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.Below(window.winId()); }, kWaitLimitMs)) << "not raised back, time " << time;
  }
}

// Clicking an X11 window and another in turn, the focus back on it well
// within a second each time: the compositor raised it for the user.
TEST_F(KeptOnTop, ComesBackAboveAWindowTheUserFocusesBriskly) {
  OtherWindow other({200, 150, 300, 200});
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.Below(window.winId()); }, kWaitLimitMs));
  for (int time = 0; time < 6; ++time) {
    // The pace of a hand, not a wait for anything.
    QTest::qWait(300);
    other.Focus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.Below(window.winId()); }, kWaitLimitMs)) << "not raised back, time " << time;
  }
}

TEST_F(KeptOnTop, LeavesAboveItAWindowThatRaisesItselfStraightBack) {
  OtherWindow other({200, 150, 300, 200});
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.Below(window.winId()); }, kWaitLimitMs));
  // Another program that keeps itself on top, on a thread of its own.
  std::atomic<bool> stop{false};
  std::atomic<int> raises{0};
  OtherWindow again({220, 170, 300, 200});
  std::thread fighter([&] {
    while (!stop) {
      if (!again.OnTop()) {
        again.Raise();
        ++raises;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  // Long enough for many rounds of a fight at the fighter's pace.
  QTest::qWait(3000);
  const int fought = raises;
  EXPECT_LE(fought, 5) << "the two windows raised each other over and over";
  // A third window comes over both: the window is raised over it, and not
  // over the one it left above, which raises itself over the third once.
  OtherWindow third({240, 190, 300, 200});
  EXPECT_TRUE(QTest::qWaitFor([&] { return third.Below(window.winId()); }, kWaitLimitMs)) << "not raised over a third";
  QTest::qWait(2000);
  stop = true;
  fighter.join();
  EXPECT_LE(raises.load(), fought + 1) << "the fight began again with the third window";
  // Given the focus by the user, it is no longer left above.
  again.Focus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return again.Below(window.winId()); }, kWaitLimitMs))
      << "not raised over a window left above once the user focused it";
}

}  // namespace
