#pragma once
// The main screen and the whole desktop as the program sees them.

#include <QRegion>
#include <cstdint>
#include <functional>

class QObject;

// A window's top-left corner on the screen.
struct ScreenPlace {
  std::int64_t left = 0;
  std::int64_t top = 0;
  bool operator==(const ScreenPlace&) const = default;
};

namespace screen {

std::int64_t MainWidth();
std::int64_t MainHeight();
// Device pixels per screen pixel.
double MainScaleFactor();
// The main screen's width in device pixels: the pixels a capture counts and
// the monitor's own resolution.
std::int64_t MainDeviceWidth();

// A region in screen pixels as device pixels at ratio, and back: each
// rectangle grown to the whole pixels it touches.
QRegion ToDevicePixels(const QRegion& region, double ratio);
QRegion FromDevicePixels(const QRegion& region, double ratio);

// The larger side of the rectangle that holds every screen of the desktop,
// in screen pixels; 0 while there is no screen.
std::int64_t DesktopLargerSide();

// Calls changed, for as long as receiver lives, at each signal of a change
// of the screens themselves: one added or removed, or its place or size
// changed (as a larger scale makes it smaller). The work area a panel or
// dock leaves is no change of the screens. One change may come as several
// signals.
void WatchDesktop(QObject* receiver, const std::function<void()>& changed);

}  // namespace screen
