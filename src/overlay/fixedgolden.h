#pragma once
// The golden ratio as the extra lines and the spirals use it: a fixed
// constant, not the grid's ControlModule::Varid.

inline constexpr double kFixedGolden = 1.6180339887;
