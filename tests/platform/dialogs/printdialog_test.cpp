// Qt's print dialog as the program shows it, driven as a user drives it:
// "Print to File (PDF)" chosen, a file typed, Print clicked.

#include "platform/dialogs/printdialog.h"

#include "platform/dialogs/dialogs.h"
#include "support/scopedenvironment.h"
#include "support/specialfiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    dialog.show();
    // The names Qt gives them in the dialog's form.
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_TRUE(printers);
    printers->setCurrentIndex(printers->count() - 1);
    ASSERT_EQ(printers->currentText(), QStringLiteral("Print to File (PDF)"));
    field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->isEnabled());
  }
  void TearDown() override { dialogs::EndScript(); }

  // Types the file's name and clicks Print; its messages.
  QStringList PrintTo(const QString& name) {
    dialogs::StartScript();
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    return dialogs::Messages();
  }

  QTemporaryDir folder;
  // Qt takes a name without a folder from the home folder.
  const ScopedEnvironment home{{"HOME", QFile::encodeName(folder.path()).constData()}};
  QPrinter printer;
  PrintDialog dialog{printer, QStringLiteral("The image could not be printed to")};
  QLineEdit* field = nullptr;
};

// Answered at once with the program's message, and the dialog stays for
// another name: Qt's own check would open the file first, and wait in the
// open of a pipe until something reads it.
TEST_F(PrintDialogTest, WhatIsNotAFileIsRefusedAtOnceAndTheDialogStays) {
  const NotFiles notFiles(folder.path(), QStringLiteral(".pdf"));
  struct Case {
    QString typed;
    QString path;
    std::string reason;
  };
  std::vector<Case> cases;
  for (const NotFiles::Entry& entry : notFiles.Entries()) cases.push_back({entry.path, entry.path, entry.reason});
  const QString link = folder.filePath(QStringLiteral("link.pdf"));
  ASSERT_TRUE(QFile::link(notFiles.Pipe(), link));
  cases.push_back({link, link, "it is a named pipe, not a file"});
  cases.push_back({QStringLiteral("folder.pdf"), folder.filePath(QStringLiteral("folder.pdf")),
                   "it is a folder, not a file"});
  for (const Case& c : cases) {
    SCOPED_TRACE(qPrintable(c.typed));
    QStringList messages;
    {
      // Were the pipe opened to be written, this would end the wait.
      const LateReader reader(notFiles.Pipe());
      messages = PrintTo(c.typed);
      EXPECT_FALSE(reader.Came()) << "the dialog waited for a reader";
    }
    EXPECT_EQ(messages.join('\n').toStdString(),
              QStringLiteral("The image could not be printed to \"%1\": %2. Nothing was written to it.")
                  .arg(c.path, QString::fromStdString(c.reason))
                  .toStdString());
    EXPECT_TRUE(dialog.isVisible());
  }
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The dialog closes and the print takes the file, which nothing has opened:
// the print writes it whole.
TEST_F(PrintDialogTest, ANewFileIsTakenUnopened) {
  EXPECT_EQ(PrintTo(QStringLiteral("new.pdf")), QStringList());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(printer.outputFileName(), folder.filePath(QStringLiteral("new.pdf")));
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("new.pdf"))));
}

}  // namespace
