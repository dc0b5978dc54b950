/*
 * Works out where a dialog opens beside the control window from that window's rectangle and the
 * main screen's height, then moves the dialog there at its own size.
 */
#include "controlwindow/customwindowplace.h"

#include "controlwindow/controlwindow.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"

ScreenPlace CustomWindowPlace(const QRect& c, const QSize& d, std::int64_t screenHeight) {
  ScreenPlace place;
  place.left = numbers::Trunc(c.x() + (c.width() - d.width()) / 2.0);
  const std::int64_t foot = std::int64_t{c.y()} + c.height() + d.height();
  // With the control window at y 100 and 28 high, a 300-high dialog and an 800-pixel screen, the
  // foot is 428, under 700, so the top is 180.
  place.top = foot < screenHeight - 100 ? c.y() + 80 : std::int64_t{c.y()} - d.height() - 80;
  return place;
}

void PlaceBesideControlWindow(QWidget& dialog) {
  // The control window's rectangle is its whole client area, menu bar included.
  const QRect control = ControlWindow::Instance()->geometry();
  const ScreenPlace place = CustomWindowPlace(control, dialog.size(), screen::MainHeight());
  dialog.setGeometry(static_cast<int>(place.left), static_cast<int>(place.top), dialog.width(), dialog.height());
}
