#pragma once
// The main screen as the program sees it.

#include <cstdint>

namespace screen {

std::int64_t MainWidth();
std::int64_t MainHeight();
// Device pixels per screen pixel.
double MainScaleFactor();

}  // namespace screen
