#include "dialogs/selection/customgridwindow.h"

#include "controlwindow/focuscontrolwindow.h"
#include "dialogs/dialogcontrols.h"

CustomGridWindow::CustomGridWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Select Grid Lines"), 260, 170);
}

void CustomGridWindow::Event_Open() { dialogs::TakeFocus(this); }

void CustomGridWindow::Event_Close() { FocusControlWindow(); }
