#pragma once
// Waiting for what a window sent to reach the screen. With a compositing
// manager, a window's new pixels show only once the manager has drawn them
// onto the screen, a moment after the window sent them; a read of the
// screen in that moment finds the old ones.

#include <QRegion>
#include <chrono>

namespace compositedscreen {

// How long the manager must have drawn nothing in the area for the wait to
// end: a drawing it began before the window's pixels reached the X server
// may end after them with the old ones, and the manager then draws again.
inline constexpr std::chrono::milliseconds kQuietPeriod{50};

// Returns once the screen's area (in device pixels) has been drawn anew
// after every request the program sent before this call and the manager
// has then drawn nothing in it for the quiet period, or after `most`: the
// whole wait, its exchanges with the X server included, however busy the
// server. What the manager draws elsewhere on the screen does not count.
// At once where nothing stands between a window and the screen: no
// compositing manager, or not X11. A compositing manager that draws through
// the graphics card without the X server seeing it lets the time run out.
void WaitUntilDrawn(const QRegion& area, std::chrono::milliseconds most = std::chrono::milliseconds(500));

}  // namespace compositedscreen
