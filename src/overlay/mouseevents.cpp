// The overlay's mouse events. Drags are measured in screen pixels, so the
// overlay may move under the mouse without the measure drifting.

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "overlay/hitzones.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/cursors.h"

#include <QCursor>
#include <QScopedValueRollback>

namespace CM = ControlModule;

HitFrame MyOverlay::CurrentHitFrame() const {
  return {.width = Width(),
          .height = Height(),
          .border = CM::Border,
          .gridWidth = CM::GridWidth,
          .gridHeight = CM::GridHeight,
          .gridRight = x2,
          .gridBottom = y2,
          .handleSide = HandleSide,
          .handleTop = HandleTop,
          .handleBorder = HandleBorder};
}

QRect MyOverlay::MoveBand() const { return ::MoveBand(CurrentHitFrame()); }

bool MyOverlay::LockGate() {
  SetClickThrough(CM::GridLockStatus);
  return CM::GridLockStatus;
}

void MyOverlay::SetClickThrough(bool through) {
  // Every move comes here; the native window is only touched on a change.
  if (IgnoreMouseClicks() != through) SetIgnoreMouseClicks(through);
}

// Where the press or hover happened, not where the mouse has got to by the
// time it is handled: on a busy desktop the mouse may be on its way already,
// and the overlay would slip under it by the distance. The overlay has not
// moved since the event, so its corner places it on the screen.
void MyOverlay::KeepEventPosition() {
  LastX = Left() + mx;
  LastY = Top() + my;
}

bool MyOverlay::Event_MouseDown(Integer x, Integer y, Integer) {
  mx = x;
  my = y;
  if (LockGate()) return true;
  WindowLinks::ShowControlWindow();
  MouseDownCocoa();
  return true;
}

bool MyOverlay::Event_MouseMoved(Integer x, Integer y, Integer) {
  mx = x;
  my = y;
  if (LockGate()) return true;
  MouseMovedCocoa();
  return true;
}

// A press outside every zone keeps the zone of the last hover, and the drag
// that follows acts on it.
void MyOverlay::MouseDownCocoa() {
  if (const auto zone = FindHitZone(CurrentHitFrame(), mx, my)) {
    CM::BorderSelect = ZoneName(*zone);
    cursors::Set(ZoneCursor(*zone, true));
  }
  KeepEventPosition();
}

// The cursor is set once, to what the last test that held asks for, rather
// than flickering through every test on the way.
void MyOverlay::MouseMovedCocoa() {
  if (mx < 0 || my < 0 || mx >= CM::OverlayWidth || my >= CM::OverlayHeight) CM::BorderSelect = QStringLiteral("None");
  const auto zone = FindHitZone(CurrentHitFrame(), mx, my);
  if (zone) CM::BorderSelect = ZoneName(*zone);
  cursors::Set(zone ? ZoneCursor(*zone, false) : Qt::ArrowCursor);
  KeepEventPosition();
}

// The mouse as it is now: a drag step handled late still catches up with
// it, and the steps add up to the whole way from the press.
bool MyOverlay::Event_MouseDragged(Integer, Integer, Integer) {
  const QPoint mouse = QCursor::pos();
  SetClickThrough(false);
  if (const auto zone = ZoneNamed(CM::BorderSelect)) {
    const QScopedValueRollback resizing(resizingByMouse_, true);
    DragZone(*zone, mouse.x() - LastX, mouse.y() - LastY);
  }
  LastX = mouse.x();
  LastY = mouse.y();
  return true;
}

// ResizeGrid keeps the top-left corner, so the edge opposite the dragged one
// stays put. With a fixed aspect the height change is dropped: a top drag
// then moves the whole overlay and a bottom drag does nothing.
void MyOverlay::DragZone(OverlayHitZone zone, Integer dx, Integer dy) {
  switch (zone) {
    case OverlayHitZone::TopLeft:
      Move(Left() + dx, Top() + dy);
      ResizeGrid(-dx, -dy);
      break;
    case OverlayHitZone::BottomLeft:
      Move(Left() + dx, Top());
      ResizeGrid(-dx, dy);
      break;
    case OverlayHitZone::TopRight:
      Move(Left(), Top() + dy);
      ResizeGrid(dx, -dy);
      break;
    case OverlayHitZone::BottomRight: ResizeGrid(dx, dy); break;
    case OverlayHitZone::Left:
      Move(Left() + dx, Top());
      ResizeGrid(-dx, 0);
      break;
    case OverlayHitZone::Right: ResizeGrid(dx, 0); break;
    case OverlayHitZone::Top:
      Move(Left(), Top() + dy);
      ResizeGrid(0, -dy);
      break;
    case OverlayHitZone::Bottom: ResizeGrid(0, dy); break;
    case OverlayHitZone::AppTop:
      Move(Left() + dx, Top() + dy);
      GridCenter();
      break;
  }
}

bool MyOverlay::Event_MouseUp(Integer, Integer, Integer) {
  if (LockGate()) return true;
  GridCenter();
  WindowLinks::RestoreControlWindow();
  WindowLinks::ShowControlWindow();
  WindowLinks::FocusControlWindow();
  // A release in the left band keeps its resize cursor; elsewhere the arrow
  // shows until the next move.
  const bool left = InLeftZone(CurrentHitFrame(), mx, my);
  if (left) CM::BorderSelect = ZoneName(OverlayHitZone::Left);
  cursors::Set(left ? Qt::SizeHorCursor : Qt::ArrowCursor);
  return false;
}

void MyOverlay::Event_MouseEnter(Integer, Integer, Integer) {
  cursors::SetArrow();
  WindowLinks::RestoreControlWindow();
}

// The mask cuts the overlay into lines and holes, and the pointer leaves and
// re-enters at every line it crosses; only leaving the whole rectangle counts.
void MyOverlay::Event_MouseExit(Integer x, Integer y, Integer) {
  if (x >= 0 && y >= 0 && x < Width() && y < Height()) return;
  cursors::SetArrow();
  WindowLinks::RestoreControlWindow();
  WindowLinks::FocusControlWindow();
}
