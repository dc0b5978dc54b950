// The grid-type, diagonals and spirals buttons: each hides its selection
// dialog first, then steps its guides or, with Command, opens the dialog.

#include "controlwindow/controlwindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "platform/keyboard.h"

void ControlWindow::BindGuideButtons() {
  CWTypeBttn->Action = [this](Qt::KeyboardModifiers m) { CWTypeBttn_Action(m); };
  CWDiagonalsBttn->Action = [this](Qt::KeyboardModifiers m) { CWDiagonalsBttn_Action(m); };
  CWSpiralsBttn->Action = [this](Qt::KeyboardModifiers m) { CWSpiralsBttn_Action(m); };
}

void ControlWindow::CWTypeBttn_Action(Qt::KeyboardModifiers modifiers) {
  CustomGridWindow::Instance()->hide();
  if (keyboard::CommandKey(modifiers)) CWGridBttnAction2();
}

void ControlWindow::CWDiagonalsBttn_Action(Qt::KeyboardModifiers modifiers) {
  CustomDiagonalsWindow::Instance()->hide();
  if (keyboard::CommandKey(modifiers)) CWDiagonalBttnAction2();
}

void ControlWindow::CWSpiralsBttn_Action(Qt::KeyboardModifiers modifiers) {
  CustomSpiralWindow::Instance()->hide();
  if (keyboard::CommandKey(modifiers)) CWSpiralBttnAction2();
}
