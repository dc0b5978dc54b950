#include "overlay/spiralgeometry.h"

#include "overlay/fixedgolden.h"
#include "platform/numbers/numbers.h"

#include <cmath>

namespace spirals {

namespace {

// Where the nested squares cut the grid, as fractions of its size counted
// from the origin: kNear for a spiral at the left or top, kFar for one at the
// right or bottom. Written out as the program always had them: the
// complements keep their own rounding rather than being computed.
constexpr double kNear[] = {0, 0.381966, 0.236068, 0.2917961, 0.2705098, 0.2786405, 0.2755348};
constexpr double kFar[] = {0, 0.618034, 0.763932, 0.7082039, 0.7294902, 0.7213595, 0.7244652};

enum class Quarter { UpperRight, LowerRight, LowerLeft, UpperLeft };

// Which way a quarter runs: (sweep, start) in quarter turns.
constexpr double kSweep[] = {+1, -1, +1, -1};
constexpr double kStart[] = {-1, +1, +1, -1};

struct Shape {
  bool right;  // winds toward a right corner
  bool lower;  // winds toward a lower corner
  // Group A moves each next centre along x first, group B along y first.
  bool groupA;
  Quarter quarters[4];  // of arcs i with i mod 4 = 0, 1, 2, 3
};

using Q = Quarter;
// Indexed by Spiral.
constexpr Shape kShapes[] = {
    {false, true, true, {Q::UpperRight, Q::LowerRight, Q::LowerLeft, Q::UpperLeft}},   // LLCCW
    {false, true, false, {Q::UpperRight, Q::UpperLeft, Q::LowerLeft, Q::LowerRight}},  // LLCW
    {true, true, false, {Q::UpperLeft, Q::UpperRight, Q::LowerRight, Q::LowerLeft}},   // LRCCW
    {true, true, true, {Q::UpperLeft, Q::LowerLeft, Q::LowerRight, Q::UpperRight}},    // LRCW
    {false, false, false, {Q::LowerRight, Q::LowerLeft, Q::UpperLeft, Q::UpperRight}}, // ULCCW
    {false, false, true, {Q::LowerRight, Q::UpperRight, Q::UpperLeft, Q::LowerLeft}},  // ULCW
    {true, false, true, {Q::LowerLeft, Q::UpperLeft, Q::UpperRight, Q::LowerRight}},   // URCCW
    {true, false, false, {Q::LowerLeft, Q::LowerRight, Q::UpperRight, Q::UpperLeft}},  // URCW
};

const Shape& ShapeOfSpiral(Spiral spiral) { return kShapes[static_cast<int>(spiral)]; }

// Section coordinates 1 to 6 of one axis, and at index 0 the edge of the
// spiral's corner. Unlike the grid lines they are not counted from the pixel
// before the grid.
std::array<double, 7> Sections(std::int64_t o, std::int64_t size, bool far) {
  std::array<double, 7> at{};
  at[0] = static_cast<double>(far ? o + size : o);
  for (int k = 1; k <= 6; ++k)
    at[k] = static_cast<double>(numbers::Trunc(o + size * (far ? kFar[k] : kNear[k])));
  return at;
}

// The indices into the section coordinates of arc i's centre. Arc 0 sits on
// the corner edge of one axis; from there each arc moves the centre one
// section further on alternate axes.
int CentreIndexX(bool groupA, int i) { return groupA ? (i + 1) / 2 : i / 2 + 1; }
int CentreIndexY(bool groupA, int i) { return groupA ? i / 2 + 1 : (i + 1) / 2; }

}  // namespace

std::array<Arc, kArcCount> Arcs(Spiral spiral, std::int64_t o, std::int64_t w, std::int64_t h) {
  const Shape& shape = ShapeOfSpiral(spiral);
  const auto xs = Sections(o, w, shape.right);
  const auto ys = Sections(o, h, shape.lower);
  std::array<Arc, kArcCount> arcs{};
  for (int i = 0; i < kArcCount; ++i) {
    const int quarter = static_cast<int>(shape.quarters[i % 4]);
    arcs[i] = {kSweep[quarter],
               kStart[quarter],
               static_cast<double>(shape.groupA ? i + 1 : i),
               static_cast<double>(shape.groupA ? i : i + 1),
               xs[CentreIndexX(shape.groupA, i)],
               ys[CentreIndexY(shape.groupA, i)]};
  }
  return arcs;
}

ArcShape ShapeOfArc(const Arc& arc, std::int64_t w, std::int64_t h) {
  // Quarter turns become radians with the π the program always used.
  constexpr double kPi = 3.14159265;
  return {arc.cx,
          arc.cy,
          w / std::pow(kFixedGolden, arc.widthPower),
          h / std::pow(kFixedGolden, arc.heightPower),
          kPi * arc.start / 2,
          kPi * arc.sweep / 2};
}

std::array<Segment, kRectangleLineCount> RectangleLines(Spiral spiral, std::int64_t o, std::int64_t w,
                                                        std::int64_t h) {
  const Shape& shape = ShapeOfSpiral(spiral);
  const auto arcs = Arcs(spiral, o, w, h);
  const double cornerX = static_cast<double>(shape.right ? o + w : o);
  const double cornerY = static_cast<double>(shape.lower ? o + h : o);
  std::array<Segment, kRectangleLineCount> lines{};
  for (int j = 0; j < kRectangleLineCount; ++j) {
    const Arc& centre = arcs[j];
    // Parallel to the axis along which the next arc's centre moves.
    const bool horizontal = shape.groupA == (j % 2 == 0);
    if (horizontal) {
      const double from = j == 0 ? static_cast<double>(o) : centre.cx;
      const double to = j == 0 ? static_cast<double>(o + w) : j == 1 ? cornerX : arcs[j - 2].cx;
      lines[j] = {from, centre.cy, to, centre.cy};
    } else {
      const double from = j == 0 ? static_cast<double>(o) : centre.cy;
      const double to = j == 0 ? static_cast<double>(o + h) : j == 1 ? cornerY : arcs[j - 2].cy;
      lines[j] = {centre.cx, from, centre.cx, to};
    }
  }
  return lines;
}

}  // namespace spirals
