#include "dialogs/frame/customborderwindow.h"

#include "app/controlmodule.h"

CustomBorderWindow::CustomBorderWindow() : SharedWindow(nullptr, Qt::Dialog) {
  setWindowTitle(QStringLiteral("Set Border Width in Pixels"));
  setFixedSize(238, 167);
}

void CustomBorderWindow::Event_Open() {
  // Built hidden at start-up; the control window's opening must not show it.
  if (ControlModule::CWIsOpening) return;
  show();
}
