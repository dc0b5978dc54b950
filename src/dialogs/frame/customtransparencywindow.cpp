#include "dialogs/frame/customtransparencywindow.h"

#include <QPushButton>
#include <QSlider>

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "dialogs/frame/dialogslider.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/tooltips.h"

namespace CM = ControlModule;

CustomTransparencyWindow::CustomTransparencyWindow()
    : SharedWindow(DialogDesign{QStringLiteral("Transparency"), 205, 106}) {
  Label1 = dialogs::AddLabel(this, QStringLiteral("Select Transparency Level"), 17, 10, 137, 20);
  CustomTransparencySlider =
      AddSlider(this, {18, 47, 168, 16, 100, 100}, [this] { CustomTransparencySlider_ValueChanged(); });
  // Out of the Tab order, as designed; a click still focuses it.
  CustomTransparencySlider->setFocusPolicy(Qt::ClickFocus);
  tooltips::Set(CustomTransparencySlider, QStringLiteral("Transparency of the grid lines and border"));
  CustomTransparencyCancelBttn =
      AddPushButton(QStringLiteral("Cancel"), 17, 68, 75, 22, [this] { CustomTransparencyCancelBttn_Action(); });
  SetCancelButton(CustomTransparencyCancelBttn);
  CustomTransparencyOK =
      AddPushButton(QStringLiteral("OK"), 111, 68, 75, 22, [this] { CustomTransparencyOK_Action(); });
  SetDefaultButton(CustomTransparencyOK);
  for (QPushButton* button : {CustomTransparencyCancelBttn, CustomTransparencyOK})
    button->setFont(dialogs::DialogFont(10));
}

void CustomTransparencyWindow::ApplySlider() {
  const int value = CustomTransparencySlider->value();
  WindowLinks::ControlHolders().CWTransparency.SetValue(value);
  // Set here as well, so the overlay ends at the slider's value whatever the
  // control window's handler makes of a write.
  CM::o->SetAlpha(value / 100.0);
}

void CustomTransparencyWindow::CustomTransparencySlider_ValueChanged() {
  ApplySlider();
  CM::o->RedrawGrid();
}

void CustomTransparencyWindow::CustomTransparencyOK_Action() {
  ApplySlider();
  CM::o->Redraw();
  close();
}

void CustomTransparencyWindow::CustomTransparencyCancelBttn_Action() { close(); }

void CustomTransparencyWindow::Event_Open() {
  CustomTransparencySlider->setValue(WindowLinks::ControlHolders().CWTransparency.Value());
  CM::o->Redraw();
  CM::o->Show();
  dialogs::TakeFocus(this);
}

void CustomTransparencyWindow::Event_Close() {
  // Written once more on the way out: the control window's button may have
  // changed the setting behind the slider's back while the dialog was open.
  if (!discardSlider_) ApplySlider();
  CM::o->Redraw();
  WindowLinks::FocusControlWindow();
}

void CustomTransparencyWindow::CloseDiscardingSlider() {
  discardSlider_ = true;
  close();
}
