#include "dialogs/frame/customdatascalingwindow.h"

#include "app/controlmodule.h"
#include "dialogs/dialogcontrols.h"
#include "overlay/myoverlay.h"
#include "platform/numbers.h"

#include <QLineEdit>

namespace CM = ControlModule;

CustomDataScalingWindow::CustomDataScalingWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Grid Dimensions and Scaling"), 338, 109);
  const Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignVCenter;
  dialogs::AddLabel(this, QStringLiteral("Height"), 9, 37, 44, 20, captionAlignment);
  CustomDataScalingHeight = dialogs::AddField(this, 62, 37, 50, 22);
  dialogs::AddLabel(this, QStringLiteral("Width"), 119, 37, 33, 20, captionAlignment);
  CustomDataScalingWidth = dialogs::AddField(this, 161, 37, 50, 22);
  dialogs::AddLabel(this, QStringLiteral("Scaling"), 218, 37, 40, 20, captionAlignment);
  CustomDataScalingBox = dialogs::AddField(this, 267, 37, 50, 22, Qt::AlignRight);
  QObject::connect(CustomDataScalingBox, &QLineEdit::textChanged, this, [this] { CustomDataScalingBox_TextChange(); });
}

void CustomDataScalingWindow::CustomDataScalingBox_TextChange() {
  CM::DataScaling = numbers::Val(CustomDataScalingBox->text());
  CM::o->Redraw();
}

void CustomDataScalingWindow::Event_Open() {
  CM::DataXYPoints = true;
  CM::o->RedrawGrid();
  const QString whole = QStringLiteral("#####");
  CustomDataScalingWidth->setText(numbers::Format(static_cast<double>(CM::GridWidth) * CM::DataScaling, whole));
  CustomDataScalingHeight->setText(numbers::Format(static_cast<double>(CM::GridHeight) * CM::DataScaling, whole));
  CustomDataScalingBox->setText(numbers::Format(CM::DataScaling, QStringLiteral("####.00000")));
  dialogs::TakeFocus(this);
}
