#include "app/controlmodule.h"
#include "overlay/myoverlay.h"
#include "overlay/spiralgeometry.h"
#include "platform/pixels/arcraster.h"
#include "platform/numbers/numbers.h"

namespace CM = ControlModule;
using spirals::Spiral;

namespace {

struct Selection {
  Spiral spiral;
  const CM::Integer* flag;
};

// In drawing order.
constexpr Selection kSelections[] = {
    {Spiral::LLCCW, &CM::SpiralCustLLCCW}, {Spiral::LLCW, &CM::SpiralCustLLCW}, {Spiral::LRCCW, &CM::SpiralCustLRCCW},
    {Spiral::LRCW, &CM::SpiralCustLRCW},   {Spiral::ULCCW, &CM::SpiralCustULCCW}, {Spiral::ULCW, &CM::SpiralCustULCW},
    {Spiral::URCCW, &CM::SpiralCustURCCW}, {Spiral::URCW, &CM::SpiralCustURCW},
};

// Runs draw(spiral) for every selected spiral, in drawing order.
template <class Draw>
void ForEachSelectedSpiral(Draw draw) {
  for (const Selection& s : kSelections)
    if (*s.flag == 1) draw(s.spiral);
}

// Where the focal markers stand, as fractions of the grid from its origin.
constexpr double kFocalNear = 0.27708764;
constexpr double kFocalFar = 0.72291236;

}  // namespace

void MyOverlay::RedrawSpirals() {
  if (!pg || !mg) return;
  const Integer o = CM::GridXYOrigin;
  const Integer w = CM::GridWidth;
  const Integer h = CM::GridHeight;
  // The arcs bring their own colours; these pens are for the steps after.
  SetGuidePens();
  std::vector<spirals::Arc> arcs;
  ForEachSelectedSpiral([&](Spiral spiral) {
    const auto ofSpiral = spirals::Arcs(spiral, o, w, h);
    arcs.insert(arcs.end(), ofSpiral.begin(), ofSpiral.end());
  });
  // Their pixels worked out at once, on every core, before each is drawn in turn.
  std::vector<ArcInputs> inputs;
  for (const spirals::Arc& arc : arcs) {
    const spirals::ArcShape shape = spirals::ShapeOfArc(arc, w, h);
    inputs.push_back({shape.cx, shape.cy, shape.rx, shape.ry, shape.start, shape.sweep});
  }
  PrepareArcPixels(inputs);
  for (const spirals::Arc& arc : arcs) SpiralDraw(arc.sweep, arc.start, arc.heightPower, arc.widthPower, arc.cx, arc.cy);
}

void MyOverlay::SpiralDraw(double sweepQuarters, double startQuarters, double heightPower, double widthPower,
                           double cx, double cy) {
  if (!pg || !mg) return;
  const spirals::ArcShape shape = spirals::ShapeOfArc(
      {sweepQuarters, startQuarters, heightPower, widthPower, cx, cy}, CM::GridWidth, CM::GridHeight);

  // An arc is a shape with its own border colour and width: the surfaces'
  // pens are left as they were.
  const std::vector<QPoint> pixels = ArcPixels(shape.cx, shape.cy, shape.rx, shape.ry, shape.start, shape.sweep);
  const auto drawOn = [&](Graphics& g, Color border) {
    const Color colour = g.ForeColor;
    const Integer penWidth = g.PenWidth;
    const Integer penHeight = g.PenHeight;
    g.ForeColor = border;
    g.PenWidth = g.PenHeight = Brush;
    g.DrawPixels(pixels);
    g.ForeColor = colour;
    g.PenWidth = penWidth;
    g.PenHeight = penHeight;
  };
  drawOn(*pg, GridColor);
  drawOn(*mg, RGB(0, 0, 0));
}

void MyOverlay::RedrawSpiralLines() {
  if (!pg || !mg) return;
  const Integer o = CM::GridXYOrigin;
  const Integer w = CM::GridWidth;
  const Integer h = CM::GridHeight;
  SetGuidePens();
  ForEachSelectedSpiral([&](Spiral spiral) {
    for (const spirals::Segment& l : spirals::RectangleLines(spiral, o, w, h)) SpiralLinesDraw(l.x1, l.y1, l.x2, l.y2);
  });
}

void MyOverlay::SpiralLinesDraw(double x1, double y1, double x2, double y2) {
  if (!pg || !mg) return;
  // The construction's coordinates are whole pixels.
  DrawLineBoth(numbers::Trunc(x1), numbers::Trunc(y1), numbers::Trunc(x2), numbers::Trunc(y2));
}

void MyOverlay::SpiralFocalDraw() {
  if (!pg || !mg) return;
  const Integer o = CM::GridXYOrigin;
  const Integer w = CM::GridWidth;
  const Integer h = CM::GridHeight;
  // Counted from the pixel before the grid, as the grid lines are.
  const Integer xs[] = {numbers::Round(o + w * kFocalNear - 1), numbers::Round(o + w * kFocalFar - 1)};
  const Integer ys[] = {numbers::Round(o + h * kFocalNear - 1), numbers::Round(o + h * kFocalFar - 1)};
  // No pens of its own: the markers take what the steps before left, and
  // they show whichever spirals are selected, also when none is.
  for (const Integer y : ys) {
    for (const Integer x : xs) {
      DrawLineBoth(x, y - 2, x, y + 2);
      DrawLineBoth(x - 2, y, x + 2, y);
    }
  }
}
