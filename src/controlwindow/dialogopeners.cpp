// The Command-click openers: each places its dialog beside the control
// window and shows it.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/customwindowplace.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "overlay/myoverlay.h"
#include "platform/numbers/numbers.h"

#include <QLineEdit>

namespace CM = ControlModule;

namespace {

// Takes the dialog's one instance, moves it beside the control window at its present size, then
// shows and raises it; the dialog is returned so the caller can set the focus in it.
template <class Dialog>
Dialog* PlaceAndShow() {
  Dialog* dialog = Dialog::Instance();
  PlaceBesideControlWindow(*dialog);
  dialog->show();
  dialog->raise();
  return dialog;
}

// Activates the dialog's window, then gives the focus to the dialog itself; a caller that then
// focuses a field moves the focus on from there.
void FocusDialog(QWidget* dialog) {
  dialog->activateWindow();
  dialog->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void ControlWindow::CWGridBttnAction2() { PlaceAndShow<CustomGridWindow>(); }
void ControlWindow::CWDiagonalBttnAction2() { PlaceAndShow<CustomDiagonalsWindow>(); }
void ControlWindow::CWSpiralBttnAction2() { PlaceAndShow<CustomSpiralWindow>(); }

void ControlWindow::CWAspectBttnAction2() {
  CustomAspectWindow* dialog = PlaceAndShow<CustomAspectWindow>();
  FocusDialog(dialog);
  dialog->CustomAspectBox->setFocus(Qt::OtherFocusReason);
}

// Activates the dialog without FocusDialog's setFocus on the dialog itself, then focuses its
// border field.
void ControlWindow::CWBorderBttnAction2() {
  CustomBorderWindow* dialog = PlaceAndShow<CustomBorderWindow>();
  dialog->activateWindow();
  dialog->CustomBorderBox->setFocus(Qt::OtherFocusReason);
}

// Turns the dimension labels on and raises a border under 28 through the border text, whose
// handler applies it, before the dialog opens; the overlay is redrawn last so the labels show.
void ControlWindow::CWDataBttnAction2() {
  CM::DataXYPoints = true;
  if (CM::Border < 28) CWBorder.SetText(numbers::Format(28, QStringLiteral("####")));
  CustomDataScalingWindow* dialog = PlaceAndShow<CustomDataScalingWindow>();
  FocusDialog(dialog);
  dialog->CustomDataScalingBox->setFocus(Qt::OtherFocusReason);
  CM::o->Redraw();
}

// The overlay is redrawn before the dialog takes the focus.
void ControlWindow::CWTransparencyBttnAction2() {
  CustomTransparencyWindow* dialog = PlaceAndShow<CustomTransparencyWindow>();
  CM::o->Redraw();
  FocusDialog(dialog);
}

void ControlWindow::CWSnapCopyBttnAction2() {
  ScreenScalingWindow::Instance()->setVisible(true);
  ScreenScalingWindow* dialog = PlaceAndShow<ScreenScalingWindow>();
  dialog->activateWindow();
  dialog->MonitorWidthBox->setFocus(Qt::OtherFocusReason);
}
