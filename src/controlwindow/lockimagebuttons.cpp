// The grid-lock, save-image and copy-image buttons.

#include "controlwindow/controlwindow.h"
#include "platform/keyboard.h"

void ControlWindow::BindLockAndImageButtons() {
  CWSnapshotBttn->Action = [this](Qt::KeyboardModifiers m) { CWSnapshotBttn_Action(m); };
  CWCopyBttn->Action = [this](Qt::KeyboardModifiers m) { CWCopyBttn_Action(m); };
}

void ControlWindow::CWSnapshotBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers)) CWSnapCopyBttnAction2();
}

void ControlWindow::CWCopyBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers)) CWSnapCopyBttnAction2();
}
