// The two resets: "Reset to Default Settings" puts the guides, the overlay
// and the hidden controls back to their factory state; "Reset all selections"
// does the same and also restores the handle shade, the background and the
// line count. Both close the windows that show or edit the guides.

#include "controlwindow/resets.h"

#include "app/controlmodule.h"
#include "app/factorygridsettings.h"
#include "app/windowlinks.h"
#include "controlwindow/colorswatch.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "menus/aboutbox.h"
#include "menus/instructionwindow.h"
#include "overlay/myoverlay.h"

namespace CM = ControlModule;
namespace Factory = FactoryGridSettings;

namespace {

// A reset closes or hides the windows that exist; it never builds one only
// to close it again, so a dialog the user closed stays closed (and its
// opening does not switch the dimension labels back on).
template <class Window>
void CloseWindow() {
  if (Window::Exists()) Window::Instance()->close();
}

template <class Window>
void HideWindow() {
  if (Window::Exists()) Window::Instance()->hide();
}

}  // namespace

void ControlModule::ResetAllSub() { ControlWindow::Instance()->FactoryReset(false); }

bool ControlWindow::_EditReset_Action() {
  FactoryReset(true);
  return false;
}

void ControlWindow::FactoryReset(bool selectionsOnly) {
  MyOverlay& o = *CM::o;
  o.SetAlpha(0);
  // The overlay's corner goes where the grid's corner was.
  o.SetTop(o.Top() + CM::Border);
  o.SetLeft(o.Left() + CM::Border);

  CM::DataXYPoints = Factory::DataXYPoints;
  ApplyFactoryGrid();
  o.Handle = Factory::OverlayHandle;
  o.Resize(Factory::GridWidth, Factory::GridHeight);
  CM::Orientation = Factory::Orientation;
  CM::Varid = Factory::Varid;

  WriteFactoryControls();
  CWColor->update();
  CM::Border = Factory::Border;
  CWBorder.SetText(QString::fromLatin1(Factory::BorderText));
  CM::OverlayWidth = Factory::GridWidth;
  CM::OverlayHeight = Factory::GridHeight;
  o.GridCenter();
  CWBorder.SetText(QString::fromLatin1(Factory::BorderText));
  show();

  // The spiral boxes follow in SpiralReset below, which sets their flags too.
  if (selectionsOnly) {
    CM::GridColorHandle = 0xDDDDDD;
    CM::GridColorBG = 0xFFFFFF;
  }
  CM::GridCustomLeft = 1;
  CM::GridCustomRight = 1;
  CM::GridCustomTop = 1;
  CM::GridCustomBottom = 1;
  CM::GridCustomCenter = 0;
  if (selectionsOnly) CM::LineCount = 1;
  WindowLinks::SpiralReset();
  WindowLinks::DiagonalsReset();
  WindowLinks::CustomGridCheckBoxUpdate();

  SetGridLockAndItem(false);
  o.SetGridColor(CM::GridColor);
  CM::DataXYPoints = false;
  o.Show();
  o.Redraw();
  CM::DataXYPoints = false;

  CloseWindow<AboutBox>();
  CloseWindow<InstructionWindow>();
  CloseWindow<CustomAspectWindow>();
  HideWindow<CustomBorderWindow>();
  CloseWindow<CustomGridWindow>();
  CloseWindow<CustomSpiralWindow>();
  CloseWindow<CustomDiagonalsWindow>();
  HideWindow<CustomDataScalingWindow>();
  if (CustomTransparencyWindow::Exists()) CustomTransparencyWindow::Instance()->CloseDiscardingSlider();

  HideWindow<CustomBorderWindow>();
  // Both resets end on fresh surfaces of the window's size: the Edit reset
  // too, so none left from an earlier mouse resize stays behind.
  if (!selectionsOnly) o.GridCenter();
  o.ResizeGrid(0, 0);
  o.SetAlpha(Factory::OverlayAlpha);
  dialogs::TakeFocus(this);
}
