#include "controlwindow/focuscontrolwindow.h"

#include "controlwindow/controlwindow.h"
#include "dialogs/dialogcontrols.h"

void FocusControlWindow() {
  // A dialog that closes after the control window (when the program ends)
  // must not build the control window again and rerun the start-up.
  if (!ControlWindow::Exists()) return;
  dialogs::TakeFocus(ControlWindow::Instance());
}
