#include "dialogs/selection/customdiagonalswindow.h"

#include "controlwindow/focuscontrolwindow.h"
#include "dialogs/dialogcontrols.h"

CustomDiagonalsWindow::CustomDiagonalsWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Select Diagonals"), 284, 159);
}

void CustomDiagonalsWindow::Event_Open() { dialogs::TakeFocus(this); }

void CustomDiagonalsWindow::Event_Close() { FocusControlWindow(); }
