/*
 * Both helpers share one setup: the dialog stays on top and is modal to the whole program, and it
 * is set before exec shows the window.
 */
#include "platform/dialogs/modaldialog.h"

#include <QDialog>

void SetUpModal(QDialog& dialog) {
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
}

QMessageBox::StandardButton RunMessageBox(QMessageBox::Icon icon, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton byDefault) {
  QMessageBox box(icon, QStringLiteral("Quorvande Devuva Varid"), text, buttons);
  box.setDefaultButton(byDefault);
  SetUpModal(box);
  // exec's int is the value of the pressed standard button.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
