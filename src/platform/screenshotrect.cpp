/*
 * Copies a rectangle of the primary screen's grab, or of a test picture, into a fresh RGB32 image
 * and leaves any part off the screen black. Coordinates are clamped into int range before the
 * rectangle is built.
 */
#include "platform/screenshotrect.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

std::optional<QImage> testScreen;

QImage WholeScreen() {
  if (testScreen) return *testScreen;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // The grab comes in device pixels whatever the scale factor, which is the
  // unit the rectangle is given in.
  return screen->grabWindow(0).toImage();
}

// A quarter of the int range keeps left plus width within int when QRect works out its right edge.
int Clamped(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN / 4, INT_MAX / 4)); }

}  // namespace

QImage ScreenshotRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return {};
  QImage screen = WholeScreen();
  if (screen.isNull()) return {};
  // With a ratio of 1, QPainter draws one grabbed pixel per picture pixel, whatever ratio the grab
  // carried.
  screen.setDevicePixelRatio(1);
  const QRect wanted(Clamped(left), Clamped(top), Clamped(width), Clamped(height));
  const QRect onScreen = wanted.intersected(screen.rect());
  if (onScreen.isEmpty()) return {};
  QImage picture(wanted.size(), QImage::Format_RGB32);
  if (picture.isNull()) return {};
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Source composition writes the screen pixels as they are. If wanted starts at (-10, 0) and
  // onScreen at (0, 0), the pixels land at (10, 0).
  painter.drawImage(onScreen.topLeft() - wanted.topLeft(), screen, onScreen);
  return picture;
}

void SetScreenForTesting(const QImage& screen) { testScreen = screen; }

void UseLiveScreen() { testScreen.reset(); }
