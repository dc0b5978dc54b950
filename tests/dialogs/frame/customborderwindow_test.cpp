// The border dialog's field and the control window's border text echo each
// other: every change must be applied exactly once, whichever side it came
// from, and leave the grid where it was on the screen. Typing, the arrow
// keys, the wheel and the up-down arrows all change the border.

#include "app/controlmodule.h"
#include "controlwindow/buttonsfixture.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/updownarrows.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/cursors.h"
#include "platform/screens/largestside.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"
#include "support/startedapp.h"

#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>

namespace CM = ControlModule;

class CustomBorderWindowTest : public ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    CM::o->Move(400, 300);
  }

  QLineEdit& Box() { return *CustomBorderWindow::Instance()->CustomBorderBox; }
  HiddenText& CWBorder() { return ControlWindow::Instance()->CWBorder; }

  // How often the field raises its change from now on.
  std::shared_ptr<int> CountBoxChanges() {
    auto count = std::make_shared<int>(0);
    QObject::connect(&Box(), &QLineEdit::textChanged, [count] { ++*count; });
    return count;
  }

  // From the factory state (border 0, free aspect, 324 x 200 grid at 400, 300).
  void ExpectBorderApplied(CM::Integer border, const QString& text) {
    EXPECT_EQ(CM::Border, border);
    EXPECT_EQ(CM::GridXYOrigin, border);
    EXPECT_EQ(Box().text(), text);
    EXPECT_EQ(CWBorder().Text(), text);
    EXPECT_EQ(CM::o->Left(), 400 - border);
    EXPECT_EQ(CM::o->Top(), 300 - border);
    EXPECT_EQ(CM::o->Width(), 324 + 2 * border);
    EXPECT_EQ(CM::o->Height(), 200 + 2 * border);
    EXPECT_EQ(CM::GridWidth, 324);
    EXPECT_EQ(CM::GridHeight, 200);
  }
};

TEST_F(CustomBorderWindowTest, TypingInTheFieldAppliesEachTextOnce) {
  const auto boxChanges = CountBoxChanges();
  Box().setText(QStringLiteral("1"));
  ExpectBorderApplied(1, QStringLiteral("1"));
  Box().setText(QStringLiteral("12"));
  ExpectBorderApplied(12, QStringLiteral("12"));
  // The control window's echo wrote the same text back and raised nothing.
  EXPECT_EQ(*boxChanges, 2);
}

TEST_F(CustomBorderWindowTest, ControlWindowBorderTextReachesTheFieldAndAppliesOnce) {
  const auto boxChanges = CountBoxChanges();
  CWBorder().SetText(QStringLiteral("5"));
  ExpectBorderApplied(5, QStringLiteral("5"));
  EXPECT_EQ(*boxChanges, 0);  // shown in the field, not applied from it again
}

TEST_F(CustomBorderWindowTest, FieldReadsTheLeadingNumberAndKeepsTheGridOnScreen) {
  struct Case {
    const char* text;
    CM::Integer border;
  };
  // Run one after the other, so the border moves both ways.
  const Case cases[] = {{"2.9", 2}, {"-3", -3}, {"7px", 7}, {"abc", 0}, {"40", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Box().setText(QString::fromLatin1(c.text));
    EXPECT_EQ(CM::Border, c.border);
    EXPECT_EQ(CM::GridXYOrigin, c.border);
    EXPECT_EQ(Box().text(), QString::fromLatin1(c.text));
    EXPECT_EQ(CWBorder().Text(), QString::number(c.border));
    EXPECT_EQ(CM::o->Left() + CM::GridXYOrigin, 400);
    EXPECT_EQ(CM::o->Top() + CM::GridXYOrigin, 300);
    EXPECT_EQ(CM::o->Width(), 324 + 2 * c.border);
  }
}

TEST_F(CustomBorderWindowTest, OpeningOutsideStartUpShowsTheBorderWithoutMovingAgain) {
  CWBorder().SetText(QStringLiteral("9"));
  CustomBorderWindow::Instance()->close();
  const auto left = CM::o->Left();
  const auto width = CM::o->Width();

  CustomBorderWindow* dialog = CustomBorderWindow::Instance();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->CustomBorderBox->text(), "9");
  EXPECT_NE(dialog->BorderGridSizeText->text(), "Grid size:");  // the figures were filled
  EXPECT_EQ(CM::Border, 9);
  EXPECT_EQ(CM::o->Left(), left);
  EXPECT_EQ(CM::o->Width(), width);
}

TEST_F(CustomBorderWindowTest, OpeningDuringStartUpLeavesTheDialogHiddenAndEmpty) {
  CWBorder().SetText(QStringLiteral("9"));
  CustomBorderWindow::Instance()->close();
  CM::CWIsOpening = true;

  CustomBorderWindow* dialog = CustomBorderWindow::Instance();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->CustomBorderBox->text(), "");
  EXPECT_EQ(dialog->BorderGridSizeText->text(), "Grid size:");
}

TEST_F(CustomBorderWindowTest, TypedWidthMovesTheOverlayAndShowsTheFigures) {
  Window().CWTransparency.SetValue(50);
  CM::AlphaHold = 0.0;  // a stale saved opacity must not come back
  QTest::mouseClick(Window().CWBorderBttn, Qt::LeftButton, Qt::ControlModifier);
  CustomBorderWindow& dialog = *CustomBorderWindow::Instance();
  ASSERT_TRUE(dialog.isVisible());
  QTest::keyClicks(dialog.CustomBorderBox, QStringLiteral("1"));
  ExpectBorderApplied(1, QStringLiteral("1"));
  QTest::keyClicks(dialog.CustomBorderBox, QStringLiteral("2"));
  ExpectBorderApplied(12, QStringLiteral("12"));
  EXPECT_EQ(QRect(CM::o->Left(), CM::o->Top(), CM::o->Width(), CM::o->Height()), QRect(388, 288, 348, 224));
  EXPECT_EQ(dialog.BorderSizeText->text(), "Border size:  348 x 224 = 77,952");
  EXPECT_EQ(dialog.BorderGridSizeText->text(), "Grid size:  324 x 200 = 64,800");
  EXPECT_EQ(dialog.BorderGridAreaText->text(), "Border : Grid area ratio = 1.203");
  EXPECT_DOUBLE_EQ(CM::o->Alpha(), 0.5);
}

TEST_F(CustomBorderWindowTest, AreaRatioNearTheGoldenRatioShowsBlue) {
  struct Case {
    const char* border;
    const char* ratio;
    bool blue;
  };
  const Case cases[] = {{"32", "1.581", false}, {"33", "1.601", true}, {"34", "1.621", true}, {"35", "1.642", false}};
  Window().CWBorderBttnAction2();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.border);
    Box().setText(QString::fromLatin1(c.border));
    const QLabel& label = *CustomBorderWindow::Instance()->BorderGridAreaText;
    EXPECT_EQ(label.text(), QStringLiteral("Border : Grid area ratio = ") + c.ratio);
    EXPECT_EQ(label.styleSheet().contains("#0000FF"), c.blue);
  }
}

TEST_F(CustomBorderWindowTest, ArrowKeysStepTheWidthDownToZeroAndUpToTheOverlaysBound) {
  const QString widest = QString::number((LargestSide() - 324) / 2);
  struct Case {
    QString from;
    Qt::Key key;
    QString to;
  };
  const Case cases[] = {{"0", Qt::Key_Down, "0"}, {"1", Qt::Key_Down, "0"},   {"-2", Qt::Key_Down, "-3"},
                        {"5", Qt::Key_Up, "6"},   {"7px", Qt::Key_Up, "8"},   {"20000", Qt::Key_Up, widest},
                        {"-150", Qt::Key_Down, "-99"}};
  Window().CWBorderBttnAction2();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.toStdString());
    Box().setText(c.from);
    QTest::keyClick(&Box(), c.key);
    ExpectBorderApplied(numbers::Trunc(numbers::Val(c.to)), c.to);
  }
}

// Typed 20000 and then 10: the border stops where the overlay reaches the
// largest side, the grid keeps its size, and the next width applies exactly.
// The field keeps what the user typed until it loses the focus.
TEST_F(CustomBorderWindowTest, ATypedWidthStopsAtTheOverlaysBoundAndTheFieldShowsItWhenLeft) {
  const CM::Integer widest = (LargestSide() - 324) / 2;
  QTest::mouseClick(Window().CWBorderBttn, Qt::LeftButton, Qt::ControlModifier);
  CustomBorderWindow& dialog = *CustomBorderWindow::Instance();
  struct Case {
    const char* typed;
    CM::Integer border;
  };
  for (const Case& c : {Case{"20000", widest}, Case{"-20000", -99}}) {
    SCOPED_TRACE(c.typed);
    Box().selectAll();
    QTest::keyClicks(&Box(), QString::fromLatin1(c.typed));
    EXPECT_EQ(CM::Border, c.border);
    EXPECT_EQ(CM::GridWidth, 324);
    EXPECT_EQ(CM::GridHeight, 200);
    EXPECT_EQ(Box().text(), c.typed);
    EXPECT_EQ(CWBorder().Text(), QString::number(c.border));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&Box(), &leave);
    ExpectBorderApplied(c.border, QString::number(c.border));
  }
  Box().selectAll();
  QTest::keyClicks(&Box(), QStringLiteral("10"));
  ExpectBorderApplied(10, QStringLiteral("10"));
  EXPECT_EQ(dialog.BorderGridSizeText->text(), "Grid size:  324 x 200 = 64,800");
}

// Clicks and the wheel of the border button show in the border text and the
// dialog's field, so opening the dialog and leaving it keeps the border.
TEST_F(CustomBorderWindowTest, TheDialogKeepsTheBorderTheButtonSet) {
  for (int i = 0; i < 3; ++i) Click(Window().CWBorderBttn);
  ExpectBorderApplied(80, QStringLiteral("80"));
  const std::function<void(CustomBorderWindow&)> leaves[] = {
      [](CustomBorderWindow& d) { QTest::mouseClick(d.CustomBorderOK, Qt::LeftButton); },
      [](CustomBorderWindow& d) { QTest::mouseClick(d.CustomCloseButton, Qt::LeftButton); },
      [](CustomBorderWindow& d) { QTest::keyClick(d.CustomBorderBox, Qt::Key_Escape); },
      // Built again after the Escape before.
      [](CustomBorderWindow& d) { QTest::keyClick(d.CustomBorderBox, Qt::Key_Escape); },
  };
  for (const auto& leave : leaves) {
    QTest::mouseClick(Window().CWBorderBttn, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(CustomBorderWindow::Instance()->isVisible());
    EXPECT_EQ(Box().text(), "80");
    leave(*CustomBorderWindow::Instance());
    ExpectBorderApplied(80, QStringLiteral("80"));
  }
  TurnWheel(Window().CWBorderBttn, -1);
  ExpectBorderApplied(81, QStringLiteral("81"));
  QTest::mouseClick(Window().CWBorderBttn, Qt::LeftButton, Qt::ControlModifier);
  QTest::mouseClick(CustomBorderWindow::Instance()->CustomBorderOK, Qt::LeftButton);
  ExpectBorderApplied(81, QStringLiteral("81"));
}

TEST_F(CustomBorderWindowTest, WheelOverTheFieldStepsTheWidthBothWays) {
  Window().CWBorderBttnAction2();
  TurnWheel(&Box(), 1);  // toward the user: narrower, past 0
  ExpectBorderApplied(-1, QStringLiteral("-1"));
  TurnWheel(&Box(), -3);
  ExpectBorderApplied(2, QStringLiteral("2"));
  // Half a notch makes no step; the field only shows the border text.
  CWBorder().SetText(QStringLiteral("4"));
  Box().blockSignals(true);
  Box().setText(QStringLiteral("99"));
  Box().blockSignals(false);
  QWheelEvent half(QPointF(5, 5), Box().mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -60), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Box(), &half);
  ExpectBorderApplied(4, QStringLiteral("4"));
}

TEST_F(CustomBorderWindowTest, UpDownArrowsStopAtZeroAndAtTheOverlaysBound) {
  // The tests' square screen holds the border below its height.
  const CM::Integer widest = (LargestSide() - 324) / 2;
  ASSERT_LT(widest, screen::MainHeight());
  struct Case {
    CM::Integer from;
    bool up;
    CM::Integer to;
    bool moved;  // whether the overlay moved by the step
  };
  // In this order: a step down at a negative border leaves the grid narrower.
  const Case cases[] = {{widest - 1, true, widest, true}, {widest, true, widest, false}, {5, true, 6, true},
                        {5, false, 4, true},              {0, false, 0, false},          {-5, false, 0, false}};
  CustomBorderWindow& dialog = *CustomBorderWindow::Instance();
  Window().CWBorderBttnAction2();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.up ? " up" : " down"));
    Box().setText(QString::number(c.from));
    const QRect before(CM::o->Left(), CM::o->Top(), CM::o->Width(), CM::o->Height());
    QTest::mouseClick(c.up ? dialog.BorderArrows->UpButton() : dialog.BorderArrows->DownButton(), Qt::LeftButton);
    EXPECT_EQ(CM::Border, c.to);
    EXPECT_EQ(CM::GridXYOrigin, c.to);
    EXPECT_EQ(Box().text(), QString::number(c.to));
    EXPECT_EQ(CWBorder().Text(), QString::number(c.to));
    const QRect after(CM::o->Left(), CM::o->Top(), CM::o->Width(), CM::o->Height());
    const CM::Integer step = c.moved ? c.to - c.from : 0;
    EXPECT_EQ(after, before.adjusted(-step, -step, step, step));
    // The grid is what the overlay leaves inside the border.
    EXPECT_EQ(CM::GridWidth, CM::o->Width() - 2 * c.to);
  }
}

TEST_F(CustomBorderWindowTest, OkAndCancelOnlyHideAndKeepTheTypedWidth) {
  struct Case {
    QPushButton* CustomBorderWindow::*button;
    const char* typed;
  };
  const Case cases[] = {{&CustomBorderWindow::CustomBorderOK, "3"}, {&CustomBorderWindow::CustomCloseButton, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Window().CWBorderBttnAction2();
    CustomBorderWindow& dialog = *CustomBorderWindow::Instance();
    Box().clear();
    QTest::keyClicks(&Box(), QString::fromLatin1(c.typed));
    QTest::mouseClick(dialog.*c.button, Qt::LeftButton);
    EXPECT_TRUE(CustomBorderWindow::Exists());
    EXPECT_FALSE(dialog.isVisible());
    ExpectBorderApplied(numbers::Trunc(numbers::Val(QString::fromLatin1(c.typed))), QString::fromLatin1(c.typed));
  }
}

TEST_F(CustomBorderWindowTest, EnteringTheFieldBringsTheArrowAndEscapeCloses) {
  Window().CWBorderBttnAction2();
  cursors::Set(Qt::IBeamCursor);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&Box(), &enter);
  EXPECT_EQ(cursors::Current(), Qt::ArrowCursor);

  QTest::keyClick(&Box(), Qt::Key_Escape);
  EXPECT_FALSE(CustomBorderWindow::Exists());
}
