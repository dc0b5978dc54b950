// The control window kept above all other windows, or back among them, and
// the options dialog's caption that tells which.

#include "orchestration/alwaysontop.h"

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customoptionswindow.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

namespace ControlModule {

namespace {

void KeepAboveOtherWindows(QWidget& window, bool above) {
  if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == above) return;
  // Qt hides a window whose flags change and may place it anew when it is
  // shown again: it comes back where it was, and the window the user is
  // working in keeps the focus.
  const QPoint place = window.pos();
  const bool shown = window.isVisible();
  const QPointer<QWidget> active = QApplication::activeWindow();
  window.setWindowFlag(Qt::WindowStaysOnTopHint, above);
  window.move(place);
  if (shown) window.show();
  if (active) active->activateWindow();
}

}  // namespace

void AlwaysOnTop() {
  QPushButton* button = CustomOptionsWindow::Instance()->AOTButton;
  if (OnTop) {
    KeepAboveOtherWindows(*ControlWindow::Instance(), true);
    button->setText(CustomOptionsWindow::kAlwaysOnTopCaption);
  } else {
    button->setText(CustomOptionsWindow::kNotAlwaysOnTopCaption);
    KeepAboveOtherWindows(*ControlWindow::Instance(), false);
  }
}

}  // namespace ControlModule
