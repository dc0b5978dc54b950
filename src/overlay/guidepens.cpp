#include "overlay/myoverlay.h"

// Every guide shows in the line colour on the picture and opaque black on the
// mask, with the overlay's own pen.
void MyOverlay::SetGuidePens() {
  SetPens(GridColor, RGB(0, 0, 0));
  pg->PenWidth = pg->PenHeight = Brush;
  mg->PenWidth = mg->PenHeight = Brush;
}
