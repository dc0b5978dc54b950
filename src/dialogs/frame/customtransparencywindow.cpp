#include "dialogs/frame/customtransparencywindow.h"

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/focuscontrolwindow.h"
#include "dialogs/dialogcontrols.h"
#include "overlay/myoverlay.h"

#include <QSlider>

namespace CM = ControlModule;

CustomTransparencyWindow::CustomTransparencyWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Transparency"), 205, 106);
  dialogs::AddLabel(this, QStringLiteral("Select Transparency Level"), 17, 10, 137, 20);
  CustomTransparencySlider = new QSlider(Qt::Horizontal, this);
  CustomTransparencySlider->setGeometry(18, 47, 168, 16);
  CustomTransparencySlider->setRange(0, 100);
  CustomTransparencySlider->setValue(100);
  CustomTransparencySlider->setSingleStep(1);
  CustomTransparencySlider->setPageStep(20);
  CustomTransparencySlider->setTracking(true);
  CustomTransparencySlider->setTickPosition(QSlider::NoTicks);
  // Out of the Tab order, as designed; a click still focuses it.
  CustomTransparencySlider->setFocusPolicy(Qt::ClickFocus);
  CustomTransparencySlider->setToolTip(QStringLiteral("Transparency of the grid lines and border"));
  QObject::connect(CustomTransparencySlider, &QSlider::valueChanged, this,
                   [this] { CustomTransparencySlider_ValueChanged(); });
}

void CustomTransparencyWindow::CustomTransparencySlider_ValueChanged() {
  // The holder's own change handler applies the opacity.
  ControlWindow::Instance()->CWTransparency.SetValue(CustomTransparencySlider->value());
}

void CustomTransparencyWindow::Event_Open() {
  CustomTransparencySlider->setValue(ControlWindow::Instance()->CWTransparency.Value());
  CM::o->Redraw();
  CM::o->Show();
  dialogs::TakeFocus(this);
}

void CustomTransparencyWindow::Event_Close() {
  // Written once more on the way out: the control window's button may have
  // changed the setting behind the slider's back while the dialog was open.
  const int value = CustomTransparencySlider->value();
  ControlWindow::Instance()->CWTransparency.SetValue(value);
  CM::o->SetAlpha(value / 100.0);
  CM::o->Redraw();
  FocusControlWindow();
}
