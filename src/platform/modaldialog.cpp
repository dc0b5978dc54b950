/*
 * Sets the stay-on-top window flag and application-wide modality on the given dialog.
 */
#include "platform/modaldialog.h"

#include <QDialog>

void SetUpModal(QDialog& dialog) {
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  dialog.setWindowModality(Qt::ApplicationModal);
}
