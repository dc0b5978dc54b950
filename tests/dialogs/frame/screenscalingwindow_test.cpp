// The screen-scaling dialog: the factor is the typed monitor width over the
// reported screen width, passed through the factor field into the setting.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "platform/screens/screen.h"
#include "support/startedapp.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace CM = ControlModule;

using ScreenScalingWindowTest = StartedApp;

TEST_F(ScreenScalingWindowTest, OpeningStartsFromTheReportedWidthAndFactorOne) {
  // A factor other than 1 beforehand shows that opening resets the setting to 1.0.
  CM::ScreenScaling = 3.0;
  ScreenScalingWindow* dialog = ScreenScalingWindow::Instance();
  // Both width fields start at the main screen's reported width, so their ratio, and hence the
  // factor, is 1.
  const QString width = QString::number(screen::MainWidth());
  EXPECT_EQ(dialog->ScreenWidthBox->text(), width);
  EXPECT_EQ(dialog->MonitorWidthBox->text(), width);
  EXPECT_EQ(dialog->ScreenScalingBox->text(), "1");
  EXPECT_DOUBLE_EQ(CM::ScreenScaling, 1.0);
  // This dialog has no close box of its own.
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(ScreenScalingWindowTest, MonitorWidthSetsTheFactor) {
  struct Case {
    const char *screenWidth, *monitor, *factorText;
    double factor;
  };
  // Worked through: 2880 / 1440 = 2, and 1000 / 1440 = 0.69444…, which shows as "0.6944" and is
  // stored as 0.6944. An empty monitor width counts as 0, and -1440 gives -1. A screen width of 0
  // leaves the factor text empty and the setting at 0.
  const Case cases[] = {
      {"1440", "2880", "2", 2.0},       {"1440", "1000", "0.6944", 0.6944}, {"1440", "", "0", 0.0},
      {"1440", "-1440", "-1", -1.0},    {"0", "2880", "", 0.0},
  };
  ScreenScalingWindow* dialog = ScreenScalingWindow::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monitor << " on " << c.screenWidth);
    // The screen width goes in first, because changing the monitor width is what works the factor
    // out.
    dialog->ScreenWidthBox->setText(QString::fromLatin1(c.screenWidth));
    // A known start, so that every case really changes both fields.
    dialog->MonitorWidthBox->setText(QStringLiteral("7"));
    dialog->ScreenScalingBox->setText(QStringLiteral("99"));
    // setText raises no user edit, yet the factor is still worked out, so the dialog reacts to any
    // change of the text, not only to typing.
    dialog->MonitorWidthBox->setText(QString::fromLatin1(c.monitor));
    EXPECT_EQ(dialog->ScreenScalingBox->text(), c.factorText);
    EXPECT_DOUBLE_EQ(CM::ScreenScaling, c.factor);
  }
}

TEST_F(ScreenScalingWindowTest, EveryWayOutOnlyHidesAndTheTextsStayForTheNextShowing) {
  // kClose: the window manager's close, which a dialog without a close box still gets.
  enum Way { kOk, kCancel, kEscape, kReturn, kEnter, kClose };
  for (Way way : {kOk, kCancel, kEscape, kReturn, kEnter, kClose}) {
    SCOPED_TRACE(way);
    // This control-window action shows the dialog. It is called again below to show it a second
    // time.
    ControlWindow::Instance()->CWSnapCopyBttnAction2();
    ScreenScalingWindow& dialog = *ScreenScalingWindow::Instance();
    ASSERT_TRUE(dialog.isVisible());
    // A width the opening would not write: it shows whether the opening ran again.
    dialog.ScreenWidthBox->setText(QStringLiteral("1440"));
    dialog.MonitorWidthBox->setText(QStringLiteral("2880"));
    // Written behind the field's back: only Return and Enter work the factor out again.
    dialog.ScreenScalingBox->setText(QStringLiteral("9"));
    if (way == kOk) QTest::mouseClick(dialog.ScreenScalingOK, Qt::LeftButton);
    if (way == kCancel) QTest::mouseClick(dialog.ScreenScalingCancel, Qt::LeftButton);
    if (way == kEscape) QTest::keyClick(dialog.MonitorWidthBox, Qt::Key_Escape);
    if (way == kReturn) QTest::keyClick(dialog.MonitorWidthBox, Qt::Key_Return);
    if (way == kEnter) QTest::keyClick(dialog.MonitorWidthBox, Qt::Key_Enter);
    if (way == kClose) dialog.close();
    // Whatever the way out, the instance survives, hidden.
    EXPECT_TRUE(ScreenScalingWindow::Exists());
    EXPECT_FALSE(dialog.isVisible());
    const bool recomputed = way == kReturn || way == kEnter;
    // Return and Enter work the factor out from 2880 / 1440 = 2 again, replacing the 9. Every
    // other way leaves the 9 that went from the factor field into the setting.
    EXPECT_DOUBLE_EQ(CM::ScreenScaling, recomputed ? 2.0 : 9.0);

    ControlWindow::Instance()->CWSnapCopyBttnAction2();
    // Showing the dialog again must not rerun the opening reset, or the screen width would go back
    // to the reported one.
    EXPECT_EQ(dialog.ScreenWidthBox->text(), "1440");
    EXPECT_EQ(dialog.MonitorWidthBox->text(), "2880");
    EXPECT_EQ(dialog.ScreenScalingBox->text(), recomputed ? "2" : "9");
  }
}

TEST_F(ScreenScalingWindowTest, TypingLightsUpTheMonitorField) {
  ScreenScalingWindow& dialog = *ScreenScalingWindow::Instance();
  dialog.ScreenWidthBox->setText(QStringLiteral("1440"));
  dialog.MonitorWidthBox->clear();
  // The characters are typed one at a time, so the factor is worked out after each of them; only
  // the value for the full "2880" is checked.
  QTest::keyClicks(dialog.MonitorWidthBox, QStringLiteral("2880"));
  EXPECT_EQ(dialog.ScreenScalingBox->text(), "2");
  EXPECT_DOUBLE_EQ(CM::ScreenScaling, 2.0);
  // The field meant for typing has a white base, while the two fields that are worked out or
  // reported are grey 0xCCCCCC.
  EXPECT_EQ(dialog.MonitorWidthBox->palette().color(QPalette::Base), QColor(0xFFFFFF));
  EXPECT_EQ(dialog.ScreenWidthBox->palette().color(QPalette::Base), QColor(0xCCCCCC));
  EXPECT_EQ(dialog.ScreenScalingBox->palette().color(QPalette::Base), QColor(0xCCCCCC));
}
