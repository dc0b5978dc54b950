#pragma once
// The selection flags as tests walk through them.

#include "app/controlmodule.h"

#include <array>

namespace guideflags {

namespace CM = ControlModule;

// The fourteen diagonal figures in the order 1, 1F, ... 5F, X, XF, I, IF.
inline const std::array<CM::Integer*, 14> kDiagonals = {
    &CM::DiagCust1, &CM::DiagCust1F, &CM::DiagCust2, &CM::DiagCust2F, &CM::DiagCust3, &CM::DiagCust3F, &CM::DiagCust4,
    &CM::DiagCust4F, &CM::DiagCust5, &CM::DiagCust5F, &CM::DiagCustX, &CM::DiagCustXF, &CM::DiagCustI, &CM::DiagCustIF};

// The diagonals dialog's column states, columns 1 to 5, X, I.
inline const std::array<CM::Integer*, 7> kColumnStates = {&CM::DiagonalState1, &CM::DiagonalState2,
                                                          &CM::DiagonalState3, &CM::DiagonalState4,
                                                          &CM::DiagonalState5, &CM::DiagonalStateX,
                                                          &CM::DiagonalStateI};

// The eight spirals in the argument order ULCW, ULCCW, URCW, URCCW, LRCW,
// LRCCW, LLCW, LLCCW.
inline const std::array<CM::Integer*, 8> kSpirals = {&CM::SpiralCustULCW, &CM::SpiralCustULCCW, &CM::SpiralCustURCW,
                                                     &CM::SpiralCustURCCW, &CM::SpiralCustLRCW, &CM::SpiralCustLRCCW,
                                                     &CM::SpiralCustLLCW, &CM::SpiralCustLLCCW};

}  // namespace guideflags
