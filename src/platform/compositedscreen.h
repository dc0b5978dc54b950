#pragma once
// Waiting for what a window sent to reach the screen. With a compositing
// manager, a window's new pixels show only once the manager has drawn them
// onto the screen, a moment after the window sent them; a read of the
// screen in that moment finds the old ones.

#include <QRegion>
#include <chrono>

namespace compositedscreen {

// Returns once the screen's area (in device pixels) has been drawn anew
// after every request the program sent before this call and the manager
// has then drawn nothing for a moment, or after `most`.
// At once where nothing stands between a window and the screen: no
// compositing manager, or not X11. A compositing manager that draws through
// the graphics card without the X server seeing it lets the time run out.
void WaitUntilDrawn(const QRegion& area, std::chrono::milliseconds most = std::chrono::milliseconds(500));

}  // namespace compositedscreen
