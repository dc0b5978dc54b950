#pragma once
// The overlay's window: a translucent widget that paints what the overlay
// shows and hands its mouse events to it.

#include "platform/overlaywindow/overlaymbs.h"

#include <QWidget>
#include <vector>

class QEnterEvent;
class QMouseEvent;
class QPaintEvent;

class OverlayMBS::Window : public QWidget {
 public:
  explicit Window(OverlayMBS& owner);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Whether the native window is an overlay's. Asked of every window of
  // the program at every change on the screen: the overlays are few.
  static bool Holds(const QWindow& window);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent*) override;

 private:
  static std::vector<const Window*>& Live();

  OverlayMBS& owner_;
};
