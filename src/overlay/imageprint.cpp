// Printing the screen area under the overlay.

#include "overlay/myoverlay.h"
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

}  // namespace

void MyOverlay::ImagePrint() {
  // A new printer each time: nothing of an earlier print carries over.
  QPrinter printer;
  if (Height() < Width()) printer.setPageOrientation(QPageLayout::Landscape);
  const QImage picture = ImageCapture(QStringLiteral("Nothing was printed."));
  if (!picture.isNull()) {
    printer.setResolution(PrintResolution(picture.width()));
    if (dialogs::PageSetup(printer) && dialogs::Print(printer) && !PrintPicture(printer, picture)) {
      const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
      dialogs::Message(QStringLiteral("The image could not be printed on \"%1\". Check that the printer is "
                                      "ready and try again.")
                           .arg(name));
    }
  }
  RedrawGrid();
}
