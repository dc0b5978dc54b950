#pragma once
// The program's connection to the X server, for what Qt does not offer.
// Only for code built with the X libraries (QDV_XCB_SHAPE).

#include <QGuiApplication>
#include <xcb/xcb.h>

// None when the program does not run on X11.
inline xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// A connection of its own to the X server and screen the program shows on,
// for what must be read apart from Qt's handling of its events; whatever
// $DISPLAY now names does not count. Null, or a connection in error (the
// caller disconnects it either way), when there is none.
struct OwnXConnection {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = XCB_NONE;
};
OwnXConnection ConnectToProgramDisplay();
