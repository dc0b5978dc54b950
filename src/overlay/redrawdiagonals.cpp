#include "app/controlmodule.h"
#include "overlay/myoverlay.h"
#include "platform/numbers/numbers.h"

namespace CM = ControlModule;
using numbers::Trunc;

namespace {

// The points the figures join: the grid's edges, its golden-section cuts
// and its centre lines.
enum Coord { kLeft, kTop, kRight, kBottom, kF, kG, kL, kM, kCX, kCY, kCoordCount };

struct Segment {
  Coord x1, y1, x2, y2;
};

struct Figure {
  const CM::Integer* flag;
  int lineCount;
  Segment lines[4];
};

// In drawing order; each F figure is its plain twin mirrored (3F and 4F top
// to bottom, the others left to right), but IF: the horizontal centre line,
// where I is the vertical one.
constexpr Figure kFigures[] = {
    {&CM::DiagCust1, 2, {{kLeft, kTop, kRight, kG}, {kRight, kBottom, kLeft, kF}}},
    {&CM::DiagCust1F, 2, {{kRight, kTop, kLeft, kG}, {kLeft, kBottom, kRight, kF}}},
    {&CM::DiagCust2, 2, {{kLeft, kTop, kRight, kF}, {kRight, kBottom, kLeft, kG}}},
    {&CM::DiagCust2F, 2, {{kRight, kTop, kLeft, kF}, {kLeft, kBottom, kRight, kG}}},
    {&CM::DiagCust3, 2, {{kLeft, kTop, kL, kBottom}, {kM, kTop, kRight, kBottom}}},
    {&CM::DiagCust3F, 2, {{kLeft, kBottom, kL, kTop}, {kM, kBottom, kRight, kTop}}},
    {&CM::DiagCust4, 2, {{kLeft, kTop, kM, kBottom}, {kL, kTop, kRight, kBottom}}},
    {&CM::DiagCust4F, 2, {{kLeft, kBottom, kM, kTop}, {kL, kBottom, kRight, kTop}}},
    {&CM::DiagCust5, 4,
     {{kM, kTop, kRight, kG}, {kRight, kG, kL, kBottom}, {kL, kBottom, kLeft, kF}, {kLeft, kF, kM, kTop}}},
    {&CM::DiagCust5F, 4,
     {{kL, kTop, kRight, kF}, {kRight, kF, kM, kBottom}, {kM, kBottom, kLeft, kG}, {kLeft, kG, kL, kTop}}},
    {&CM::DiagCustX, 1, {{kLeft, kTop, kRight, kBottom}}},
    {&CM::DiagCustXF, 1, {{kLeft, kBottom, kRight, kTop}}},
    {&CM::DiagCustI, 1, {{kCX, kTop, kCX, kBottom}}},
    {&CM::DiagCustIF, 1, {{kLeft, kCY, kRight, kCY}}},
};

}  // namespace

void MyOverlay::RedrawDiagonals() {
  if (!pg || !mg) return;
  const Integer o = CM::GridXYOrigin;
  const Integer w = CM::GridWidth;
  const Integer h = CM::GridHeight;
  // The figures cut the grid where its golden lines do, by the same ratio.
  const double a = 1 / CM::Varid;

  SetGuidePens();

  // The cut points truncate toward zero: on a grid one pixel high at the
  // overlay's edge they stay on row 0 instead of leaving the picture.
  Integer at[kCoordCount];
  at[kLeft] = o;
  at[kTop] = o;
  at[kRight] = o + w - 1;
  at[kBottom] = o + h - 1;
  at[kF] = Trunc(o + h * a - 1);
  at[kG] = Trunc(o + h * (1 - a) - 1);
  at[kL] = Trunc(o + w * a - 1);
  at[kM] = Trunc(o + w * (1 - a) - 1);
  at[kCX] = Trunc(o + w * 0.5 - 1);
  at[kCY] = Trunc(o + h * 0.5 - 1);

  for (const Figure& figure : kFigures) {
    if (*figure.flag != 1) continue;
    for (int i = 0; i < figure.lineCount; ++i) {
      const Segment& s = figure.lines[i];
      DrawLineBoth(at[s.x1], at[s.y1], at[s.x2], at[s.y2]);
    }
  }
}
