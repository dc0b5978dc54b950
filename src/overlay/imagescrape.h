#pragma once
// Where the screen is read for the overlay's image output.

#include <cstdint>

struct ImageRect {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t w = 0;
  std::int64_t h = 0;
  bool operator==(const ImageRect&) const = default;
};

// The overlay's screen rectangle in the capture's device pixels: every edge
// times the screen's scale factor, then times the user's screen scaling,
// rounded half away from zero.
ImageRect ScaledImageRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                          double scaleFactor, double screenScaling);
