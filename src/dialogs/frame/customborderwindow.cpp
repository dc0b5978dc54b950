#include "dialogs/frame/customborderwindow.h"

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "overlay/myoverlay.h"
#include "platform/numbers.h"

#include <QLineEdit>
#include <cmath>

namespace CM = ControlModule;

CustomBorderWindow::CustomBorderWindow() : SharedWindow(nullptr, Qt::Dialog) {
  dialogs::SetUpDialog(this, QStringLiteral("Set Border Width in Pixels"), 238, 167);
  CustomBorderWindowText = dialogs::AddLabel(this, QStringLiteral("Enter border width:"), 22, 14, 102, 23);
  CustomBorderBox = dialogs::AddField(this, 120, 14, 81, 22, Qt::AlignRight);
  BorderSizeText = dialogs::AddLabel(this, QStringLiteral("Border size:"), 23, 43, 189, 20);
  BorderGridSizeText = dialogs::AddLabel(this, QStringLiteral("Grid size:"), 23, 67, 189, 20);
  BorderGridAreaText = dialogs::AddLabel(this, QStringLiteral("Border : Grid area ratio ="), 23, 93, 189, 20);
  // The field overlaps the end of its prompt's box; it must stay clickable.
  CustomBorderBox->raise();
  QObject::connect(CustomBorderBox, &QLineEdit::textChanged, this, [this] { CustomBorderBox_TextChange(); });
}

void CustomBorderWindow::CustomBorderBox_TextChange() {
  const CM::Integer old = CM::Border;
  CM::Border = numbers::Trunc(numbers::Val(CustomBorderBox->text()));
  ControlWindow::Instance()->CWBorder.SetText(CustomBorderBox->text());
  // Worked in floating point: a typed border has no bound, and the
  // differences of huge values must saturate, not overflow.
  const double border = static_cast<double>(CM::Border);
  CM::GridXYOrigin = numbers::SaturatingInteger(border - std::floor(static_cast<double>(CM::Brush) / 2.0));
  const double shift = static_cast<double>(old) - border;
  // The overlay moves by the change so that the grid stays put on the screen.
  CM::o->SetTop(numbers::SaturatingInteger(static_cast<double>(CM::o->Top()) + shift));
  CM::o->SetLeft(numbers::SaturatingInteger(static_cast<double>(CM::o->Left()) + shift));
  const CM::Integer grow = numbers::SaturatingInteger(-2.0 * shift);
  CM::o->ResizeGrid(grow, grow);
  CM::o->RedrawGrid();
}

void CustomBorderWindow::Event_Open() {
  // Built hidden at start-up; the control window's opening must not show it.
  if (CM::CWIsOpening) return;
  CustomBorderBox->setText(ControlWindow::Instance()->CWBorder.Text());
  CM::BorderGridAreaCalc();
  show();
  dialogs::TakeFocus(this);
  CustomBorderWindowText->setFocus();
}
