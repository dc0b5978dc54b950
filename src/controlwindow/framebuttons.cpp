// The border, aspect, orientation and dimension buttons.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "controlwindow/controlwindow.h"
#include "platform/keyboard.h"

namespace CM = ControlModule;

void ControlWindow::BindFrameButtons() {
  CWBorderBttn->Action = [this](Qt::KeyboardModifiers m) { CWBorderBttn_Action(m); };
  CWAspectBttn->Action = [this](Qt::KeyboardModifiers m) { CWAspectBttn_Action(m); };
  CWDataWindowBttn->Action = [this](Qt::KeyboardModifiers m) { CWDataWindowBttn_Action(m); };
}

void ControlWindow::CWBorderBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::OptionKey(modifiers)) CWBorder.SetText(QStringLiteral("0"));
  if (keyboard::CommandKey(modifiers)) CWBorderBttnAction2();
}

void ControlWindow::CWAspectBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::OptionKey(modifiers)) {
    CWAspectBttn->SetIcon(qvicon22aspect());
    CWAspect.SetText(CM::AspectHold);
  }
  if (keyboard::CommandKey(modifiers)) CWAspectBttnAction2();
}

void ControlWindow::CWDataWindowBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers)) CWDataBttnAction2();
}
