/*
 * Options dialog for the control window's always-on-top state, for whether the whole grid catches
 * clicks to move it, and for the grey shade of the handles. Each control writes a ControlModule
 * setting at once and then either redraws the overlay or passes the change on through WindowLinks.
 * OK only closes the dialog, and closing returns focus to the control window.
 */
#include "dialogs/frame/customoptionswindow.h"

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "dialogs/frame/dialogslider.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/tooltips.h"

namespace CM = ControlModule;

const QString CustomOptionsWindow::kAlwaysOnTopCaption = QStringLiteral("De-Activate Control Window Always on Top");
const QString CustomOptionsWindow::kNotAlwaysOnTopCaption = QStringLiteral("Activate Control Window Always on Top");

namespace {

// Inside the handle frame: white lets clicks through, the light grey is
// almost as clear but catches them.
constexpr Color kClickThrough = 0xFFFFFF;
constexpr Color kGrabToMove = 0xEEEEEE;

}  // namespace

CustomOptionsWindow::CustomOptionsWindow()
    : SharedWindow(DialogDesign{QStringLiteral("Options"), 293, 158, true, true}) {
  AOTButton = AddPushButton(kNotAlwaysOnTopCaption, 14, 14, 254, 22, [this] { AOTButton_Action(); });
  GridColorBGBttn = AddPushButton(QStringLiteral("Activate \"Grab to Move\" over entire grid"), 14, 48, 254, 22,
                                  [this] { GridColorBGBttn_Action(); });
  Label1 = dialogs::AddLabel(this, QStringLiteral("Transparency of Handles"), 20, 83, 132, 20);
  tooltips::Set(
      Label1, QStringLiteral("Adjust the transparency of the handles bordering the grid used for moving and resizing"));
  // The design's 240 is only shown: the shade stays as it is until the slider moves.
  HandleTransparencySlider =
      AddSlider(this, {164, 83, 109, 24, 255, 240}, [this] { HandleTransparencySlider_ValueChanged(); });
  CustomOptionOKBtton = AddPushButton(QStringLiteral("OK"), 189, 118, 80, 20, [this] { CustomOptionOKBtton_Action(); });
  // Only the OK button is given the application's default font.
  CustomOptionOKBtton->setFont(QApplication::font());
  SetDefaultButton(CustomOptionOKBtton);
}

void CustomOptionsWindow::AOTButton_Action() {
  // The flag flips first; WindowLinks::AlwaysOnTop is then called with the new value already
  // stored.
  CM::OnTop = !CM::OnTop;
  WindowLinks::AlwaysOnTop();
}

void CustomOptionsWindow::GridColorBGBttn_Action() {
  // Only these two colours toggle; any other background colour is left as it is, though the
  // overlay is still redrawn.
  if (CM::GridColorBG == kGrabToMove) {
    CM::GridColorBG = kClickThrough;
    GridColorBGBttn->setText(QStringLiteral("Activate 'Grab to Move' on entire grid"));
  } else if (CM::GridColorBG == kClickThrough) {
    CM::GridColorBG = kGrabToMove;
    GridColorBGBttn->setText(QStringLiteral("Deactivate 'Grab to Move' on entire grid"));
  }
  CM::o->Redraw();
}

void CustomOptionsWindow::HandleTransparencySlider_ValueChanged() {
  const int shade = HandleTransparencySlider->value();
  // The slider value becomes a grey of three equal channels, e.g. 200 gives RGB(200, 200, 200).
  CM::GridColorHandle = RGB(shade, shade, shade);
  CM::o->Redraw();
}

void CustomOptionsWindow::CustomOptionOKBtton_Action() { close(); }

void CustomOptionsWindow::Event_Open() { dialogs::TakeFocus(this); }

void CustomOptionsWindow::Event_Close() { WindowLinks::FocusControlWindow(); }
