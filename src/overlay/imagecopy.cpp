// Copying the screen area under the overlay to the clipboard.

#include "overlay/myoverlay.h"

#include <QClipboard>
#include <QGuiApplication>

void MyOverlay::ImageCopy() {
  // Captured first: a capture that fails leaves the clipboard as it was.
  const QImage picture = ImageCapture(QStringLiteral("The clipboard keeps what it held."));
  // Setting the picture replaces everything the clipboard held, text included.
  if (!picture.isNull()) QGuiApplication::clipboard()->setImage(picture);
  RedrawGrid();
}
