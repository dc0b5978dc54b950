#pragma once
// Tells the pointer coming into a window from the other crossing events the
// window gets while the pointer stands still over it: another window (a new
// dialog mapped before it moves to its place, a menu's grab) or a shaped
// window's new shape coming over the pointer reports a leave, and its going
// again an enter; Qt also sends an enter of its own, with no leave before
// it, when it shows or hides a window under the pointer.

class QWidget;

class PointerEntry {
 public:
  explicit PointerEntry(const QWidget& window);

  // At every leave of the window.
  void Left();
  // At every enter of the window: whether the pointer came in from outside
  // its area, or came in for the first time. A pointer that went out over a
  // window that had come over it is taken for one that stayed.
  bool Entered();

 private:
  const QWidget& window_;
  bool outside_ = true;
};
