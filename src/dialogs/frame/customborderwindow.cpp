#include "dialogs/frame/customborderwindow.h"

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "dialogs/updownarrows.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"
#include "platform/widgets/wheel.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <cstdlib>

namespace CM = ControlModule;

const QString CustomBorderWindow::kHelpText = QStringLiteral(
    "The Border area outside the grid is included when the image is saved to disk or copied to the clipboard. "
    "Attractive framing and matting dimensions are achieved when the Border : Grid area ratio displayed above is "
    "closest to 1.618, the golden ratio.");

namespace {

// A border text's width: its leading number, cut toward zero.
std::int64_t WidthOf(const QString& text) { return numbers::Trunc(numbers::Val(text)); }

HiddenText& CWBorder() { return WindowLinks::ControlHolders().CWBorder; }

// The mouse entering the field and the wheel turned over it. Neither is
// consumed: the field and the dialog go on with them.
class BorderBoxEvents : public QObject {
 public:
  BorderBoxEvents(QLineEdit* field, CustomBorderWindow* dialog) : QObject(field), dialog_(dialog) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Enter) dialog_->CustomBorderBox_MouseEnter();
    if (event->type() == QEvent::FocusOut) dialog_->ShowBorder();
    if (event->type() == QEvent::Wheel) Wheel(static_cast<QWheelEvent&>(*event));
    return false;
  }

 private:
  void Wheel(const QWheelEvent& event) {
    if (!WheelSteps::HasDelta(event)) return;
    const int steps = steps_.Take(event);
    const QPoint p = event.position().toPoint();
    if (steps == 0) dialog_->CustomBorderBox_MouseWheel(p.x(), p.y(), 0, 0);
    for (int i = 0; i < std::abs(steps); ++i) dialog_->CustomBorderBox_MouseWheel(p.x(), p.y(), 0, steps > 0 ? 1 : -1);
  }

  CustomBorderWindow* dialog_;
  WheelSteps steps_;
};

}  // namespace

CustomBorderWindow::CustomBorderWindow()
    : SharedWindow(DialogDesign{QStringLiteral("Set Border Width in Pixels"), 238, 167}) {
  CustomBorderWindowText = dialogs::AddLabel(this, QStringLiteral("Enter border width:"), 22, 14, 102, 23);
  CustomBorderBox = dialogs::AddField(this, 120, 14, 81, 22, Qt::AlignRight);
  // The field overlaps the end of its prompt's box; it must stay clickable.
  CustomBorderBox->raise();
  BorderArrows = new UpDownArrows(this, 205, 14, 13, 23);
  BorderArrows->Up = [this] { BorderArrows_Up(); };
  BorderArrows->Down = [this] { BorderArrows_Down(); };
  BorderSizeText = dialogs::AddLabel(this, QStringLiteral("Border size:"), 23, 43, 189, 20);
  BorderGridSizeText = dialogs::AddLabel(this, QStringLiteral("Grid size:"), 23, 67, 189, 20);
  BorderGridAreaText = dialogs::AddLabel(this, QStringLiteral("Border : Grid area ratio ="), 23, 93, 189, 20);
  CustomBorderHelpBttn = AddHelpButton(20, 125, kHelpText, [this] { CustomBorderHelpBttn_Action(); });
  // Not the window's cancel button: Escape closes through the key handler.
  CustomCloseButton =
      AddPushButton(QStringLiteral("Cancel"), 57, 125, 75, 22, [this] { CustomCloseButton_Action(); });
  CustomBorderOK = AddPushButton(QStringLiteral("OK"), 141, 125, 75, 22, [this] { CustomBorderOK_Action(); });
  SetDefaultButton(CustomBorderOK);

  QObject::connect(CustomBorderBox, &QLineEdit::textChanged, this, [this] { CustomBorderBox_TextChange(); });
  dialogs::OnFieldKeyDown(CustomBorderBox, [this](int keyCode) { CustomBorderBox_KeyDown(keyCode); });
  CustomBorderBox->installEventFilter(new BorderBoxEvents(CustomBorderBox, this));
}

void CustomBorderWindow::CustomBorderBox_TextChange() {
  // The control window's handler moves and resizes the overlay by the change,
  // held to what the overlay can take around its grid; it runs only when the
  // text or the width differs, so a text that is already in force changes
  // nothing.
  PassFieldOn();
  CM::o->RedrawGrid();
}

void CustomBorderWindow::PassFieldOn() {
  const QScopedValueRollback fromField(passingFieldOn_, true);
  CWBorder().SetText(CustomBorderBox->text());
}

void CustomBorderWindow::ShowBorder() {
  if (passingFieldOn_) return;
  // Shown, not typed: nothing is applied again.
  const QSignalBlocker quiet(CustomBorderBox);
  CustomBorderBox->setText(numbers::Format(CM::Border, QStringLiteral("####")));
}

void CustomBorderWindow::CustomBorderBox_KeyDown(int keyCode) {
  // In floating point: a typed width may lie at the end of the integers.
  const double width = static_cast<double>(WidthOf(CustomBorderBox->text()));
  const QString mask = QStringLiteral("####");
  const bool step = keyCode == keyboard::kUp || (keyCode == keyboard::kDown && width != 0);
  if (step) CustomBorderBox->setText(numbers::Format(keyCode == keyboard::kUp ? width + 1 : width - 1, mask));
  PassFieldOn();
  if (step) ShowBorder();
}

void CustomBorderWindow::CustomBorderBox_MouseEnter() { CM::MouseCursorStandard(); }

bool CustomBorderWindow::CustomBorderBox_MouseWheel(int x, int y, int deltaX, int deltaY) {
  WindowLinks::BorderWheel(x, y, deltaX, deltaY);
  CustomBorderBox->setText(CWBorder().Text());
  return false;
}

void CustomBorderWindow::ArrowStep(bool withinLimits, std::int64_t n) {
  const QString text = numbers::Format(static_cast<double>(n), QStringLiteral("#####"));
  // Within the limits the border text's handler applies the step, stopping
  // at the overlay's bounds, and shows the result here.
  if (withinLimits) {
    CWBorder().SetText(text);
    return;
  }
  CM::Border = n;
  CustomBorderBox->setText(text);
}

void CustomBorderWindow::BorderArrows_Down() {
  const std::int64_t width = WidthOf(CWBorder().Text());
  if (width > 0)
    ArrowStep(true, width - 1);
  else
    ArrowStep(false, 0);
}

void CustomBorderWindow::BorderArrows_Up() {
  const std::int64_t highest = screen::MainHeight();
  const std::int64_t width = WidthOf(CWBorder().Text());
  if (width < highest)
    ArrowStep(true, width + 1);
  else
    ArrowStep(false, highest);
}

void CustomBorderWindow::CustomBorderOK_Action() {
  PassFieldOn();
  setVisible(false);
  WindowLinks::FocusControlWindow();
}

void CustomBorderWindow::CustomCloseButton_Action() {
  setVisible(false);
  WindowLinks::FocusControlWindow();
}

void CustomBorderWindow::CustomBorderHelpBttn_Action() { ShowHelp(kHelpText); }

void CustomBorderWindow::showEvent(QShowEvent* event) {
  DialogFrame::showEvent(event);
  WindowLinks::BorderGridAreaCalc();
}

void CustomBorderWindow::Event_Open() {
  // Built hidden at start-up; the control window's opening must not show it.
  if (CM::CWIsOpening) return;
  CustomBorderBox->setText(CWBorder().Text());
  WindowLinks::BorderGridAreaCalc();
  show();
  dialogs::TakeFocus(this);
  CustomBorderWindowText->setFocus();
}

void CustomBorderWindow::Event_Close() { WindowLinks::FocusControlWindow(); }
