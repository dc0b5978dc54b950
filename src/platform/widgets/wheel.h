#pragma once
// Turns wheel events into whole steps: one step per 120 of accumulated angle,
// turning toward the user positive. Events without any delta (scroll phases)
// give nothing; a horizontal delta counts as vertical when X11 swapped the
// axes because Alt was held.

#include <QWheelEvent>

class WheelSteps {
 public:
  // The whole steps this event completes (0 when it completes none).
  int Take(const QWheelEvent& event);
  // Whether the event carries any delta at all.
  static bool HasDelta(const QWheelEvent& event);
  // A purely sideways turn (no Alt): it steps nothing, yet it is a wheel
  // event with a vertical delta of 0, which some handlers act on.
  static bool Sideways(const QWheelEvent& event);

 private:
  int pending_ = 0;
};
