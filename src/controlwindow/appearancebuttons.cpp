// The line colour and transparency buttons.

#include "controlwindow/controlwindow.h"
#include "platform/keyboard.h"

void ControlWindow::BindAppearanceButtons() {
  CWTransparencyBttn->Action = [this](Qt::KeyboardModifiers m) { CWTransparencyBttn_Action(m); };
}

void ControlWindow::CWTransparencyBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers)) CWTransparencyBttnAction2();
}
