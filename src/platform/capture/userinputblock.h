#pragma once
// Keeps the user's input from the program's windows for a while.

#include <QObject>

// While one lives, clicks, keys, an input method's text, shortcuts, wheel
// turns, pointer crossings and drops reach no window of the program: they
// are dropped, so that no command starts inside the one that waits. A
// request to close a window still goes through, so the program can be
// closed while it waits.
class UserInputBlock : public QObject {
 public:
  UserInputBlock();
  ~UserInputBlock() override;
  UserInputBlock(const UserInputBlock&) = delete;
  UserInputBlock& operator=(const UserInputBlock&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;
};
