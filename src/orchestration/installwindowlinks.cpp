/*
 * Fills each WindowLinks slot either with a lambda that reaches the control window or with a
 * ControlModule routine, so code holding only WindowLinks can reach them. The show and restore
 * lambdas go through LiveControlWindow and do nothing once that window is gone. The holders,
 * aspect icon and border wheel lambdas call Instance directly.
 */
#include "orchestration/installwindowlinks.h"

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "app/windowlinks.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/focuscontrolwindow.h"
#include "orchestration/alwaysontop.h"
#include "orchestration/bordergridareacalc.h"
#include "orchestration/guideselection.h"
#include "orchestration/settingscommands.h"

namespace CM = ControlModule;

namespace {

// Once the control window has closed the program is ending: a last request
// must not build it again and rerun its opening.
ControlWindow* LiveControlWindow() { return ControlWindow::Exists() ? ControlWindow::Instance() : nullptr; }

}  // namespace

void InstallWindowLinks() {
  WindowLinks::ShowControlWindow = [] {
    if (ControlWindow* window = LiveControlWindow()) window->show();
  };
  WindowLinks::RestoreControlWindow = [] {
    ControlWindow* window = LiveControlWindow();
    // Clears only the minimised bit, so a window that was maximised before it was minimised comes
    // back maximised.
    if (window && window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  };
  WindowLinks::FocusControlWindow = FocusControlWindow;
  WindowLinks::ControlHolders = [] {
    ControlWindow& window = *ControlWindow::Instance();
    return WindowLinks::HiddenHolders{window.CWTransparency, window.CWAspect, window.CWOrientation, window.CWBorder};
  };
  WindowLinks::ShowAspectIcon = [] {
    // An Aspect of 0 shows the plain aspect icon; any other value shows the user's icon.
    ControlWindow::Instance()->CWAspectBttn->SetIcon(CM::Aspect == 0 ? qvicon22aspect() : qvicon22aspectuser());
  };
  WindowLinks::BorderWheel = [](int x, int y, int deltaX, int deltaY) {
    ControlWindow::Instance()->CWBorderBttn_MouseWheel(x, y, deltaX, deltaY);
  };

  // From here on each slot is set to the ControlModule routine itself, with no lambda around it.
  WindowLinks::BorderGridAreaCalc = CM::BorderGridAreaCalc;
  WindowLinks::RefreshSizeFigures = CM::RefreshSizeFigures;
  WindowLinks::AlwaysOnTop = CM::AlwaysOnTop;
  WindowLinks::CustomGridCheckBoxUpdate = CM::CustomGridCheckBoxUpdate;
  WindowLinks::DiagonalsReset = CM::DiagonalsReset;
  WindowLinks::DiagonalsSelect = CM::DiagonalsSelect;
  WindowLinks::SpiralSelect = CM::SpiralSelect;
  WindowLinks::SpiralReset = CM::SpiralReset;
  WindowLinks::SaveSettingsSub = CM::SaveSettingsSub;
  WindowLinks::OpenSettingsSub = CM::OpenSettingsSub;
  WindowLinks::SaveDefaultSub = CM::SaveDefaultSub;
}
