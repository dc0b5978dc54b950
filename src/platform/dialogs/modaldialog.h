#pragma once
// The modal dialogs' common set-up.

#include <QMessageBox>
#include <QString>

class QDialog;

// Makes the dialog modal to the whole program and keeps it above other
// programs' windows, as the overlays are: the program waits for its answer.
void SetUpModal(QDialog& dialog);

// Shows a message box of the program's with these buttons, set up as above,
// and returns the button the user pressed.
QMessageBox::StandardButton RunMessageBox(QMessageBox::Icon icon, const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                          QMessageBox::StandardButton byDefault = QMessageBox::NoButton);
