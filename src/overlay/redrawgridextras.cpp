#include "app/controlmodule.h"
#include "overlay/fixedgolden.h"
#include "overlay/labelformat.h"
#include "overlay/myoverlay.h"
#include "platform/numbers/numbers.h"

#include <cmath>

namespace CM = ControlModule;
using numbers::Round;
using overlaylabels::Fmt;

namespace {

// How a far side turns its part of the grid size into a distance from the
// near edge. The two far sides of golden mode round differently, and the
// labels show it.
enum class Reach {
  Near,                // Round(part)
  FarRoundedWhole,     // Round(size - part)
  FarLessRoundedPart,  // size - Round(part)
};

struct Side {
  const CM::Integer* flag;
  bool vertical;
  Reach golden;
  Reach centre;
};

// In the order the sides are drawn.
constexpr Side kSides[] = {
    {&CM::GridCustomLeft, true, Reach::Near, Reach::Near},
    {&CM::GridCustomRight, true, Reach::FarRoundedWhole, Reach::FarLessRoundedPart},
    {&CM::GridCustomTop, false, Reach::Near, Reach::Near},
    {&CM::GridCustomBottom, false, Reach::FarLessRoundedPart, Reach::FarLessRoundedPart},
};

CM::Integer Distance(Reach reach, CM::Integer size, double part) {
  switch (reach) {
    case Reach::Near:
      return Round(part);
    case Reach::FarRoundedWhole:
      return Round(size - part);
    case Reach::FarLessRoundedPart:
      return size - Round(part);
  }
  return 0;
}

}  // namespace

void MyOverlay::RedrawGridExtras() {
  if (!pg || !mg) return;
  const bool centre = CM::GridCustomCenter == 1;
  if (!centre && CM::GridCustomCenter != 0) return;
  const Integer o = CM::GridXYOrigin;
  const Integer w = CM::GridWidth;
  const Integer h = CM::GridHeight;
  const double ds = CM::DataScaling;
  const Integer n = CM::LineCount;

  // Drawn with the pens the grid lines left on both surfaces.
  for (const Side& side : kSides) {
    if (*side.flag <= 0 || n <= 1) continue;
    const Integer size = side.vertical ? w : h;
    for (Integer k = 2; k <= n; ++k) {
      // Golden mode divides what is left toward the edge again; centre mode
      // divides the half from the centre.
      const double part = centre ? size / std::pow(kFixedGolden, static_cast<double>(k - 1)) / 2
                                 : size / std::pow(kFixedGolden, static_cast<double>(k + 1));
      const Integer v = Distance(centre ? side.centre : side.golden, size, part);
      const Integer at = o - 1 + v;
      if (side.vertical)
        DrawLineBoth(at, o - 1, at, o + h - 1);
      else
        DrawLineBoth(o - 1, at, o + w - 1, at);
      if (!CM::DataXYPoints) continue;

      SetTextSizeBoth(10);
      const QString text = Fmt(Round(v * ds));
      CM::GridPointWidth = LabelWidth(text);
      if (side.vertical) {
        // Starts at its line, unlike a grid line's label, which ends there.
        CM::GridPointX = text;
        DrawStringBoth(text, at, o - 2);
      } else {
        // Ends 3 pixels left of the grid, one pixel above its line; a wide
        // label runs off the overlay's edge.
        CM::GridPointY = text;
        DrawStringBoth(text, o - 3 - CM::GridPointWidth, at - 1);
      }
    }
  }
}
