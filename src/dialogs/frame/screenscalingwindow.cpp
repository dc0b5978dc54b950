/*
 * Builds the screen scaling dialog around three chained fields: the reported width is read-only,
 * the monitor width is typed, and the read-only factor field drives ControlModule::ScreenScaling.
 * Opening writes the reported width into both width fields. Each change of the monitor field works
 * out the factor text again, and each change of the factor text is parsed into the setting. OK,
 * Cancel and a close request all just hide the window, so the setting is whatever the last edit
 * produced.
 */
#include "dialogs/frame/screenscalingwindow.h"

#include "app/controlmodule.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"

#include <QLineEdit>
#include <QPushButton>

namespace CM = ControlModule;

const QString ScreenScalingWindow::kHelpText = QStringLiteral(
    "This adjusts the Screen Scaling factor used when doing a screen save, copy or print. The Screen Width per "
    "Computer's Settings is what Quorvande detects as your screen width in pixels based on your custom display "
    "settings for resolution and/or scaling. Enter the Actual Monitor Screen Width for this monitor as per the "
    "monitor's original specifications. The Screen Scaling Factor will then allow Quorvande to properly determine "
    "what area of the monitor's screen to use for screen save, copy or print.");

namespace {

// Background of the two fields the user cannot edit: the reported width and the factor.
constexpr Color kReadOnlyBackground = 0xC0C0C0;

// The tooltip speaks of save and copy only.
QString HelpTooltip() {
  // Copies the help text and swaps out the phrase that names print, so the dialog's help and its
  // tooltip come from one string; if the phrase is absent, the text stays whole.
  QString text = ScreenScalingWindow::kHelpText;
  return text.replace(QStringLiteral("screen save, copy or print"), QStringLiteral("screen save or copy"));
}

}  // namespace

ScreenScalingWindow::ScreenScalingWindow()
    : SharedWindow(DialogDesign{QStringLiteral("Screen Scaling Factor"), 328, 159, false, true, false}) {
  ScreenWidthText = dialogs::AddLabel(this, QStringLiteral("Screen Width per Computer's Settings"), 20, 17, 195, 20);
  ScreenWidthBox = dialogs::AddField(this, 227, 17, 81, 22, Qt::AlignLeft, kReadOnlyBackground);
  ScreenWidthBox->setEnabled(false);
  MonitorWidthText = dialogs::AddLabel(this, QStringLiteral("Enter Actual Monitor Screen Width"), 20, 51, 195, 20);
  MonitorWidthBox = dialogs::AddField(this, 227, 51, 81, 22);
  ScreenScalingFactorText = dialogs::AddLabel(this, QStringLiteral("Screen Scaling Factor"), 20, 83, 160, 20);
  ScreenScalingBox = dialogs::AddField(this, 227, 83, 81, 22, Qt::AlignRight, kReadOnlyBackground);
  ScreenScalingBox->setEnabled(false);
  // Created in the keyboard focus order: the monitor field, OK, Cancel, "?".
  ScreenScalingOK = AddPushButton(QStringLiteral("OK"), 241, 117, 67, 22, [this] { ScreenScalingOK_Action(); });
  SetDefaultButton(ScreenScalingOK);
  ScreenScalingCancel =
      AddPushButton(QStringLiteral("Cancel"), 155, 117, 67, 22, [this] { ScreenScalingCancel_Action(); });
  SetCancelButton(ScreenScalingCancel);
  ScreenScalingHelp = AddHelpButton(20, 117, HelpTooltip(), [this] { ScreenScalingHelp_Action(); });

  // Connected last: the chain from monitor field to factor field to setting needs both fields in
  // place.
  QObject::connect(MonitorWidthBox, &QLineEdit::textChanged, this, [this] { MonitorWidthBox_TextChange(); });
  QObject::connect(ScreenScalingBox, &QLineEdit::textChanged, this, [this] { ScreenScalingBox_TextChange(); });
  dialogs::OnFieldKeyDown(MonitorWidthBox, [this](int keyCode) { MonitorWidthBox_KeyDown(keyCode); });
}

void ScreenScalingWindow::ShowFactor() {
  // A reported width of 0 gives no factor: the field shows nothing, read as 0.
  const double factor = dialogs::Ratio(numbers::Val(MonitorWidthBox->text()), numbers::Val(ScreenWidthBox->text()));
  // Example: 2560 typed over a reported 1920 gives a ratio of about 1.3333, and writing it here
  // fires ScreenScalingBox_TextChange.
  ScreenScalingBox->setText(numbers::Format(factor, QStringLiteral("####.####")));
}

void ScreenScalingWindow::MonitorWidthBox_TextChange() { ShowFactor(); }

void ScreenScalingWindow::MonitorWidthBox_KeyDown(int keyCode) {
  if (keyCode == keyboard::kReturn || keyCode == keyboard::kEnter) ShowFactor();
  dialogs::HighlightFields({MonitorWidthBox}, {ScreenScalingBox, ScreenWidthBox});
}

// Parses the factor back from its text, so the setting holds what the field shows rather than the
// ratio itself.
void ScreenScalingWindow::ScreenScalingBox_TextChange() { CM::ScreenScaling = numbers::Val(ScreenScalingBox->text()); }

void ScreenScalingWindow::ScreenScalingOK_Action() { setVisible(false); }

// Hides just as OK does: the factor written by the last edit stays in
// ControlModule::ScreenScaling.
void ScreenScalingWindow::ScreenScalingCancel_Action() { setVisible(false); }

void ScreenScalingWindow::ScreenScalingHelp_Action() { ShowHelp(kHelpText); }

bool ScreenScalingWindow::CancelClose() {
  setVisible(false);
  return true;
}

void ScreenScalingWindow::Event_Open() {
  // The reported width goes in first: the monitor field's handler divides by it.
  // In device pixels, as the capture counts them: the factor corrects only
  // what the screen's own scale factor does not.
  const QString width = QString::number(screen::MainDeviceWidth());
  ScreenWidthBox->setText(width);
  MonitorWidthBox->setText(width);
}
