#include "platform/capture/screenshotrect.h"

#include "platform/numbers/numbers.h"
#include "platform/capture/portalscreenshot.h"
#include "platform/windowsystem/xwayland.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <optional>

namespace {

// The desktop may first ask the user; past this, nobody is answering.
constexpr std::chrono::milliseconds kPortalTimeout{10000};

std::optional<QImage> testScreen;
std::optional<QDBusConnection> testPortalBus;
std::chrono::milliseconds portalTimeout = kPortalTimeout;

// The whole desktop, and how many of its pixels make one device pixel of the
// program's screen along each axis.
struct Desktop {
  QImage picture;
  double scale = 1.0;
  QString failure;
};

const QString kUnreadable = QStringLiteral("the screen could not be read");

Desktop FromPortal() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {{}, 1.0, kUnreadable};
  PortalScreenshot shot =
      TakePortalScreenshot(testPortalBus ? *testPortalBus : QDBusConnection::sessionBus(), portalTimeout);
  if (shot.picture.isNull()) return {{}, 1.0, shot.failure};
  // The portal's picture covers the desktop at the compositor's own density,
  // which a program under XWayland does not see.
  const double desktopWidth = screen->virtualGeometry().width() * screen->devicePixelRatio();
  const double scale = desktopWidth > 0 ? shot.picture.width() / desktopWidth : 1.0;
  return {shot.picture, scale, {}};
}

Desktop WholeDesktop() {
  if (testScreen) return {*testScreen, 1.0, testScreen->isNull() ? kUnreadable : QString()};
  if (testPortalBus || xwayland::WaylandSession()) return FromPortal();
  QScreen* screen = QGuiApplication::primaryScreen();
  // The grab comes in device pixels whatever the scale factor, which is the
  // unit the rectangle is given in.
  QImage picture = screen ? screen->grabWindow(0).toImage() : QImage();
  return {picture, 1.0, picture.isNull() ? kUnreadable : QString()};
}

std::int64_t Clamped(std::int64_t v) { return std::clamp<std::int64_t>(v, INT_MIN / 4, INT_MAX / 4); }

// The rectangle in the desktop picture's pixels, edge by edge, so that
// neighbouring rectangles stay neighbours whatever the scale.
QRect Scaled(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, double scale) {
  auto edge = [scale](std::int64_t v) {
    return static_cast<int>(Clamped(numbers::Round(static_cast<double>(v) * scale)));
  };
  const std::int64_t l = Clamped(left), t = Clamped(top);
  const std::int64_t r = l + Clamped(width), b = t + Clamped(height);
  return QRect(QPoint(edge(l), edge(t)), QPoint(edge(r) - 1, edge(b) - 1));
}

}  // namespace

Screenshot ScreenshotRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return {{}, QStringLiteral("the area has no size")};
  Desktop desktop = WholeDesktop();
  if (desktop.picture.isNull()) return {{}, desktop.failure};
  desktop.picture.setDevicePixelRatio(1);
  const QRect wanted = Scaled(left, top, width, height, desktop.scale);
  const QRect onScreen = wanted.intersected(desktop.picture.rect());
  if (onScreen.isEmpty()) return {{}, QStringLiteral("the area lies off the screen")};
  QImage picture(wanted.size(), QImage::Format_RGB32);
  if (picture.isNull()) return {{}, QStringLiteral("there is not enough memory for a picture of it")};
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(onScreen.topLeft() - wanted.topLeft(), desktop.picture, onScreen);
  return {picture, {}};
}

void SetScreenForTesting(const QImage& screen) { testScreen = screen; }

void SetPortalForTesting(const QDBusConnection& bus, std::chrono::milliseconds timeout) {
  testPortalBus = bus;
  portalTimeout = timeout;
}

void UseLiveScreen() {
  testScreen.reset();
  testPortalBus.reset();
  portalTimeout = kPortalTimeout;
}
