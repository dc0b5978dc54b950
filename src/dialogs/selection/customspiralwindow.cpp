#include "dialogs/selection/customspiralwindow.h"

#include "controlwindow/focuscontrolwindow.h"
#include "dialogs/dialogcontrols.h"

CustomSpiralWindow::CustomSpiralWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Select Spirals"), 292, 255);
}

void CustomSpiralWindow::Event_Open() { dialogs::TakeFocus(this); }

void CustomSpiralWindow::Event_Close() { FocusControlWindow(); }
