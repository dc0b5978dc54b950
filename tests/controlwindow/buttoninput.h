#pragma once
// Input to the control window's icon buttons as the desktop delivers it, and
// what they show.

#include "platform/picture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWheelEvent>

// Wheel turns over a button, one event per step: positive steps toward the
// user (the mouse sends -120 each), negative away from the user.
inline void TurnWheel(QWidget* button, int steps) {
  const QPointF at(14, 14);
  for (int i = 0; i < std::abs(steps); ++i) {
    QWheelEvent event(at, button->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(button, &event);
  }
}

// Whether the button shows this picture as its icon.
inline bool ShowsIcon(const QAbstractButton* button, const PicturePtr& picture) {
  const QImage want = picture->Image().convertToFormat(QImage::Format_ARGB32);
  return button->icon().pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32) == want;
}
