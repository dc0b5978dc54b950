#pragma once
// The program's own top-level windows as they show on the screen: where,
// and word whenever that may have changed.

#include "platform/windowsystem/windowstack.h"

#include <QRect>
#include <QWindow>
#include <functional>
#include <vector>

class QObject;

namespace programwindows {

// Whether a window is left out (the overlays leave out their own).
using Skip = std::function<bool(const QWindow&)>;

// What shows on the screen of the program's top-level windows but for
// those skip names: their frames (the window and the decorations the
// window manager names around it) less what other programs' windows
// cover, at this moment, also while the window manager drags one. In the
// program's pixels, apart and in bands. Without the X server's view
// (elsewhere than on X11), the frames of those that are visible and
// exposed.
std::vector<QRect> ShownParts(const Skip& skip);

// Calls changed, for as long as receiver lives, once what ShownParts gives
// may have changed.
void Watch(QObject* receiver, Skip skip, std::function<void()> changed);

// Whether windows of other programs are stacked above this one of the
// program's and hide part of it, and which, bottom first, each with the
// window a window manager handles in it: none elsewhere than on X11.
std::vector<windowstack::Above> OthersAbove(const QWindow& window);

// Takes in what the window system did for every request the program sent
// before this call, so that ShownParts answers for the screen as it is now.
void CatchUp();

}  // namespace programwindows
