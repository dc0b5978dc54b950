#pragma once
// Where a window stands among the others on the screen, for a window that no
// window manager stacks (the overlays bypass it).

class QWidget;

namespace windowstack {

// Puts window directly below above's top-level window: its window manager's
// frame, where it has one. Does nothing off X11, where no window of ours
// bypasses the window manager.
void PlaceJustBelow(QWidget& window, QWidget& above);

}  // namespace windowstack
