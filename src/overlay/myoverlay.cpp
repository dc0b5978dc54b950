/*
 * Repaints the overlay's picture and mask from ControlModule settings and supplies the paired
 * drawing helpers that the other overlay files use. Redraw binds the two surfaces to pg and mg and
 * records their size as the overlay's. It then paints the clear, the frame, the grid edges, the
 * lines, the extras, the diagonals and the chosen spirals in that order, each later layer over the
 * earlier ones. Every guide goes onto both surfaces.
 */
#include "overlay/myoverlay.h"

#include "app/controlmodule.h"
#include "platform/numbers/numbers.h"

namespace CM = ControlModule;

void MyOverlay::Redraw() {
  // Without both surfaces nothing is drawn, and pg and mg keep what they held.
  if (!Pict() || !Mask()) return;
  pg = &Pict()->Surface();
  mg = &Mask()->Surface();
  CM::OverlayWidth = mg->Width();
  CM::OverlayHeight = mg->Height();
  RedrawClear();
  RedrawAppBorder();
  RedrawGridBorder();
  RedrawGrid();
  RedrawGridExtras();
  RedrawDiagonals();
  if (CM::SpiralCustomArcs) RedrawSpirals();
  if (CM::SpiralCustomRect) RedrawSpiralLines();
  if (CM::SpiralCustomFocal) SpiralFocalDraw();
  Update();
}

void MyOverlay::SetGridColor(Color c) {
  GridColor = c;
  Redraw();
  Update();
}

// The picture in the line colour and the mask white, where anything of it
// can remain: RedrawAppBorder's background covers all but row 0 and column 0,
// so clearing those is all a screen-sized redraw needs to pay for.
void MyOverlay::RedrawClear() {
  mg->ForeColor = 0xFFFFFF;
  pg->ForeColor = GridColor;
  for (Graphics* g : {pg, mg}) {
    g->FillRect(0, 0, g->Width(), 1);
    g->FillRect(0, 0, 1, g->Height());
  }
}

void MyOverlay::RedrawAppBorder() {
  const Integer ow = CM::OverlayWidth;
  const Integer oh = CM::OverlayHeight;
  // These are reset on each call, so leaving data mode restores 25 and 12 for the hit tests.
  HandleTop = 25;
  HandleSide = 12;

  SetPens(CM::GridColorBG, CM::GridColorBG);
  FillBoth(1, 1, ow - 1, oh - 1);

  // A locked grid keeps its frame invisible and lets clicks through it.
  if (CM::GridLockStatus)
    SetPens(0x000000, 0xFFFFFF);
  else
    SetPens(CM::GridColorHandle, CM::GridColorHandle);

  // Data mode needs DataXYPoints and a border of exactly 28. The bands then grow to 53 and 40, a
  // border-sized square is filled at the top left, and no outline is drawn.
  const bool dataMode = CM::DataXYPoints && CM::Border == 28;
  if (dataMode) {
    HandleTop = 53;
    HandleSide = 40;
  }
  const Integer ht = HandleTop;
  const Integer hs = HandleSide;
  // Widths and heights run past the picture on purpose; the fill clips them.
  const Integer bands[][4] = {{1, 1, ow, ht}, {1, oh - hs, ow, oh}, {1, 1, hs, oh - hs}, {ow - hs, 1, ow, oh - hs}};
  for (Graphics* g : {pg, mg})
    for (const auto& r : bands) g->FillRect(r[0], r[1], r[2], r[3]);
  if (dataMode) {
    const Integer b = CM::Border;
    for (Graphics* g : {pg, mg}) g->FillRect(1, 1, b, b);
    return;
  }

  // The outline runs on the outermost pixels: in the line colour on the picture and in grey on the
  // mask.
  const Integer outline[][4] = {{0, 0, ow - 1, 0}, {0, oh - 1, ow - 1, oh - 1}, {0, 0, 0, oh - 1}, {ow - 1, 0, ow - 1, oh - 1}};
  pg->PenWidth = pg->PenHeight = 1;
  pg->ForeColor = GridColor;
  for (const auto& l : outline) pg->DrawLine(l[0], l[1], l[2], l[3]);
  mg->PenWidth = mg->PenHeight = 1;
  mg->ForeColor = RGB(180, 180, 180);
  for (const auto& l : outline) mg->DrawLine(l[0], l[1], l[2], l[3]);
}

void MyOverlay::RedrawGridBorder() {
  const Integer o = CM::GridXYOrigin;
  x1 = o;
  // The ends are inclusive: a GridWidth of 200 at origin 28 gives x1 28 and x2 227; the hit tests
  // read x2 and y2.
  x2 = o + CM::GridWidth - 1;
  y1 = o;
  y2 = o + CM::GridHeight - 1;
  const Integer edges[][4] = {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}};
  SetGuidePens();
  for (const auto& l : edges) pg->DrawLine(l[0], l[1], l[2], l[3]);
  for (const auto& l : edges) mg->DrawLine(l[0], l[1], l[2], l[3]);
}

void MyOverlay::SetPens(Color picture, Color mask) {
  pg->ForeColor = picture;
  mg->ForeColor = mask;
}

void MyOverlay::DrawLineBoth(Integer ax, Integer ay, Integer bx, Integer by) {
  pg->DrawLine(ax, ay, bx, by);
  mg->DrawLine(ax, ay, bx, by);
}

void MyOverlay::FillBoth(Integer x, Integer y, Integer w, Integer h) {
  pg->FillRect(x, y, w, h);
  mg->FillRect(x, y, w, h);
}

void MyOverlay::SetTextSizeBoth(double size) {
  pg->TextSize = size;
  mg->TextSize = size;
}

void MyOverlay::DrawStringBoth(const QString& text, double x, double y) {
  pg->DrawString(text, x, y);
  mg->DrawString(text, x, y);
}

MyOverlay::Integer MyOverlay::LabelWidth(const QString& text) const {
  return numbers::Trunc(pg->StringWidth(text));
}
