// Printing the screen area under the overlay.

#include "overlay/myoverlay.h"
#include "platform/atomicfile.h"
#include "platform/dialogs.h"
#include "platform/numbers.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// Dots per inch from the picture's own width, so a picture from a
// double-density screen prints as large as one from an ordinary screen.
int PrintResolution(int pictureWidth) {
  return static_cast<int>(numbers::Trunc(std::max(std::min(pictureWidth / 6.5, 300.0), 100.0)));
}

// One picture pixel per printer unit at the page's origin, never fitted to the
// page. Returns whether the job went out.
bool PrintPicture(QPrinter& printer, const QImage& picture) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.drawImage(QRect(0, 0, picture.width(), picture.height()), picture, picture.rect());
  return painter.end() && printer.printerState() != QPrinter::Error;
}

// Prints the picture as the dialogs set the printer up, or says why not.
void PrintOrSayWhy(QPrinter& printer, const QImage& picture) {
  const QString file = printer.outputFileName();
  // Looked at before the printer opens it, as a save does: opening a named
  // pipe nobody reads would hold the program, and a device would take the
  // pages and report them printed.
  const QString refusal = file.isEmpty() ? QString() : atomicfile::WriteRefusal(file);
  if (!refusal.isEmpty()) {
    dialogs::Message(atomicfile::FailureMessage(QStringLiteral("The image could not be printed to"), file, refusal));
  } else if (!PrintPicture(printer, picture)) {
    dialogs::Message(QStringLiteral("The image could not be printed on \"%1\". Check that the printer is ready and "
                                    "try again.")
                         .arg(file.isEmpty() ? printer.printerName() : file));
  }
}

}  // namespace

void MyOverlay::ImagePrint() {
  // A new printer each time: nothing of an earlier print carries over.
  QPrinter printer;
  if (Height() < Width()) printer.setPageOrientation(QPageLayout::Landscape);
  const QImage picture = ImageCapture(QStringLiteral("Nothing was printed."));
  if (!picture.isNull()) {
    printer.setResolution(PrintResolution(picture.width()));
    if (dialogs::PageSetup(printer) && dialogs::Print(printer)) PrintOrSayWhy(printer, picture);
  }
  RedrawGrid();
}
