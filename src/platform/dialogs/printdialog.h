#pragma once
// Qt's print dialog with the program's own check of the file it prints to.

#include <QPrintDialog>
#include <QString>

class QLineEdit;
class QPrinter;

// Qt's print dialog checks a print to a file by opening that file (to
// append) before it closes: a named pipe nobody reads holds the program in
// the open for good, and a device is opened for writing. A check made before
// Qt's could be outrun by a pipe put there in between, so a print to a file
// never reaches Qt's check: the Print button refuses what
// atomicfile::WriteRefusal refuses with the program's message and keeps the
// dialog open for another name, asks before a file already there is replaced
// (as Qt's check does), and opens nothing. The file is first opened by the
// print, which writes it as a save does. A print on a printer goes through
// Qt's own check, which leaves the file alone then.
class PrintDialog : public QPrintDialog {
 public:
  // `failed` begins the message of a refusal: "The image could not be
  // printed to".
  PrintDialog(QPrinter& printer, QString failed);

 private:
  void PrintPressed();

  QString failed_;
  QLineEdit* file_ = nullptr;  // the output file's field
};
