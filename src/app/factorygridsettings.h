#pragma once
// The factory values that the control window's opening and both resets
// apply, each in its own order.

#include "platform/pixels/picture.h"

#include <cstdint>

namespace FactoryGridSettings {

inline constexpr bool DataXYPoints = false;
inline constexpr double Aspect = 1.61803398874989;
inline constexpr double Varid = 1.61803398874989;
inline constexpr std::int64_t Border = 0;
inline constexpr std::int64_t Brush = 1;
inline constexpr Color GridColor = 0xFF0000;
inline constexpr std::int64_t GridWidth = 324;
inline constexpr std::int64_t GridHeight = 200;
inline constexpr std::int64_t GridXYOrigin = 0;
inline constexpr std::int64_t Orientation = 0;
inline constexpr std::int64_t OverlayHandle = 15;
inline constexpr const char* AspectText = "Variable";
inline constexpr const char* BorderText = "0";
inline constexpr const char* OrientationText = "Landscape";
inline constexpr int Transparency = 100;
inline constexpr double OverlayAlpha = 1.0;

}  // namespace FactoryGridSettings
