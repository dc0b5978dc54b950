#pragma once
// The overlay is above every window a window manager handles. Managers
// differ in how they stack the windows they handle against one that they do
// not: openbox keeps them below it, marco raises every new frame over it,
// fluxbox stacks all its frames over it once it restarts, and on a Wayland
// desktop sway puts the X11 window the user focuses on top of the X server's
// stack, where XWayland gives it the pointer while the compositor still shows
// the overlay above it. So the overlay is raised back above a managed window
// that comes over it. Windows that bypass the window manager (menus,
// tooltips, notifications) are left where their programs put them: one
// mapped after the overlay stays above it.

#include <QtGlobal>

#include <functional>

class QWidget;

namespace topmost {

// Milliseconds on a steady clock.
using Clock = std::function<qint64()>;

// Keeps the window above other programs' managed windows in the X server's
// stacking order, while it is shown, for as long as it lives: on X11. It
// goes just above the highest of those that came over it. A window that
// comes back over it at once, time after time, is another program that
// keeps itself on top: it is left there, so that the two do not raise each
// other for ever, until the user gives it the focus again or a minute has
// passed. A window the window manager raised as the user gave it the focus
// is never taken for one.
void KeepAbove(QWidget& window);

// The same, on a clock the test moves on.
void KeepAboveForTesting(QWidget& window, Clock clock);

}  // namespace topmost
