#pragma once
// No side of an overlay or of its surfaces is ever larger than this, in
// pixels, whatever an aspect, a border, a drag or a settings file asks for:
// a 16384-pixel square surface is already a gigabyte.

#include <cstdint>

inline constexpr std::int64_t kLargestSide = 16384;
