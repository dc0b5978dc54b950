#pragma once
// How large the overlay and its surfaces may grow, in pixels.

#include <cstdint>

// No surface side is ever larger than this, whatever the desktop: a square
// 32-bit surface of this side is already a gigabyte.
inline constexpr std::int64_t kLargestSide = 16384;

// The largest side of the overlay: twice the larger side of the whole
// desktop, enough to cover it from anywhere a drag can leave the overlay,
// and never more than kLargestSide. Read afresh each time, as screens come
// and go; without a screen it is kLargestSide.
std::int64_t LargestSide();

// The overlay's sides held within 1 and LargestSide().
std::int64_t OverlaySide(std::int64_t side);
