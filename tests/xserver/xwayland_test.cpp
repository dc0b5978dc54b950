// A plain X server is no Wayland session, whatever the environment says (it
// may have been started from a Wayland session's terminal): the window kept
// on top leaves the X server's stack as it is there.

#include "platform/windowsystem/programwindows.h"
#include "platform/windowsystem/topmost.h"
#include "platform/windowsystem/xwayland.h"
#include "support/scopedenvironment.h"
#include "support/waiting.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

// Whether the top-most child of the root is `window`, asked on a connection
// of the test's own.
bool OnTop(xcb_connection_t* c, xcb_window_t window) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  const int count = tree ? xcb_query_tree_children_length(tree) : 0;
  const bool top = count > 0 && xcb_query_tree_children(tree)[count - 1] == window;
  std::free(tree);
  return top;
}

TEST(PlainXServer, IsNoWaylandSessionAndTheWindowKeptOnTopLeavesTheStackAlone) {
  const ScopedEnvironment wayland{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}};
  EXPECT_FALSE(xwayland::WaylandSession());

  QWidget window{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  topmost::KeepAbove(window);
  window.setGeometry(100, 100, 300, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->isExposed(); }, kWaitLimitMs));

  // Another program's window mapped over it.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t other = xcb_generate_id(c);
  const std::uint32_t overrideRedirect = 1;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, other, screen->root, 200, 150, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
  xcb_map_window(c, other);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  // The program takes in the map and does what it does about it, and the
  // server has done that before the stack is read.
  programwindows::CatchUp();
  QCoreApplication::processEvents();
  programwindows::CatchUp();
  EXPECT_TRUE(OnTop(c, other)) << "the window kept on top was raised over another on a plain X server";
  xcb_disconnect(c);
}

}  // namespace
