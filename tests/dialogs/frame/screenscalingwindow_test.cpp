// The screen-scaling dialog: the factor is the typed monitor width over the
// reported screen width, passed through the factor field into the setting.

#include "app/controlmodule.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "platform/screen.h"
#include "support/startedapp.h"

#include <QLineEdit>

namespace CM = ControlModule;

using ScreenScalingWindowTest = StartedApp;

TEST_F(ScreenScalingWindowTest, OpeningStartsFromTheReportedWidthAndFactorOne) {
  CM::ScreenScaling = 3.0;
  ScreenScalingWindow* dialog = ScreenScalingWindow::Instance();
  const QString width = QString::number(screen::MainWidth());
  EXPECT_EQ(dialog->ScreenWidthBox->text(), width);
  EXPECT_EQ(dialog->MonitorWidthBox->text(), width);
  EXPECT_EQ(dialog->ScreenScalingBox->text(), "1");
  EXPECT_DOUBLE_EQ(CM::ScreenScaling, 1.0);
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ScreenScalingWindowTest, MonitorWidthSetsTheFactor) {
  struct Case {
    const char *screenWidth, *monitor, *factorText;
    double factor;
  };
  const Case cases[] = {
      {"1440", "2880", "2", 2.0},       {"1440", "1000", "0.6944", 0.6944}, {"1440", "", "0", 0.0},
      {"1440", "-1440", "-1", -1.0},    {"0", "2880", "", 0.0},
  };
  ScreenScalingWindow* dialog = ScreenScalingWindow::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monitor << " on " << c.screenWidth);
    dialog->ScreenWidthBox->setText(QString::fromLatin1(c.screenWidth));
    // A known start, so that every case really changes both fields.
    dialog->MonitorWidthBox->setText(QStringLiteral("7"));
    dialog->ScreenScalingBox->setText(QStringLiteral("99"));
    dialog->MonitorWidthBox->setText(QString::fromLatin1(c.monitor));
    EXPECT_EQ(dialog->ScreenScalingBox->text(), c.factorText);
    EXPECT_DOUBLE_EQ(CM::ScreenScaling, c.factor);
  }
}
