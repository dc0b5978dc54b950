/*
 * Dialog that sets ControlModule's DataScaling, the units-per-pixel factor used for the grid's XY
 * dimensions. The Height and Width fields never set the factor themselves. Their change and key
 * handlers write the Scaling field with the field's number over the grid's pixel side, and the
 * Scaling field's change handler turns that text into DataScaling and redraws. So each edit takes
 * effect as it is typed, and OK, Cancel and Escape only hide the dialog. Opening turns on
 * DataXYPoints and fills all three fields from the factor in force.
 */
#include "dialogs/frame/customdatascalingwindow.h"

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace CM = ControlModule;

const QString CustomDataScalingWindow::kHelpText = QStringLiteral(
    "This adjusts the XY dimensions shown on the grid to match those of your project.  Enter the Height OR Width "
    "of your project and the grid dimensions will adjust to those on your project.  Alternatively, enter a number "
    "into the Scaling box and the XY dimensions of the grid will display the screen pixel dimensions multiplied by "
    "the Scaling factor.");

namespace {

// Return and Enter are separate codes here: the Scaling and Width handlers accept either, while
// the Height handler tests only Enter.
bool IsReturnOrEnter(int keyCode) { return keyCode == keyboard::kReturn || keyCode == keyboard::kEnter; }

// Project units per pixel when the grid's side of this many pixels measures
// the field's number; a grid without that side gives no factor, shown empty.
QString FactorText(const QLineEdit* field, CM::Integer pixels) {
  // Example: 100 in the Height field over a 400-pixel grid height gives 0.25, so the grid's 400
  // pixels then show as 400 × 0.25 = 100.
  const double factor = dialogs::Ratio(numbers::Val(field->text()), static_cast<double>(pixels));
  return numbers::Format(factor, QStringLiteral("####.#####"));
}

}  // namespace

CustomDataScalingWindow::CustomDataScalingWindow()
    : SharedWindow(DialogDesign{QStringLiteral("Grid Dimensions and Scaling"), 338, 109}) {
  const Qt::Alignment captionAlignment = Qt::AlignRight | Qt::AlignVCenter;
  CustomScalingWindowText = dialogs::AddLabel(
      this, QStringLiteral("Enter Height, Width or Scaling Varid to customize dimensions"), 18, 6, 308, 23);
  // Created in the keyboard focus order: Height, Width, Scaling, OK, Cancel,
  // "Reset to pixels", "?".
  CustomScalingLabelH = dialogs::AddLabel(this, QStringLiteral("Height"), 9, 37, 44, 20, captionAlignment);
  CustomDataScalingHeight = dialogs::AddField(this, 62, 37, 50, 22);
  CustomScalingLabelW = dialogs::AddLabel(this, QStringLiteral("Width"), 119, 37, 33, 20, captionAlignment);
  CustomDataScalingWidth = dialogs::AddField(this, 161, 37, 50, 22);
  CustomScalingLabelScale = dialogs::AddLabel(this, QStringLiteral("Scaling"), 218, 37, 40, 20, captionAlignment);
  CustomDataScalingBox = dialogs::AddField(this, 267, 37, 50, 22, Qt::AlignRight);
  // Five decimals fill the design's 50 pixels only in a narrow font; the
  // desktop's sans needs one pixel less to show them whole.
  CustomDataScalingBox->setFont(dialogs::DialogFont(dialogs::kDesignPixelSize - 1));
  CustomDimensionOK = AddPushButton(QStringLiteral("OK"), 249, 70, 67, 22, [this] { CustomDimensionOK_Action(); });
  SetDefaultButton(CustomDimensionOK);
  CustomScalingCancel =
      AddPushButton(QStringLiteral("Cancel"), 171, 70, 67, 22, [this] { CustomScalingCancel_Action(); });
  // Escape reaches the same action through keyPressEvent as well.
  SetCancelButton(CustomScalingCancel);
  CustomScalingReset =
      AddPushButton(QStringLiteral("Reset to pixels"), 58, 70, 101, 22, [this] { CustomScalingReset_Action(); });
  CustomScalingHelp = AddHelpButton(18, 70, kHelpText, [this] { CustomScalingHelp_Action(); });

  // Writes from the Height and Width handlers fire this connection too, which is how those fields
  // reach DataScaling. textChanged fires only when the text actually changes, so a factor text
  // equal to the current one leaves DataScaling untouched.
  QObject::connect(CustomDataScalingBox, &QLineEdit::textChanged, this, [this] { CustomDataScalingBox_TextChange(); });
  QObject::connect(CustomDataScalingHeight, &QLineEdit::textChanged, this,
                   [this] { CustomDataScalingHeight_TextChange(); });
  QObject::connect(CustomDataScalingWidth, &QLineEdit::textChanged, this,
                   [this] { CustomDataScalingWidth_TextChange(); });
  dialogs::OnFieldKeyDown(CustomDataScalingBox, [this](int keyCode) { CustomDataScalingBox_KeyDown(keyCode); });
  dialogs::OnFieldKeyDown(CustomDataScalingHeight,
                          [this](int keyCode) { CustomDataScalingHeight_KeyDown(keyCode); });
  dialogs::OnFieldKeyDown(CustomDataScalingWidth, [this](int keyCode) { CustomDataScalingWidth_KeyDown(keyCode); });
}

void CustomDataScalingWindow::CustomDataScalingBox_TextChange() {
  CM::DataScaling = numbers::Val(CustomDataScalingBox->text());
  CM::o->Redraw();
}

void CustomDataScalingWindow::CustomDataScalingHeight_TextChange() {
  CustomDataScalingBox->setText(FactorText(CustomDataScalingHeight, CM::GridHeight));
  CM::o->Redraw();
}

void CustomDataScalingWindow::CustomDataScalingWidth_TextChange() {
  CustomDataScalingBox->setText(FactorText(CustomDataScalingWidth, CM::GridWidth));
  CM::o->Redraw();
}

void CustomDataScalingWindow::CustomDataScalingBox_KeyDown(int keyCode) {
  if (IsReturnOrEnter(keyCode)) {
    // Set here as well as by the change handler, so the factor is in force before the dialog
    // hides.
    CM::DataScaling = numbers::Val(CustomDataScalingBox->text());
    HideAndFocusControlWindow();
  }
  dialogs::HighlightFields({CustomDataScalingBox}, {CustomDataScalingHeight, CustomDataScalingWidth});
}

void CustomDataScalingWindow::CustomDataScalingHeight_KeyDown(int keyCode) {
  // From the text as it stands before the key; the change handler follows
  // with the text the key leaves.
  CustomDataScalingBox->setText(FactorText(CustomDataScalingHeight, CM::GridHeight));
  CM::o->Redraw();
  if (keyCode == keyboard::kEnter) HideAndFocusControlWindow();
  dialogs::HighlightFields({CustomDataScalingHeight}, {CustomDataScalingBox, CustomDataScalingWidth});
}

void CustomDataScalingWindow::CustomDataScalingWidth_KeyDown(int keyCode) {
  // Only Return or Enter works the factor out here; any key still redraws, and the change handler
  // recomputes once the key has edited the text.
  if (IsReturnOrEnter(keyCode)) CustomDataScalingBox->setText(FactorText(CustomDataScalingWidth, CM::GridWidth));
  CM::o->Redraw();
  dialogs::HighlightFields({CustomDataScalingWidth}, {CustomDataScalingBox, CustomDataScalingHeight});
}

// The Scaling field is set to 1 first. The two side writes then fire their change handlers, and
// each divides a whole-pixel side by itself, giving 1 again as long as the grid has both sides.
void CustomDataScalingWindow::CustomScalingReset_Action() {
  CustomDataScalingBox->setText(QStringLiteral("1"));
  const QString whole = QStringLiteral("####0");
  CustomDataScalingHeight->setText(numbers::Format(static_cast<double>(CM::GridHeight), whole));
  CustomDataScalingWidth->setText(numbers::Format(static_cast<double>(CM::GridWidth), whole));
}

void CustomDataScalingWindow::CustomDimensionOK_Action() { setVisible(false); }

void CustomDataScalingWindow::CustomScalingCancel_Action() { setVisible(false); }

void CustomDataScalingWindow::CustomScalingHelp_Action() { ShowHelp(kHelpText); }

void CustomDataScalingWindow::HideAndFocusControlWindow() {
  setVisible(false);
  WindowLinks::FocusControlWindow();
}

void CustomDataScalingWindow::Event_Open() {
  // The flag is set and the grid redrawn before the fields are filled.
  CM::DataXYPoints = true;
  CM::o->RedrawGrid();
  // Each write derives the factor again from the rounded text.
  const QString whole = QStringLiteral("#####");
  CustomDataScalingWidth->setText(numbers::Format(static_cast<double>(CM::GridWidth) * CM::DataScaling, whole));
  CustomDataScalingHeight->setText(numbers::Format(static_cast<double>(CM::GridHeight) * CM::DataScaling, whole));
  // This last write puts the factor that was in force back into the Scaling field at five
  // decimals. If that text differs from what the side writes left there, its change handler sets
  // DataScaling from it, replacing the factors taken from the rounded sides.
  CustomDataScalingBox->setText(numbers::Format(CM::DataScaling, QStringLiteral("####.00000")));
  dialogs::TakeFocus(this);
}

void CustomDataScalingWindow::Event_Close() { WindowLinks::FocusControlWindow(); }

void CustomDataScalingWindow::keyPressEvent(QKeyEvent* event) {
  // Escape is matched by character code and consumed; every other key goes on to DialogFrame.
  if (keyboard::CharacterCode(*event) != keyboard::kEscape) {
    DialogFrame::keyPressEvent(event);
    return;
  }
  CustomScalingCancel_Action();
  event->accept();
}
