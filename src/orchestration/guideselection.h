#pragma once
// Guide selection: each routine writes the drawing flags of a choice of
// guides and sets the selection dialogs' check boxes to match, where those
// dialogs exist.

#include "app/controlmodule.h"

namespace ControlModule {

// The five grid boxes from the grid flags; a centre flag other than 1 becomes
// 0. No redraw: the callers redraw.
void CustomGridCheckBoxUpdate();
// Clears the fourteen diagonal flags, their boxes and the diagonals dialog's
// column states, then redraws.
void DiagonalsReset();
// Clears as DiagonalsReset does, then turns on the figure of DiagonalState
// (DiagonalPresetTable) without redrawing it.
void DiagonalsSelect();
// Sets the eight spiral flags and boxes, then redraws.
void SpiralSelect(const SpiralArguments& arguments);
// Clears the eight spirals; arcs on, rectangles and focal points off; redraws.
void SpiralReset();

}  // namespace ControlModule
