/*
 * Decides which grippable part of the overlay lies under an overlay-local point, names the zones
 * as ControlModule::BorderSelect stores them, and picks their cursors. FindHitZone runs the
 * predicates of kTests in order and keeps the last one that holds, so that order settles every
 * overlap. MoveBand and InLeftZone reuse the same HitFrame measures.
 */
#include "overlay/hitzones.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

using Integer = std::int64_t;

bool Near(Integer a, Integer b, Integer distance) { return std::abs(a - b) < distance; }

// One test per zone, in the order they run.
struct ZoneTest {
  OverlayHitZone zone;
  bool (*holds)(const HitFrame& f, Integer x, Integer y);
};

bool LeftHolds(const HitFrame& f, Integer x, Integer y) {
  // Either the band handleSide deep or the single column x == border; y stays strictly inside,
  // which leaves both ends to the corner tests.
  return (x <= f.handleSide || x == f.border) && f.handleSide < y && y < f.height - f.handleSide;
}

// The right and bottom edges also take the pixel their line is drawn on, so
// that they can be gripped where the frame around them lets clicks through.
bool RightHolds(const HitFrame& f, Integer x, Integer y) {
  return (x >= f.width - f.handleSide || x == f.width - f.border || x == f.gridRight) && f.handleSide < y &&
         y < f.height - f.handleSide;
}

bool TopHolds(const HitFrame& f, Integer x, Integer y) {
  return f.handleSide <= x && x <= f.width - f.handleSide && (y <= f.handleSide || y == f.border);
}

bool BottomHolds(const HitFrame& f, Integer x, Integer y) {
  return f.handleSide <= x && x <= f.width - f.handleSide &&
         (y >= f.height - f.handleSide || y == f.height - f.border || y == f.gridBottom);
}

bool TopLeftHolds(const HitFrame& f, Integer x, Integer y) {
  // Either the handleTop square at the overlay's corner, or within handleBorder - 1 of (border,
  // border) on both axes; the other corners shift that point by gridWidth or gridHeight.
  return (x <= f.handleTop && y <= f.handleTop) ||
         (Near(x, f.border, f.handleBorder) && Near(y, f.border, f.handleBorder));
}

bool BottomLeftHolds(const HitFrame& f, Integer x, Integer y) {
  return (x <= f.handleTop && y >= f.height - f.handleTop) ||
         (Near(x, f.border, f.handleBorder) && Near(y, f.border + f.gridHeight, f.handleBorder));
}

bool TopRightHolds(const HitFrame& f, Integer x, Integer y) {
  return (x >= f.width - f.handleTop && y <= f.handleTop) ||
         (Near(x, f.border + f.gridWidth, f.handleBorder) && Near(y, f.border, f.handleBorder));
}

bool BottomRightHolds(const HitFrame& f, Integer x, Integer y) {
  return (x >= f.width - f.handleTop && y >= f.height - f.handleTop) ||
         (Near(x, f.border + f.gridWidth, f.handleBorder) && Near(y, f.border + f.gridHeight, f.handleBorder));
}

bool AppTopHolds(const HitFrame& f, Integer x, Integer y) {
  // Two areas: the move band between the side bands, and the interior inset by border +
  // handleSide. On a wide overlay with handleSide 12 and handleTop 25, the point (20, 20) also
  // passes TopLeft but ends as AppTop.
  const Integer inset = f.border + f.handleSide;
  return (f.handleSide <= x && x <= f.width - f.handleSide && f.handleSide < y && y <= f.handleTop) ||
         (inset < x && x < f.width - inset && inset < y && y < f.height - inset);
}

constexpr std::array<ZoneTest, 9> kTests = {{
    {OverlayHitZone::Left, LeftHolds},
    {OverlayHitZone::Right, RightHolds},
    {OverlayHitZone::Top, TopHolds},
    {OverlayHitZone::Bottom, BottomHolds},
    {OverlayHitZone::TopLeft, TopLeftHolds},
    {OverlayHitZone::BottomLeft, BottomLeftHolds},
    {OverlayHitZone::TopRight, TopRightHolds},
    {OverlayHitZone::BottomRight, BottomRightHolds},
    {OverlayHitZone::AppTop, AppTopHolds},
}};

constexpr std::array<std::pair<OverlayHitZone, const char*>, 9> kNames = {{
    {OverlayHitZone::Left, "Left"},
    {OverlayHitZone::Right, "Right"},
    {OverlayHitZone::Top, "Top"},
    {OverlayHitZone::Bottom, "Bottom"},
    {OverlayHitZone::TopLeft, "TopLeft"},
    {OverlayHitZone::BottomLeft, "BottomLeft"},
    {OverlayHitZone::TopRight, "TopRight"},
    {OverlayHitZone::BottomRight, "BottomRight"},
    {OverlayHitZone::AppTop, "AppTop"},
}};

}  // namespace

// There is no early exit, and a point that no test covers gives an empty result.
std::optional<OverlayHitZone> FindHitZone(const HitFrame& frame, Integer x, Integer y) {
  std::optional<OverlayHitZone> found;
  for (const ZoneTest& test : kTests)
    if (test.holds(frame, x, y)) found = test.zone;
  return found;
}

// The part of the move zone that the handle frame shows: its top band.
QRect MoveBand(const HitFrame& f) {
  const auto i = [](Integer v) { return static_cast<int>(v); };
  // Both corners are inclusive: width 400, handleSide 12 and handleTop 25 give x 12 to 388 and y
  // 13 to 25, a 377 by 13 rectangle; the + 1 mirrors AppTopHolds' strict handleSide < y.
  const QRect band(QPoint(i(f.handleSide), i(f.handleSide + 1)), QPoint(i(f.width - f.handleSide), i(f.handleTop)));
  // Intersecting would turn a band inside out (right of its right edge) the right way round.
  return band.isEmpty() ? QRect() : band & QRect(0, 0, i(f.width), i(f.height));
}

// Only the left test runs: (5, 20) with handleSide 12 and handleTop 25 counts here, though
// FindHitZone reports TopLeft.
bool InLeftZone(const HitFrame& frame, Integer x, Integer y) { return LeftHolds(frame, x, y); }

QString ZoneName(OverlayHitZone zone) {
  for (const auto& [z, name] : kNames)
    if (z == zone) return QString::fromLatin1(name);
  return QString();
}

// Text outside the table, such as the "None" a hover outside the overlay stores, gives no zone, so
// a drag then acts on nothing.
std::optional<OverlayHitZone> ZoneNamed(const QString& name) {
  for (const auto& [zone, text] : kNames)
    if (name == QLatin1String(text)) return zone;
  return std::nullopt;
}

// Only Left and Right get the horizontal cursor; Top, Bottom and the corners get the vertical one.
Qt::CursorShape ZoneCursor(OverlayHitZone zone, bool pressed) {
  switch (zone) {
    case OverlayHitZone::Left:
    case OverlayHitZone::Right: return Qt::SizeHorCursor;
    case OverlayHitZone::AppTop: return pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor;
    default: return Qt::SizeVerCursor;
  }
}
