#include "orchestration/windowsonscreens.h"

#include "app/controlmodule.h"
#include "overlay/myoverlay.h"
#include "platform/screens/screenplacement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace CM = ControlModule;

namespace {

// Enough of the move band on a screen to grab it with ease: its whole depth
// by 40 pixels of its width.
constexpr int kGrabbableWidth = 40;

std::vector<QRect> ScreenAreas(QRect (QScreen::*area)() const) {
  std::vector<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.push_back((screen->*area)());
  return areas;
}

// Menus and tooltips close themselves; the overlays bypass the window
// manager; a maximised, full-screen or minimised window is the window
// manager's to fit.
bool PlacedByWindowManager(const QWidget& window) {
  return window.isVisible() && !window.windowFlags().testFlag(Qt::BypassWindowManagerHint) &&
         window.windowType() != Qt::Popup && window.windowType() != Qt::ToolTip &&
         !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void BringOntoScreen(QWidget& window, const std::vector<QRect>& freeAreas) {
  const QRect frame = window.frameGeometry();
  const QPoint shift = screenplacement::WhollyOnScreen(frame, freeAreas);
  if (!shift.isNull()) window.move(frame.topLeft() + shift);
}

// The overlay stands above every window, panels too: the whole screen is
// there to grab it on. An overlay too narrow for a band comes on whole.
void BringMoveBandOntoScreen(MyOverlay& overlay, const std::vector<QRect>& screens) {
  const QRect band = overlay.MoveBand();
  const QRect grip = band.isEmpty() ? QRect(0, 0, overlay.Width(), overlay.Height()) : band;
  const QPoint shift = screenplacement::PartlyOnScreen(grip.translated(overlay.Left(), overlay.Top()),
                                                       QSize(kGrabbableWidth, grip.height()), screens);
  if (shift.isNull()) return;
  overlay.Move(overlay.Left() + shift.x(), overlay.Top() + shift.y());
  overlay.GridCenter();
}

}  // namespace

void BringWindowsOntoScreens() {
  const std::vector<QRect> freeAreas = ScreenAreas(&QScreen::availableGeometry);
  for (QWidget* window : QApplication::topLevelWidgets())
    if (PlacedByWindowManager(*window)) BringOntoScreen(*window, freeAreas);
  if (CM::o && !CM::o->IsClosed()) BringMoveBandOntoScreen(*CM::o, ScreenAreas(&QScreen::geometry));
}

void KeepWindowsOnScreens() {
  QGuiApplication* app = qApp;
  auto* pass = new QTimer(app);
  pass->setSingleShot(true);
  pass->setInterval(0);
  QObject::connect(pass, &QTimer::timeout, pass, BringWindowsOntoScreens);
  const auto changed = [pass] { pass->start(); };
  const auto watch = [pass, changed](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, pass, changed);
    QObject::connect(screen, &QScreen::availableGeometryChanged, pass, changed);
    QObject::connect(screen, &QScreen::virtualGeometryChanged, pass, changed);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(app, &QGuiApplication::screenAdded, pass, [watch, changed](QScreen* screen) {
    watch(screen);
    changed();
  });
  QObject::connect(app, &QGuiApplication::screenRemoved, pass, changed);
  QObject::connect(app, &QGuiApplication::primaryScreenChanged, pass, changed);
}
