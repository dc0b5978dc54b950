#pragma once
// The program's connection to the X server, for what Qt does not offer.
// Only for code built with the X libraries (QDV_XCB_SHAPE).

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <string>

// Qt's X11 application: none when the program does not run on X11.
inline QNativeInterface::QX11Application* X11Application() {
  return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}

// None when the program does not run on X11.
inline xcb_connection_t* XConnection() {
  auto* x11 = X11Application();
  return x11 ? x11->connection() : nullptr;
}

// The atom of this name on the connection, made if there is none yet (a
// round trip); XCB_ATOM_NONE when the server gave no answer.
xcb_atom_t InternedAtom(xcb_connection_t* c, const char* name);

// The display and screen that connection went to, as a display name
// (":1", ":1.0"): another connection to the same ones takes it. Empty when the
// program does not run on X11, or its Qt opened the display without Xlib,
// which alone keeps the name.
std::string XDisplayNameOfProgram();

// The screen of that connection the program's windows are on: the one its
// display name names (":1.1" the second), not always the first; and its
// number.
const xcb_screen_t* XScreenOfProgram();
int XScreenNumberOfProgram();

// A connection of its own to that display (for what must be read apart
// from Qt's handling of its events), and the screen its name names. Safe
// off the main thread. The screen is null when the connection failed; the
// caller disconnects it either way.
struct OwnXConnection {
  xcb_connection_t* connection = nullptr;
  const xcb_screen_t* screen = nullptr;
};
OwnXConnection ConnectTo(const std::string& display);
