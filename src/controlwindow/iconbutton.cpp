/*
 * Its owner fills Action, MouseWheel and MouseEnter after construction; the event overrides below
 * call them only when set, and an unset MouseWheel leaves the wheel event ignored so it goes on to
 * the parent.
 */
#include "controlwindow/iconbutton.h"

#include "platform/widgets/tooltips.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

IconButton::IconButton(QWidget* parent, int left, const PicturePtr& icon, const QString& tooltip)
    : QToolButton(parent) {
  setGeometry(left, 0, 28, 28);
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(true);
  setIconSize(QSize(22, 22));
  tooltips::Set(this, tooltip);
  SetIcon(icon);
}

void IconButton::SetIcon(const PicturePtr& icon) {
  // A missing picture shows no icon; the button still works.
  setIcon(icon ? QIcon(QPixmap::fromImage(icon->Image())) : QIcon());
}

void IconButton::mouseReleaseEvent(QMouseEvent* event) {
  clickModifiers_ = event->modifiers();
  // Tested against the release point, so a press dragged off the button runs no Action.
  const bool inside = rect().contains(event->position().toPoint());
  QToolButton::mouseReleaseEvent(event);
  if (inside && event->button() == Qt::LeftButton && Action) Action(clickModifiers_);
}

void IconButton::wheelEvent(QWheelEvent* event) {
  if (!WheelSteps::HasDelta(*event) || !MouseWheel) {
    event->ignore();
    return;
  }
  const QPoint p = event->position().toPoint();
  if (WheelSteps::Sideways(*event)) {
    event->setAccepted(MouseWheel(p.x(), p.y(), event->angleDelta().x(), 0));
    return;
  }
  const int steps = wheel_.Take(*event);
  bool handled = false;
  // One call per step, with deltaY 1 or -1: steps -2 gives two calls of -1. The call stands before
  // || so no call is skipped once one has returned true.
  for (int i = 0; i < std::abs(steps); ++i) handled = MouseWheel(p.x(), p.y(), 0, steps > 0 ? 1 : -1) || handled;
  event->setAccepted(handled || steps == 0);
}

void IconButton::enterEvent(QEnterEvent* event) {
  QToolButton::enterEvent(event);
  if (MouseEnter) MouseEnter();
}
