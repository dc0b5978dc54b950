#include "dialogs/frame/screenscalingwindow.h"

#include "app/controlmodule.h"
#include "dialogs/dialogcontrols.h"
#include "platform/numbers.h"
#include "platform/screen.h"

#include <QLineEdit>

namespace CM = ControlModule;

namespace {
constexpr Color kReadOnlyBackground = 0xC0C0C0;
}  // namespace

// No close box: the dialog only ever hides, so its fields keep what was typed.
ScreenScalingWindow::ScreenScalingWindow()
    : SharedWindow(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
  dialogs::SetUpDialog(this, QStringLiteral("Screen Scaling Factor"), 328, 159);
  dialogs::AddLabel(this, QStringLiteral("Screen Width per Computer's Settings"), 20, 17, 195, 20);
  ScreenWidthBox = dialogs::AddField(this, 227, 17, 81, 22, Qt::AlignLeft, kReadOnlyBackground);
  ScreenWidthBox->setEnabled(false);
  dialogs::AddLabel(this, QStringLiteral("Enter Actual Monitor Screen Width"), 20, 51, 195, 20);
  MonitorWidthBox = dialogs::AddField(this, 227, 51, 81, 22);
  dialogs::AddLabel(this, QStringLiteral("Screen Scaling Factor"), 20, 83, 160, 20);
  ScreenScalingBox = dialogs::AddField(this, 227, 83, 81, 22, Qt::AlignRight, kReadOnlyBackground);
  ScreenScalingBox->setEnabled(false);
  QObject::connect(MonitorWidthBox, &QLineEdit::textChanged, this, [this] { MonitorWidthBox_TextChange(); });
  QObject::connect(ScreenScalingBox, &QLineEdit::textChanged, this, [this] { ScreenScalingBox_TextChange(); });
}

void ScreenScalingWindow::MonitorWidthBox_TextChange() {
  const double factor = dialogs::Ratio(numbers::Val(MonitorWidthBox->text()), numbers::Val(ScreenWidthBox->text()));
  ScreenScalingBox->setText(numbers::Format(factor, QStringLiteral("####.####")));
}

void ScreenScalingWindow::ScreenScalingBox_TextChange() { CM::ScreenScaling = numbers::Val(ScreenScalingBox->text()); }

void ScreenScalingWindow::Event_Open() {
  // The reported width goes in first: the monitor field's handler divides by it.
  const QString width = QString::number(screen::MainWidth());
  ScreenWidthBox->setText(width);
  MonitorWidthBox->setText(width);
}
