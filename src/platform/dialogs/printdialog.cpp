#include "platform/dialogs/printdialog.h"

#include "platform/files/atomicfile.h"
#include "platform/dialogs/dialogs.h"
#include "platform/dialogs/modaldialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaObject>

#include <utility>

PrintDialog::PrintDialog(QPrinter& printer, QString failed)
    : QPrintDialog(&printer), failed_(std::move(failed)) {
  // The names Qt gives them in the dialog's form. The button box is the
  // dialog's own; those of the dialogs it opens are made later.
  file_ = findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  if (file_ && buttons && disconnect(buttons, SIGNAL(accepted()), this, nullptr)) {
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::PrintPressed);
  } else {
    // A Qt whose dialog is made otherwise would open the file unchecked.
    setOption(QAbstractPrintDialog::PrintToFile, false);
  }
}

void PrintDialog::PrintPressed() {
  // A printer: Qt's own check of its options, the private slot the button
  // ran, which looks at the file only while its field is enabled, that is
  // while "Print to File" is chosen. A Qt without it has none to run.
  if (!file_->isEnabled()) {
    if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
    return;
  }
  // The file the print will write: Qt takes a relative name from the home
  // folder. Given back whole, it is what the print takes.
  QString path = file_->text();
  if (QDir::isRelativePath(path)) path = QDir::homePath() + QLatin1Char('/') + path;
  file_->setText(path);
  if (const QString refusal = atomicfile::WriteRefusal(path); !refusal.isEmpty()) {
    dialogs::Message(atomicfile::FailureMessage(failed_, path, {refusal, {}}));
  } else if (!QFileInfo::exists(path) ||
             RunMessageBox(QMessageBox::Question,
                           QStringLiteral("\"%1\" already exists. Do you want to replace it?")
                               .arg(QDir::toNativeSeparators(path)),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes) {
    accept();
  }
}
