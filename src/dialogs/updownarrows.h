#pragma once
// Up-down arrows: two small arrow buttons stacked in one control, the upper
// raising a value and the lower lowering it. They never take the keyboard
// focus, so typing goes on in the field beside them; held down, they repeat.

#include <QWidget>
#include <functional>

class QToolButton;

class UpDownArrows : public QWidget {
 public:
  UpDownArrows(QWidget* parent, int left, int top, int width, int height);

  std::function<void()> Up;
  std::function<void()> Down;

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 private:
  QToolButton* up_;
  QToolButton* down_;
};
