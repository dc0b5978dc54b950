// The capture rectangle and the capture that saving, copying and printing
// share.

#include "overlay/imagescrape.h"

#include "app/controlmodule.h"
#include "overlay/myoverlay.h"
#include "platform/dialogs/dialogs.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"
#include "platform/capture/screenshotrect.h"

namespace CM = ControlModule;

ImageRect ScaledImageRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                          double scaleFactor, double screenScaling) {
  auto scaled = [&](std::int64_t v) { return numbers::Round(static_cast<double>(v) * scaleFactor * screenScaling); };
  return {scaled(left), scaled(top), scaled(width), scaled(height)};
}

void MyOverlay::ImageScrape() {
  const ImageRect r =
      ScaledImageRect(Left(), Top(), CM::OverlayWidth, CM::OverlayHeight, screen::MainScaleFactor(), CM::ScreenScaling);
  CM::ImageX = r.x;
  CM::ImageY = r.y;
  CM::ImageW = r.w;
  CM::ImageH = r.h;
}

void MyOverlay::ImageScrape1() {
  CM::ImageX = Left();
  CM::ImageY = Top();
  CM::ImageW = CM::OverlayWidth;
  CM::ImageH = CM::OverlayHeight;
}

QImage MyOverlay::ImageCapture(const QString& outcome) {
  RedrawGrid();
  // The window shows the overlay as it stands now, not as it stood when the
  // event loop last turned, and the rectangle is the overlay's place at the
  // moment the screen is read.
  UpdateNow();
  ImageScrape();
  // A screen scaling of 0 or less leaves a rectangle of no size: no picture.
  const Screenshot shot = ScreenshotRect(CM::ImageX, CM::ImageY, CM::ImageW, CM::ImageH);
  if (shot.picture.isNull()) {
    dialogs::Message(QStringLiteral("The screen under the overlay could not be captured (%1 x %2 pixels at %3, %4 "
                                    "with screen scaling %5): %6. %7")
                         .arg(CM::ImageW)
                         .arg(CM::ImageH)
                         .arg(CM::ImageX)
                         .arg(CM::ImageY)
                         .arg(CM::ScreenScaling)
                         .arg(shot.failure, outcome));
  }
  return shot.picture;
}
