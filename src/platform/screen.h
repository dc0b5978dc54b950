#pragma once
// The main screen as the program sees it.

#include <cstdint>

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

}  // namespace screen
