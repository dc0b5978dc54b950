#pragma once
// On a Wayland desktop the compositor shows an X11 window that no window
// manager handles above every other window, but XWayland gives the pointer
// to the X11 window on top of the X server's stacking order, and sway puts
// the focused X11 window there: the overlay would show on top while its
// clicks went to the window under it. There the overlay is raised back
// above another program's window that comes over it in the X server's
// stack. Elsewhere the X server's stack is what shows, and the program
// leaves it to the window manager and the other programs: a window manager
// stacks the windows it handles among themselves, below one it does not
// handle mapped after it started (openbox does), but a window mapped later
// by a program that bypasses it, or any window mapped later where none
// runs, goes above the overlay.

class QWidget;

namespace topmost {

// Keeps the window above other programs' windows in the X server's
// stacking order, while it is shown, for as long as it lives: on a Wayland
// desktop. It goes just above the highest of those that came over it. A
// window that comes back over it at once, time after time, is another
// program that keeps itself on top: it is left there, so that the two do
// not raise each other for ever, until the user gives it the focus again or
// a minute has passed. A window the compositor raised as the user gave it
// the focus is never taken for one.
void KeepAbove(QWidget& window);

// The same on any X server: for tests in a plain one.
void KeepAboveForTesting(QWidget& window);

}  // namespace topmost
