#include "orchestration/windowsonscreens.h"

#include "app/controlmodule.h"
#include "overlay/myoverlay.h"
#include "platform/screens/screen.h"
#include "platform/screens/screenplacement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace CM = ControlModule;

namespace {

// Enough of the strip a window is dragged by on a screen to grab it with
// ease: its whole depth by 40 pixels of its width.
constexpr int kGrabbableWidth = 40;
// The top band of a window without a frame, as deep as a title bar.
constexpr int kFramelessBandDepth = 20;

// Where `grip` must move to be grabbed on one of the areas: nowhere while
// it can be.
QPoint ToReach(const QRect& grip, const std::vector<QRect>& areas) {
  return screenplacement::PartlyOnScreen(grip, QSize(kGrabbableWidth, grip.height()), areas);
}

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

// The strip the user drags a window by: the title bar, the strip of the
// window manager's frame above the window; without one, the window's top.
QRect TitleBar(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const int depth = window.geometry().top() - frame.top();
  return QRect(frame.left(), frame.top(), frame.width(), depth > 0 ? depth : std::min(kFramelessBandDepth, frame.height()));
}

// A window whose title bar can still be grabbed stays where the user put
// it; one out of reach comes wholly onto a screen's free area.
void BringOntoScreen(QWidget& window, const std::vector<QRect>& freeAreas) {
  if (ToReach(TitleBar(window), freeAreas).isNull()) return;
  const QRect frame = window.frameGeometry();
  window.move(frame.topLeft() + screenplacement::WhollyOnScreen(frame, freeAreas));
}

// The overlay stands above every window, panels too: the whole screen is
// there to grab it on. An overlay too narrow for a band comes on whole.
void BringMoveBandOntoScreen(MyOverlay& overlay, const std::vector<QRect>& screens) {
  const QRect band = overlay.MoveBand();
  const QRect grip = band.isEmpty() ? QRect(0, 0, overlay.Width(), overlay.Height()) : band;
  const QPoint shift = ToReach(grip.translated(overlay.Left(), overlay.Top()), screens);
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
  auto* pass = new QTimer(qApp);
  pass->setSingleShot(true);
  pass->setInterval(0);
  QObject::connect(pass, &QTimer::timeout, pass, BringWindowsOntoScreens);
  screen::WatchDesktop(pass, [pass] { pass->start(); });
}
