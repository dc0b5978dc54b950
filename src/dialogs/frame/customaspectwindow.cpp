#include "dialogs/frame/customaspectwindow.h"

#include "app/controlmodule.h"
#include "controlwindow/focuscontrolwindow.h"
#include "dialogs/dialogcontrols.h"
#include "platform/numbers.h"

#include <QLineEdit>

namespace CM = ControlModule;

CustomAspectWindow::CustomAspectWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Set Aspect Varid"), 331, 97);
  dialogs::AddLabel(this, QStringLiteral("Aspect"), 206, 32, 38, 20, Qt::AlignRight | Qt::AlignVCenter);
  CustomAspectBox = dialogs::AddField(this, 249, 32, 58, 22, Qt::AlignRight);
}

void CustomAspectWindow::Event_Open() {
  dialogs::TakeFocus(this);
  // A grid without width has no ratio and leaves the box empty.
  const double ratio = dialogs::Ratio(static_cast<double>(CM::GridHeight), static_cast<double>(CM::GridWidth));
  CustomAspectBox->setText(numbers::Format(ratio, QStringLiteral("####.####")));
}

void CustomAspectWindow::Event_Close() { FocusControlWindow(); }
