/*
 * Caps overlay sides from the desktop's current size, asked anew at each call.
 */
#include "platform/screens/largestside.h"

#include "platform/screens/screen.h"

#include <algorithm>

std::int64_t LargestSide() {
  const std::int64_t desktop = screen::DesktopLargerSide();
  // A desktop of 2560 gives 5120; one of 9000 gives 16384.
  return desktop > 0 ? std::min(2 * desktop, kLargestSide) : kLargestSide;
}

std::int64_t OverlaySide(std::int64_t side) { return std::clamp<std::int64_t>(side, 1, LargestSide()); }
