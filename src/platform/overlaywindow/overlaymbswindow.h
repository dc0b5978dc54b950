#pragma once
// The overlay's window: a translucent widget that paints what the overlay
// shows and hands its mouse events to it.

#include "platform/overlaywindow/overlaymbs.h"

#include <QWidget>

class QEnterEvent;
class QMouseEvent;
class QPaintEvent;

class OverlayMBS::Window : public QWidget {
 public:
  explicit Window(OverlayMBS& owner);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  OverlayMBS& owner_;
};
