#pragma once
// The parts of the overlay that the mouse grips: the bands and corner squares
// of the handle frame, the grid's edge lines and corners, and the move zone.

#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>

enum class OverlayHitZone { Left, Right, Top, Bottom, TopLeft, BottomLeft, TopRight, BottomRight, AppTop };

// The overlay's measures at the moment of a hit test.
struct HitFrame {
  std::int64_t width = 0;  // the overlay's
  std::int64_t height = 0;
  std::int64_t border = 0;
  std::int64_t gridWidth = 0;
  std::int64_t gridHeight = 0;
  std::int64_t gridRight = 0;  // the drawn right and bottom edge lines of the grid
  std::int64_t gridBottom = 0;
  std::int64_t handleSide = 0;    // depth of the side, top and bottom bands
  std::int64_t handleTop = 0;     // depth of the move band, size of the corner squares
  std::int64_t handleBorder = 0;  // catch distance around a grid corner
};

// The zone at an overlay-local position. The tests overlap and the later one
// wins, so a corner square's inner part belongs to the move zone. None when
// no test holds.
std::optional<OverlayHitZone> FindHitZone(const HitFrame& frame, std::int64_t x, std::int64_t y);
// The band along the top by which the overlay is dragged (FindHitZone finds
// the move zone all over it), in overlay-local pixels and within the
// overlay; empty when the overlay is too small for one.
QRect MoveBand(const HitFrame& frame);
// Whether the position lies in the left band or on the grid's left edge line.
bool InLeftZone(const HitFrame& frame, std::int64_t x, std::int64_t y);

// The zone's name as ControlModule::BorderSelect keeps it, and back.
QString ZoneName(OverlayHitZone zone);
std::optional<OverlayHitZone> ZoneNamed(const QString& name);

// The cursor that shows a zone: the move zone shows a closed hand while
// pressed and an open one on hover.
Qt::CursorShape ZoneCursor(OverlayHitZone zone, bool pressed);
