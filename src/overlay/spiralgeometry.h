#pragma once
// The construction of the eight golden spirals from the grid rectangle: the
// twelve quarter-ellipse arcs of each spiral and the lines of its nested
// rectangles. Kept apart from the drawing so that the overlay and the tests
// that check the arcs join up use the very same figures.

#include <array>
#include <cstdint>

namespace spirals {

// Named by the corner the spiral winds toward and its turning sense, in the
// order the overlay draws them.
enum class Spiral { LLCCW, LLCW, LRCCW, LRCW, ULCCW, ULCW, URCCW, URCW };

inline constexpr std::array<Spiral, 8> kDrawingOrder = {Spiral::LLCCW, Spiral::LLCW,  Spiral::LRCCW, Spiral::LRCW,
                                                        Spiral::ULCCW, Spiral::ULCW, Spiral::URCCW, Spiral::URCW};

// One arc as MyOverlay::SpiralDraw takes it: sweep and start angle in quarter
// turns (+1 or -1, y axis down), the powers of the golden ratio that divide
// the grid's height and width into the radii, and the ellipse's centre.
struct Arc {
  double sweep, start, heightPower, widthPower, cx, cy;
};

// The same arc as the surface draws it: centre, radii in pixels and angles
// in radians.
struct ArcShape {
  double cx, cy, rx, ry, start, sweep;
};

struct Segment {
  double x1, y1, x2, y2;
};

inline constexpr int kArcCount = 12;
inline constexpr int kRectangleLineCount = 8;

// The arcs of a spiral on the grid with origin o (on both axes), width w and
// height h, from its outer end inward.
std::array<Arc, kArcCount> Arcs(Spiral spiral, std::int64_t o, std::int64_t w, std::int64_t h);

// The ellipse arc of one Arc on a grid of width w and height h. Each axis is
// divided on its own, so a grid that is not golden stretches the arcs into
// quarter ellipses that still meet end to end.
ArcShape ShapeOfArc(const Arc& arc, std::int64_t w, std::int64_t h);

// The sides of the first eight squares of the construction: line j passes
// through the centre of arc j.
std::array<Segment, kRectangleLineCount> RectangleLines(Spiral spiral, std::int64_t o, std::int64_t w,
                                                        std::int64_t h);

}  // namespace spirals
