#pragma once
// The main screen as the program sees it.

#include <cstdint>

namespace screen {

std::int64_t MainWidth();
std::int64_t MainHeight();
// Device pixels per screen pixel.
double MainScaleFactor();
// The main screen's width in device pixels, the pixels a capture counts and
// a monitor's specifications give.
std::int64_t MainDeviceWidth();

}  // namespace screen
