#include "platform/windowsystem/xconnection.h"

#ifdef QDV_XCB_SHAPE
// After every Qt header: Xlib's macros (None, Bool, Status) would clash with them.
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

xcb_atom_t InternedAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

namespace {

// Qt opens the display through Xlib, which keeps its name and screen; none
// when Qt opened it without Xlib.
Display* XlibDisplay() {
  auto* x11 = X11Application();
  return x11 ? x11->display() : nullptr;
}

const xcb_screen_t* NthScreen(xcb_connection_t* c, int number) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (; number > 0 && screens.rem > 1; --number) xcb_screen_next(&screens);
  return screens.data;
}

}  // namespace

// The name given on the command line (-display), else $DISPLAY at the
// program's start, whatever $DISPLAY says now.
std::string XDisplayNameOfProgram() {
  Display* display = XlibDisplay();
  return display ? std::string(DisplayString(display)) : std::string();
}

int XScreenNumberOfProgram() {
  Display* display = XlibDisplay();
  return display ? DefaultScreen(display) : 0;
}

const xcb_screen_t* XScreenOfProgram() {
  xcb_connection_t* c = XConnection();
  return c ? NthScreen(c, XScreenNumberOfProgram()) : nullptr;
}

OwnXConnection ConnectTo(const std::string& display) {
  int number = 0;
  OwnXConnection own{xcb_connect(display.c_str(), &number)};
  if (xcb_connection_has_error(own.connection)) return own;
  own.screen = NthScreen(own.connection, number);
  return own;
}
#endif
