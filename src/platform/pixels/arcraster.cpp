#include "platform/pixels/arcraster.h"

#include "platform/pixels/parallelparts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kFullTurn = 4 * kQuarterTurn;
// Far beyond the largest overlay (16384) and its arcs, yet small enough that
// a walk over it ends quickly and every pixel fits a QPoint.
constexpr double kLargestCoordinate = 1 << 20;
// Quadrant boundaries closer than this to an end are rounding noise of the
// caller's angles (the overlay's π has eight decimals), not a new piece.
constexpr double kAngleNoise = 1e-7;

struct Ellipse {
  double cx, cy, rx, ry;
  double X(double t) const { return cx + rx * std::cos(t); }
  double Y(double t) const { return cy + ry * std::sin(t); }
  // Below 0 inside the ellipse, above 0 outside.
  double Level(double x, double y) const {
    const double u = (x - cx) / rx;
    const double v = (y - cy) / ry;
    return u * u + v * v - 1;
  }
};

// Nearest pixel, halves upward on both sides of 0, so that an arc moved by
// whole pixels lights the same pixels moved alike.
int Nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

int Sign(int v) { return (v > 0) - (v < 0); }

// Adds a pixel to the curve, dropping a corner pixel that an L-shaped turn
// would leave between two diagonal neighbours.
void Append(std::vector<QPoint>& out, QPoint p) {
  if (!out.empty() && out.back() == p) return;
  if (out.size() >= 2) {
    const QPoint before = out[out.size() - 2];
    if (std::max(std::abs(before.x() - p.x()), std::abs(before.y() - p.y())) == 1) out.pop_back();
  }
  out.push_back(p);
}

// One piece of the arc inside a single quadrant, where x and y both move one
// way only. It walks from the start pixel to the end pixel like the midpoint
// ellipse algorithm: one pixel per column where the curve is flat, one per
// row where it is steep, each time taking the neighbour on the curve's side
// of the midpoint between the two candidates.
void AppendPiece(std::vector<QPoint>& out, const Ellipse& e, double t0, double t1) {
  const double x0 = e.X(t0), y0 = e.Y(t0), x1 = e.X(t1), y1 = e.Y(t1);
  int x = Nearest(x0), y = Nearest(y0);
  const int endX = Nearest(x1), endY = Nearest(y1);
  const int sx = Sign(endX - x), sy = Sign(endY - y);
  int stepsX = std::abs(endX - x), stepsY = std::abs(endY - y);
  // The side of the centre the piece lies on: a step with that sign moves
  // away from the centre, out of the ellipse.
  const double tm = (t0 + t1) / 2;
  const int outX = e.X(tm) >= e.cx ? 1 : -1;
  const int outY = e.Y(tm) >= e.cy ? 1 : -1;

  // Whether the curve crosses the column (row) through a point further on
  // in the direction of travel than the point itself. Heading for the
  // centre, a point past the centre line has the whole quadrant behind it.
  const auto beyondY = [&](double px, double py) {
    if (sy == outY) return e.Level(px, py) < 0;
    return (py - e.cy) * outY > 0 && e.Level(px, py) > 0;
  };
  const auto beyondX = [&](double px, double py) {
    if (sx == outX) return e.Level(px, py) < 0;
    return (px - e.cx) * outX > 0 && e.Level(px, py) > 0;
  };

  Append(out, QPoint(x, y));
  while (stepsX > 0 || stepsY > 0) {
    bool moveX = stepsX > 0;
    bool moveY = stepsY > 0;
    if (moveX && moveY) {
      const double u = std::abs(x - e.cx);
      const double v = std::abs(y - e.cy);
      bool flat = v * e.rx * e.rx > u * e.ry * e.ry;
      // A thin ellipse turns within a pixel: when the curve does not reach
      // the next column (row) within a pixel, follow the other axis.
      if (flat && beyondY(x + sx, y + sy * 1.5)) flat = false;
      else if (!flat && beyondX(x + sx * 1.5, y + sy)) flat = true;
      // One pixel further on the major axis, and on the minor axis too when
      // the curve passes beyond the midpoint of the two candidates.
      if (flat)
        moveY = beyondY(x + sx, y + sy * 0.5);
      else
        moveX = beyondX(x + sx * 0.5, y + sy);
    }
    if (moveX) {
      x += sx;
      --stepsX;
    }
    if (moveY) {
      y += sy;
      --stepsY;
    }
    Append(out, QPoint(x, y));
  }
}

bool WithinRange(double v) { return std::isfinite(v) && std::abs(v) < kLargestCoordinate; }

std::vector<QPoint> WorkOutArcPixels(double cx, double cy, double rx, double ry, double start, double sweep) {
  std::vector<QPoint> pixels;
  if (!std::isfinite(start) || !std::isfinite(sweep)) return pixels;
  if (!WithinRange(cx - std::abs(rx)) || !WithinRange(cx + std::abs(rx)) || !WithinRange(cy - std::abs(ry)) ||
      !WithinRange(cy + std::abs(ry)))
    return pixels;
  const Ellipse e{cx, cy, rx, ry};
  // Whole turns change no point; dropping them keeps the cuts below exact.
  start = std::fmod(start, kFullTurn);
  sweep = std::clamp(sweep, -kFullTurn, kFullTurn);
  const double end = start + sweep;

  if (sweep == 0) {
    pixels.emplace_back(Nearest(e.X(start)), Nearest(e.Y(start)));
    return pixels;
  }
  // Cut the arc where it crosses an axis of the ellipse, so that every piece
  // lies in one quadrant.
  double t = start;
  while (sweep > 0 ? t < end : t > end) {
    const double quarters = t / kQuarterTurn;
    const double step = sweep > 0 ? kQuarterTurn : -kQuarterTurn;
    double next = (sweep > 0 ? std::floor(quarters) + 1 : std::ceil(quarters) - 1) * kQuarterTurn;
    if (std::abs(next - t) < kAngleNoise) next += step;
    if (sweep > 0 ? next > end - kAngleNoise : next < end + kAngleNoise) next = end;
    AppendPiece(pixels, e, t, next);
    t = next;
  }
  return pixels;
}

// Every redraw of the same spirals asks for the same arcs: the ones asked for
// last are kept, as working them out costs more than painting them.
class RecentArcs {
 public:
  std::vector<QPoint> Pixels(const ArcInputs& arc) {
    if (const std::vector<QPoint>* known = Find(arc)) return *known;
    std::vector<QPoint> pixels = WorkOut(arc);
    Keep(arc, pixels);
    return pixels;
  }

  void Prepare(const std::vector<ArcInputs>& arcs) {
    std::vector<ArcInputs> missing;
    for (const ArcInputs& arc : arcs)
      if (!Find(arc)) missing.push_back(arc);
    std::vector<std::vector<QPoint>> pixels(missing.size());
    parallelparts::Run(static_cast<int>(missing.size()),
                       [&](int i) { pixels[static_cast<std::size_t>(i)] = WorkOut(missing[static_cast<std::size_t>(i)]); });
    for (std::size_t i = 0; i < missing.size(); ++i) Keep(missing[i], std::move(pixels[i]));
  }

 private:
  static std::vector<QPoint> WorkOut(const ArcInputs& a) { return WorkOutArcPixels(a.cx, a.cy, a.rx, a.ry, a.start, a.sweep); }

  const std::vector<QPoint>* Find(const ArcInputs& arc) const {
    // Bit for bit: 0.0 and -0.0 are told apart, as the pixels are worked out.
    for (const auto& [known, pixels] : arcs_)
      if (std::memcmp(&known, &arc, sizeof arc) == 0) return &pixels;
    return nullptr;
  }

  void Keep(const ArcInputs& arc, std::vector<QPoint> pixels) {
    if (arcs_.size() < kKept)
      arcs_.emplace_back(arc, std::move(pixels));
    else
      arcs_[next_] = {arc, std::move(pixels)};
    next_ = (next_ + 1) % kKept;
  }

  // Eight spirals of twelve arcs each, with room to spare.
  static constexpr std::size_t kKept = 128;
  std::vector<std::pair<ArcInputs, std::vector<QPoint>>> arcs_;
  std::size_t next_ = 0;
};

thread_local RecentArcs recentArcs;

}  // namespace

std::vector<QPoint> ArcPixels(double cx, double cy, double rx, double ry, double start, double sweep) {
  return recentArcs.Pixels({cx, cy, rx, ry, start, sweep});
}

void PrepareArcPixels(const std::vector<ArcInputs>& arcs) { recentArcs.Prepare(arcs); }
