// The settings commands of the control window. They are bound to item names
// that no menu item carries, so no menu command runs them.

#include "app/controlmodule.h"
#include "app/settingsfolder.h"
#include "app/windowlinks.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/resets.h"
#include "overlay/myoverlay.h"

namespace CM = ControlModule;

bool ControlWindow::_SettingsSave_Action() {
  WindowLinks::SaveSettingsSub();
  return true;
}

bool ControlWindow::_SettingsOpen_Action() {
  WindowLinks::OpenSettingsSub();
  return true;
}

bool ControlWindow::_DefaultSave_Action() {
  WindowLinks::SaveDefaultSub();
  return true;
}

bool ControlWindow::_DefaultDelete_Action() {
  if (!DeleteDefaultSettingsFiles()) return true;
  CWSaveLast.SetValue(0);
  CM::DefaultSettings = false;
  CM::ResetAllSub();
  CM::o->RedrawGrid();
  return true;
}
