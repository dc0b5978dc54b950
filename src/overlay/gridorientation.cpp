/*
 * Swaps the grid's sides when they contradict the orientation, then always rebuilds the overlay.
 */
#include "overlay/gridorientation.h"

#include "app/controlmodule.h"
#include "overlay/myoverlay.h"

namespace CM = ControlModule;

void TurnGridToOrientation() {
  MyOverlay& o = *CM::o;
  auto turn = [&o] {
    const MyOverlay::Integer w = CM::GridWidth;
    const MyOverlay::Integer h = CM::GridHeight;
    CM::GridWidth = h;
    CM::GridHeight = w;
    // A 300 by 200 grid becomes 200 by 300: ResizeGrid(-100, 100).
    o.ResizeGrid(h - w, w - h);
  };
  if (CM::Orientation == 0 && CM::GridWidth < CM::GridHeight) turn();
  if (CM::Orientation == 1 && CM::GridHeight < CM::GridWidth) turn();
  o.ResizeGrid(0, 0);
}
