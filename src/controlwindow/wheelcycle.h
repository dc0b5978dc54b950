#pragma once
// The wheel positions of the control window's buttons: one step per wheel
// event, toward the user (deltaY > 0) forward, away from the user back.

#include <cstdint>

// Forward from `last` (or beyond it) goes to `first`, back from `first` (or
// below it) goes to `last`; a zero delta keeps the position.
inline std::int64_t WheelCycle(std::int64_t position, int deltaY, std::int64_t first, std::int64_t last) {
  if (deltaY > 0) return position >= last ? first : position + 1;
  if (deltaY < 0) return position <= first ? last : position - 1;
  return position;
}
