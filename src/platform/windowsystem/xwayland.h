#pragma once
// Whether the program's X server is XWayland: a Wayland compositor, not the
// X server, makes the screen, stacks the windows and hands out the pointer.

namespace xwayland {

// Asked of the X server once, whatever the environment says (a plain X
// server started from a Wayland session's terminal inherits its
// WAYLAND_DISPLAY); false elsewhere than on X11.
bool WaylandSession();

}  // namespace xwayland
