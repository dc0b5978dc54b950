#pragma once
// The screen's top-level windows as the X server stacks and shows them:
// frames under a window manager, other programs' windows among them. Qt
// knows only the program's own windows, and of those only what the window
// manager tells them: openbox tells a window nothing while it drags its
// frame, and nothing at all of the windows that come over it. The view is
// kept from the server's reports on a connection of the program's own, and
// from what it asks of each window as it comes, without waiting for the
// answers: it follows what each top-level window holds, a few windows
// deep, as the window manager changes it. Reading it waits for the server
// only to find the top-level window that holds a window of the program
// while the view does not know that window yet; CatchUp waits for the
// server too.
// serverview/windowlook.h says what each window shows and hides.

#include <QRegion>
#include <QWindow>
#include <functional>
#include <vector>

class QObject;

namespace windowstack {

// Whether the X server's view is followed: on X11.
bool Available();

// Calls changed, for as long as receiver lives, once a top-level window of
// the screen may have been mapped or unmapped, moved, changed size, shape
// or place in the stacking order, or what shows of it may have changed:
// with where on the screen that changed what shows, in device pixels.
void Watch(QObject* receiver, std::function<void(const QRegion& where)> changed);

// Takes in what the X server did for every request the program sent before
// this call, and the answers to what that made the view ask.
void CatchUp();

// What shows on the screen of the windows `shown`, in device pixels: what
// shows of the top-level window that holds each (under a window manager
// the window and the decorations around it; nothing of a frame that shows
// another client there, as when the window is a tab not shown), less what
// the top-level windows stacked above it hide. The top-level windows of
// `shown` and of `ignored` hide nothing; those of `ignored` show nothing
// either.
QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored);

// Where the top-level windows that hold the windows lie, frames and all,
// as far as the view knows now.
QRegion Frames(const std::vector<WId>& windows);

// Another program's top-level window stacked above one of the program's.
struct Above {
  WId top;  // the child of the root
  // The window a window manager handles in it, marked WM_STATE (top itself
  // under a manager that does not frame); 0 when it bypasses the window
  // manager, or until the view knows.
  WId client;
  bool operator==(const Above&) const = default;
};

// The top-level windows stacked above the one that holds `window`, bottom
// first, but for those that show the windows `own`, that hide part of it:
// a frame whose client is marked Iconic hides nothing.
std::vector<Above> OthersAbove(WId window, const std::vector<WId>& own);

}  // namespace windowstack
