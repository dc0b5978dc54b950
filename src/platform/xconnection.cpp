/*
 * Opens a second XCB connection to the display and screen that Qt's own connection uses, naming it
 * as Qt's Xlib display was opened, and records that screen's root window.
 */
#ifdef QDV_XCB_SHAPE
#include "platform/xconnection.h"

#include <X11/Xlib.h>

OwnXConnection ConnectToProgramDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return {};
  // The name the program's own connection was opened with.
  const char* name = x11->display() ? DisplayString(x11->display()) : nullptr;
  int screen = 0;
  OwnXConnection own{xcb_connect(name, &screen), XCB_NONE};
  if (xcb_connection_has_error(own.connection)) return own;
  auto roots = xcb_setup_roots_iterator(xcb_get_setup(own.connection));
  // Walks the setup's screens up to the index xcb_connect reported; if no screen has that index,
  // root stays XCB_NONE.
  for (int i = 0; roots.rem; xcb_screen_next(&roots), ++i)
    if (i == screen) own.root = roots.data->root;
  return own;
}
#endif
