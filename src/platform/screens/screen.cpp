/*
 * Reads the primary screen's size and scale through QGuiApplication, scales regions between screen
 * and device pixels, and ties screen signals to a callback. While there is no primary screen, the
 * main-screen readers give 0 and a ratio of 1. A ratio of exactly 1 passes a region through
 * untouched.
 */
#include "platform/screens/screen.h"

#include "platform/numbers/numbers.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <algorithm>

namespace screen {

std::int64_t MainWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

std::int64_t MainHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

double MainScaleFactor() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->devicePixelRatio() : 1.0;
}

// A 1366-wide screen at scale 1.5 gives 2049.
std::int64_t MainDeviceWidth() { return numbers::Round(static_cast<double>(MainWidth()) * MainScaleFactor()); }

namespace {

template <class Scale>
QRegion Scaled(const QRegion& region, Scale scale) {
  QRegion scaled;
  // toAlignedRect grows each scaled rectangle to whole pixels: (1,1,3,3) at 1.5 becomes
  // (1.5,1.5,4.5,4.5), then (1,1,5,5).
  for (const QRect& r : region) scaled += QRectF(scale(QPointF(r.topLeft())), scale(QSizeF(r.size()))).toAlignedRect();
  return scaled;
}

}  // namespace

QRegion ToDevicePixels(const QRegion& region, double ratio) {
  return ratio == 1.0 ? region : Scaled(region, [ratio](auto v) { return v * ratio; });
}

QRegion FromDevicePixels(const QRegion& region, double ratio) {
  return ratio == 1.0 ? region : Scaled(region, [ratio](auto v) { return v / ratio; });
}

std::int64_t DesktopLargerSide() {
  QRect desktop;
  // An empty QRect united with the first screen becomes that screen's rectangle, so without
  // screens both sides stay 0.
  for (const QScreen* s : QGuiApplication::screens()) desktop |= s->geometry();
  return std::max(desktop.width(), desktop.height());
}

void WatchDesktop(QObject* receiver, const std::function<void()>& changed) {
  const auto watch = [receiver, changed](QScreen* s) { QObject::connect(s, &QScreen::geometryChanged, receiver, changed); };
  for (QScreen* s : QGuiApplication::screens()) watch(s);
  // A screen added gets its own geometry watch before changed runs.
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, receiver, [watch, changed](QScreen* s) {
    watch(s);
    changed();
  });
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, receiver, changed);
}

}  // namespace screen
