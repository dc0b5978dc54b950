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
