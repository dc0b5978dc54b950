#pragma once
// The window that the window manager names the active one, each time it
// names one. A Wayland compositor's window manager for XWayland (wlroots')
// names the X11 window it gives the focus to, and none when it gives the
// focus to a native Wayland window.

#include <QWindow>
#include <functional>

class QObject;

namespace activewindow {

// Calls activated with the window each time the window manager names the
// active one (_NET_ACTIVE_WINDOW on the root window; 0 for none), also when
// it names the same one again, for as long as receiver lives: on X11.
void Watch(QObject* receiver, std::function<void(WId)> activated);

}  // namespace activewindow
