/*
 * Stacks two auto-repeating arrow buttons in one focusless control and passes each click on to the
 * Up or Down callback.
 */
#include "dialogs/updownarrows.h"

#include <QToolButton>

namespace {

QToolButton* ArrowButton(QWidget* parent, Qt::ArrowType arrow, int top, int width, int height) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRepeat(true);
  button->setGeometry(0, top, width, height);
  return button;
}

}  // namespace

UpDownArrows::UpDownArrows(QWidget* parent, int left, int top, int width, int height) : QWidget(parent) {
  setGeometry(left, top, width, height);
  setFocusPolicy(Qt::NoFocus);
  // The upper button gets half the height, rounded down, and the lower one the rest: a height of
  // 21 gives 10 and 11.
  const int upper = height / 2;
  up_ = ArrowButton(this, Qt::UpArrow, 0, width, upper);
  down_ = ArrowButton(this, Qt::DownArrow, upper, width, height - upper);
  connect(up_, &QToolButton::clicked, this, [this] {
    // A callback left empty makes its arrow do nothing.
    if (Up) Up();
  });
  connect(down_, &QToolButton::clicked, this, [this] {
    if (Down) Down();
  });
}
