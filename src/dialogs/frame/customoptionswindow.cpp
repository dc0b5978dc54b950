#include "dialogs/frame/customoptionswindow.h"

#include "dialogs/dialogcontrols.h"

CustomOptionsWindow::CustomOptionsWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Options"), 293, 158);
}

void CustomOptionsWindow::Event_Open() { dialogs::TakeFocus(this); }
