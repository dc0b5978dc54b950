#pragma once
// One of the control window's 28x28 icon buttons: shows only its icon and
// tooltip, never takes the keyboard focus, reports clicks with the modifier
// keys held at the click, and turns wheel turns into whole steps.

#include "platform/pixels/picture.h"
#include "platform/widgets/wheel.h"

#include <QToolButton>
#include <functional>

class IconButton : public QToolButton {
 public:
  IconButton(QWidget* parent, int left, const PicturePtr& icon, const QString& tooltip);

  void SetIcon(const PicturePtr& icon);

  std::function<void(Qt::KeyboardModifiers)> Action;
  // The wheel's steps, toward the user positive; returns whether it was handled.
  std::function<bool(int x, int y, int deltaX, int deltaY)> MouseWheel;
  std::function<void()> MouseEnter;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  Qt::KeyboardModifiers clickModifiers_;
  WheelSteps wheel_;
};
