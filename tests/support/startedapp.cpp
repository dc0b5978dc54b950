#include "support/startedapp.h"

#include "orchestration/quorvandedidarozaziz.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customoptionswindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"

#include <QCoreApplication>

namespace CM = ControlModule;

namespace {

template <class Window>
void CloseIfBuilt() {
  if (Window::Exists()) Window::Instance()->close();
}

}  // namespace

void StartedApp::SetUp() {
  CM::InitGlobals();
  keyboard::SetControlKeyForTesting(false);
  App()->Event_Open();
  ControlWindow::Instance();
}

void StartedApp::TearDown() {
  CloseIfBuilt<CustomGridWindow>();
  CloseIfBuilt<CustomDiagonalsWindow>();
  CloseIfBuilt<CustomSpiralWindow>();
  CloseIfBuilt<CustomAspectWindow>();
  CloseIfBuilt<CustomBorderWindow>();
  CloseIfBuilt<CustomDataScalingWindow>();
  CloseIfBuilt<CustomTransparencyWindow>();
  CloseIfBuilt<CustomOptionsWindow>();
  // Closing only hides the screen-scaling dialog; the next test starts without it.
  if (ScreenScalingWindow::Exists()) delete ScreenScalingWindow::Instance();
  // Closing the control window quits the application, which would end every
  // later modal dialog's event loop before it starts: it goes without closing.
  if (ControlWindow::Exists()) delete ControlWindow::Instance();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete CM::o;
  delete CM::SplashO;
  CM::o = nullptr;
  CM::SplashO = nullptr;
  keyboard::UseLiveKeyboard();
}
