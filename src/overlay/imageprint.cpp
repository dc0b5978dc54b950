// Printing the screen area under the overlay.

#include "overlay/myoverlay.h"
#include "platform/files/atomicfile.h"
#include "platform/dialogs/dialogs.h"
#include "platform/numbers/numbers.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

namespace {

// Dots per inch from the picture's own width, so a picture from a
// double-density screen prints as large as one from an ordinary screen.
int PrintResolution(int pictureWidth) {
  return static_cast<int>(numbers::Trunc(std::max(std::min(pictureWidth / 6.5, 300.0), 100.0)));
}

// One picture pixel per unit of the device at its page's origin, never
// fitted to the page. Returns whether the page was drawn.
bool DrawPicture(QPagedPaintDevice& device, const QImage& picture) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.drawImage(QRect(0, 0, picture.width(), picture.height()), picture, picture.rect());
  return painter.end();
}

// The grey the printer's own PDF engine gives each pixel of a grayscale
// print; the PDF writer has no grayscale mode and is given the greys.
QImage InGrey(const QImage& picture) {
  QImage grey = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const int level = qGray(line[x]);
      line[x] = qRgb(level, level, level);
    }
  }
  return grey;
}

// The PDF the printer would write to its output file, made whole in memory
// on the printer's page and at its resolution: the printer writes the file
// itself, in place, so a failure part-way would leave a cut PDF where the
// user's file stood.
QByteArray PdfOfPicture(const QPrinter& printer, const QImage& picture) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  QPdfWriter writer(&pdf);
  writer.setPageLayout(printer.pageLayout());
  writer.setResolution(printer.resolution());
  // A writer into memory always takes its page.
  DrawPicture(writer, printer.colorMode() == QPrinter::GrayScale ? InGrey(picture) : picture);
  return pdf.data();
}

const QString kPrintFailed = QStringLiteral("The image could not be printed to");

// Prints the picture as the dialogs set the printer up, or says why not. A
// print to a file is written as a save is, whole or not at all, and nothing
// but a file or a new one is opened.
void PrintOrSayWhy(QPrinter& printer, const QImage& picture) {
  const QString file = printer.outputFileName();
  if (file.isEmpty()) {
    if (!DrawPicture(printer, picture) || printer.printerState() == QPrinter::Error)
      dialogs::Message(QStringLiteral("The image could not be printed on \"%1\". Check that the printer is ready "
                                      "and try again.")
                           .arg(printer.printerName()));
  } else if (const WriteFailure failure = atomicfile::Write(file, PdfOfPicture(printer, picture));
             !failure.reason.isEmpty()) {
    dialogs::Message(atomicfile::FailureMessage(kPrintFailed, file, failure));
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
    if (dialogs::PageSetup(printer) && dialogs::Print(printer, kPrintFailed)) PrintOrSayWhy(printer, picture);
  }
  RedrawGrid();
}
