#include "app/controlmodule.h"
#include "app/filetypes.h"
#include "orchestration/quorvandedidarozaziz.h"
#include "controlwindow/controlwindow.h"

#include <QByteArray>
#include <cstdio>

namespace {

// The overlay needs X11: stay-on-top, input shapes and window positions are
// refused to clients by Wayland compositors, so in a Wayland session that
// offers XWayland the program runs through it.
bool PrepareDisplay() {
#ifdef Q_OS_LINUX
  const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (!platformChosen && wayland && x11) qputenv("QT_QPA_PLATFORM", "xcb");
  if (!platformChosen && !x11 && !wayland) {
    std::fprintf(stderr,
                 "Quorvande Devuva Varid needs a graphical desktop and none was found (DISPLAY is not set); "
                 "to run it without one, start a virtual X server first: "
                 "Xvfb :99 -screen 0 1920x1080x24 & DISPLAY=:99 scripts/run\n");
    return false;
  }
#endif
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!PrepareDisplay()) return 1;
  ControlModule::InitGlobals();
  FileTypesData::_Initialize();
  QuorvandeDidaroZaziz app(argc, argv);
  app.Event_Open();
  ControlWindow::Instance();
  return app.exec();
}
