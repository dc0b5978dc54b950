// The arc rasteriser: exact pixels of a small circle, the shape of every arc
// (ends, connection, thinness, closeness to the true curve) over a table of
// ellipses, degenerate input, and the surface's pen.

#include "platform/pixels/arcraster.h"
#include "platform/pixels/picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

// Failures name the pixels.
static void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace {

constexpr double kQuarter = 1.5707963267948966;

int Nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

int Gap(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

std::vector<QPoint> Reversed(std::vector<QPoint> v) {
  std::reverse(v.begin(), v.end());
  return v;
}

}  // namespace

TEST(ArcRasterTest, QuartersOfACircleOfRadiusFiveAreTheMidpointCircle) {
  // One pixel per column while the curve is flat, per row once it is steep.
  const int dx[] = {0, 1, 2, 3, 4, 5, 5, 5};
  const int dy[] = {5, 5, 5, 4, 3, 2, 1, 0};
  // Each runs from the end on the vertical axis toward the horizontal one.
  struct Quarter {
    const char* name;
    double start, sweep;
    int sx, sy;  // the quarter's side of the centre
  };
  const Quarter quarters[] = {
      {"upper right", -kQuarter, +kQuarter, +1, -1},
      {"lower right", +kQuarter, -kQuarter, +1, +1},
      {"lower left", +kQuarter, +kQuarter, -1, +1},
      {"upper left", -kQuarter, -kQuarter, -1, -1},
  };
  for (const Quarter& q : quarters) {
    SCOPED_TRACE(q.name);
    std::vector<QPoint> want;
    for (int i = 0; i < 8; ++i) want.emplace_back(10 + q.sx * dx[i], 10 + q.sy * dy[i]);
    EXPECT_EQ(ArcPixels(10, 10, 5, 5, q.start, q.sweep), want);
    EXPECT_EQ(ArcPixels(10, 10, 5, 5, q.start + q.sweep, -q.sweep), Reversed(want));
  }
}

// For each arc: it runs from the pixel nearest its start to the pixel nearest
// its end, each pixel 8-adjacent to the next, no pixel next to the one two
// before it (no corner pixels), and every pixel within half a pixel diagonal
// of the true curve.
TEST(ArcRasterTest, EveryArcIsAThinConnectedRunAlongItsCurve) {
  struct Arc {
    double cx, cy, rx, ry, start, sweep;
  };
  std::vector<Arc> arcs;
  const double radii[] = {0.4, 1.7, 6.3, 48.5, 211.2};
  for (double rx : radii)
    for (double ry : radii)
      for (int q = 0; q < 4; ++q)
        arcs.push_back({300.3, 200.7, rx, ry, (q % 2 ? 1 : -1) * 1.570796325, (q / 2 ? 1 : -1) * 1.570796325});
  // Thin ellipses whose centre lies almost on a pixel centre: the curve turns
  // within the pixel at one end. Both ways round.
  for (int q = 0; q < 4; ++q) {
    const double start = (q % 2 ? 1 : -1) * kQuarter;
    const double sweep = (q / 2 ? 1 : -1) * kQuarter;
    for (const Arc& thin :
         {Arc{63.994, 22.38, 0.869, 95.899, start, sweep}, Arc{22.38, 63.994, 95.899, 0.869, start, sweep}}) {
      arcs.push_back(thin);
      arcs.push_back({thin.cx, thin.cy, thin.rx, thin.ry, start + sweep, -sweep});
    }
  }
  // Arcs over several quadrants, and a mirrored one.
  arcs.push_back({50.5, 60.25, 30, 12.5, 0.3, 4.0});
  arcs.push_back({50.5, 60.25, 30, 12.5, 2.0, -5.5});
  arcs.push_back({-20.2, 15.8, 40, 70, -1.0, 1.2});
  arcs.push_back({0, 0, -25.3, 9.1, -kQuarter, kQuarter});

  for (const Arc& a : arcs) {
    SCOPED_TRACE(testing::Message() << "centre (" << a.cx << ", " << a.cy << ") radii " << a.rx << ", " << a.ry
                                    << " from " << a.start << " through " << a.sweep);
    const std::vector<QPoint> pixels = ArcPixels(a.cx, a.cy, a.rx, a.ry, a.start, a.sweep);
    ASSERT_FALSE(pixels.empty());
    const double end = a.start + a.sweep;
    const auto nearestTo = [&](double t) {
      return QPoint(Nearest(a.cx + a.rx * std::cos(t)), Nearest(a.cy + a.ry * std::sin(t)));
    };
    EXPECT_EQ(pixels.front(), nearestTo(a.start));
    EXPECT_EQ(pixels.back(), nearestTo(end));

    const int samples = static_cast<int>(8 * (std::abs(a.rx) + std::abs(a.ry)) * std::abs(a.sweep)) + 64;
    std::vector<QPointF> curve;
    for (int k = 0; k <= samples; ++k) {
      const double t = a.start + a.sweep * k / samples;
      curve.emplace_back(a.cx + a.rx * std::cos(t), a.cy + a.ry * std::sin(t));
    }
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      if (i >= 1) {
        EXPECT_EQ(Gap(pixels[i - 1], pixels[i]), 1) << "gap before pixel " << i;
      }
      if (i >= 2) {
        EXPECT_GT(Gap(pixels[i - 2], pixels[i]), 1) << "corner before pixel " << i;
      }
      double nearest = std::numeric_limits<double>::max();
      for (const QPointF& c : curve)
        nearest = std::min(nearest, std::hypot(c.x() - pixels[i].x(), c.y() - pixels[i].y()));
      EXPECT_LE(nearest, 0.7072) << "pixel " << i << " at (" << pixels[i].x() << ", " << pixels[i].y() << ")";
    }
  }
}

TEST(ArcRasterTest, DegenerateArcs) {
  // A flat ellipse is a run of pixels along its one axis.
  EXPECT_EQ(ArcPixels(5, 5, 0, 3, -kQuarter, kQuarter),
            (std::vector<QPoint>{{5, 2}, {5, 3}, {5, 4}, {5, 5}}));
  EXPECT_EQ(ArcPixels(5, 5, 2, 0, 0, kQuarter), (std::vector<QPoint>{{7, 5}, {6, 5}, {5, 5}}));
  EXPECT_EQ(ArcPixels(5.2, 4.9, 0, 0, 0, kQuarter), (std::vector<QPoint>{{5, 5}}));
  // No sweep is the start point alone.
  EXPECT_EQ(ArcPixels(5, 5, 3, 3, 0, 0), (std::vector<QPoint>{{8, 5}}));
  // Nothing that cannot be placed on a surface.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(ArcPixels(nan, 5, 3, 3, 0, kQuarter).empty());
  EXPECT_TRUE(ArcPixels(5, 5, inf, 3, 0, kQuarter).empty());
  EXPECT_TRUE(ArcPixels(5, 5, 3, 3, nan, kQuarter).empty());
  EXPECT_TRUE(ArcPixels(5, 5, 1e12, 3, 0, kQuarter).empty());
}

TEST(ArcRasterTest, SurfacePaintsAPenBlockOnEveryPixelAndClipsAtItsEdges) {
  Picture picture(40, 30);
  Graphics& g = picture.Surface();
  g.ForeColor = 0x123456;
  g.PenWidth = 2;
  g.PenHeight = 3;
  // Most of this ellipse lies off the picture.
  g.DrawArc(35, 25, 30, 20, -kQuarter, kQuarter);
  g.DrawArc(10, 10, 5, 5, -kQuarter, kQuarter);
  for (const QPoint& p : ArcPixels(10, 10, 5, 5, -kQuarter, kQuarter))
    for (int dy = 0; dy < 3; ++dy)
      for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(picture.Pixel(p.x() + dx, p.y() + dy), 0x123456u);
  EXPECT_EQ(picture.Pixel(9, 5), 0xFFFFFFu);
  EXPECT_EQ(picture.Pixel(10, 4), 0xFFFFFFu);
}
