#pragma once
// The started program driven through the control window's icon buttons as
// the desktop delivers clicks and wheel turns, and what the buttons show.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "overlay/myoverlay.h"
#include "platform/pixels/picture.h"
#include "support/startedapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

class ButtonsTest : public StartedApp {
 protected:
  static ControlWindow& Window() { return *ControlWindow::Instance(); }
  static MyOverlay& Overlay() { return *ControlModule::o; }
  static QRect OverlayRect() {
    return QRect(Overlay().Left(), Overlay().Top(), Overlay().Width(), Overlay().Height());
  }

  static void Click(QAbstractButton* button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(button, Qt::LeftButton, modifiers);
  }

  // Wheel turns over a button, one event per step: positive steps toward the
  // user (the mouse sends -120 each), negative away from the user.
  static void TurnWheel(QWidget* button, int steps) {
    const QPointF at(14, 14);
    for (int i = 0; i < std::abs(steps); ++i) {
      QWheelEvent event(at, button->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? -120 : 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(button, &event);
    }
  }

  // Whether the button shows this picture as its icon.
  static bool ShowsIcon(const QAbstractButton* button, const PicturePtr& picture) {
    const QImage want = picture->Image().convertToFormat(QImage::Format_ARGB32);
    return button->icon().pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32) == want;
  }
};
