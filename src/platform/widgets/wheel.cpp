/*
 * Keeps the remainder between calls, so slow wheels and touchpads still add up to steps.
 */
#include "platform/widgets/wheel.h"

bool WheelSteps::HasDelta(const QWheelEvent& event) { return !event.angleDelta().isNull(); }

bool WheelSteps::Sideways(const QWheelEvent& event) {
  const QPoint delta = event.angleDelta();
  return delta.y() == 0 && delta.x() != 0 && !event.modifiers().testFlag(Qt::AltModifier);
}

int WheelSteps::Take(const QWheelEvent& event) {
  QPoint delta = event.angleDelta();
  if (delta.y() == 0 && delta.x() != 0 && event.modifiers().testFlag(Qt::AltModifier)) delta.setY(delta.x());
  // Qt counts turning away from the user as positive.
  pending_ -= delta.y();
  // Division truncates toward zero: a pending -200 gives -1 and leaves -80 for the next event.
  const int steps = pending_ / 120;
  pending_ -= steps * 120;
  return steps;
}
