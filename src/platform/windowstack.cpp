#include "platform/windowstack.h"

#include <QWidget>

#ifdef QDV_XCB_SHAPE
#include "platform/xconnection.h"

#include <cstdlib>
#endif

namespace windowstack {

#ifdef QDV_XCB_SHAPE

namespace {

// The window's ancestor that is a child of the root window: what the X
// server stacks among the others.
xcb_window_t TopLevel(xcb_connection_t* c, xcb_window_t window) {
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree) return window;
    const bool top = tree->parent == tree->root || tree->parent == XCB_NONE;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) return window;
    window = parent;
  }
}

}  // namespace

void PlaceJustBelow(QWidget& window, QWidget& above) {
  xcb_connection_t* c = XConnection();
  if (!c) return;
  const std::uint32_t values[] = {TopLevel(c, static_cast<xcb_window_t>(above.winId())), XCB_STACK_MODE_BELOW};
  xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()),
                       XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
  xcb_flush(c);
}

#else

void PlaceJustBelow(QWidget&, QWidget&) {}

#endif

}  // namespace windowstack
