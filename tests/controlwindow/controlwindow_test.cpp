// The control window as the program opens it, and the arrow-key nudges.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/customwindowplace.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customoptionswindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "overlay/myoverlay.h"
#include "platform/numbers/numbers.h"
#include "platform/screens/screen.h"
#include "support/startedapp.h"
#include "support/waiting.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <vector>

namespace CM = ControlModule;

// Runs against the started program; the window and CM::o, the overlay, are the single instances it
// made.
class ControlWindowTest : public StartedApp {
 protected:
  ControlWindow& Window() { return *ControlWindow::Instance(); }
  MyOverlay& Overlay() { return *CM::o; }
};

TEST_F(ControlWindowTest, OpeningLeavesTheFactoryStateWithAFreeAspect) {
  ControlWindow& w = Window();
  // Centred on the main screen, with half the spare width and half the spare height truncated.
  EXPECT_EQ(w.x(), numbers::Trunc((screen::MainWidth() - w.width()) / 2.0));
  EXPECT_EQ(w.y(), numbers::Trunc((screen::MainHeight() - w.height()) / 2.0));
  // Twelve 28-pixel buttons at 27-pixel steps end at 11 × 27 + 28 = 325.
  EXPECT_EQ(w.centralWidget()->size(), QSize(325, 28));
  EXPECT_TRUE(w.isVisible());
  // The splash exists but must already be closed once the window is open.
  ASSERT_NE(CM::SplashO, nullptr);
  EXPECT_TRUE(CM::SplashO->IsClosed());

  EXPECT_FALSE(CM::CWIsOpening);
  EXPECT_EQ(CM::Aspect, 0.0);  // "Variable" is the free aspect
  EXPECT_EQ(CM::Varid, 1.61803398874989);
  EXPECT_EQ(CM::GridColor, 0xFF0000u);
  EXPECT_EQ(CM::Border, 0);
  EXPECT_EQ(CM::GridWidth, 324);
  EXPECT_EQ(CM::GridHeight, 200);
  EXPECT_FALSE(CM::DataXYPoints);
  EXPECT_EQ(Overlay().Handle, 15);
  EXPECT_EQ(Overlay().Alpha(), 1.0);
  EXPECT_EQ(Overlay().Width(), 324);
  EXPECT_EQ(Overlay().Height(), 200);
  EXPECT_EQ(w.CWAspect.Text(), "Variable");
  EXPECT_EQ(w.CWOrientation.Text(), "Landscape");
  EXPECT_EQ(w.CWBorder.Text(), "0");
  EXPECT_EQ(w.CWTransparency.Value(), 100);
  // The grid centre sits half of 324 and half of 200 from the overlay's corner.
  EXPECT_EQ(CM::GridCenterX, Overlay().Left() + 162);
  EXPECT_EQ(CM::GridCenterY, Overlay().Top() + 100);

  // Every dialog is made at opening, and none of those checked here is shown.
  EXPECT_TRUE(CustomAspectWindow::Exists());
  EXPECT_TRUE(CustomDiagonalsWindow::Exists());
  EXPECT_TRUE(CustomSpiralWindow::Exists());
  EXPECT_TRUE(CustomOptionsWindow::Exists());
  EXPECT_TRUE(CustomBorderWindow::Exists());
  EXPECT_TRUE(CustomDataScalingWindow::Exists());
  EXPECT_FALSE(CustomAspectWindow::IsVisible());
  EXPECT_FALSE(CustomBorderWindow::IsVisible());
  EXPECT_FALSE(CustomDataScalingWindow::IsVisible());
}

TEST_F(ControlWindowTest, TwelveButtonsStandInOneStrip) {
  ControlWindow& w = Window();
  const IconButton* buttons[] = {w.CWTypeBttn,       w.CWDiagonalsBttn,  w.CWSpiralsBttn,  w.CWBorderBttn,
                                 w.CWColorBttn,      w.CWTransparencyBttn, w.CWOrientationBttn, w.CWAspectBttn,
                                 w.CWDataWindowBttn, w.CWGridLockBttn,   w.CWSnapshotBttn, w.CWCopyBttn};
  int left = 0;
  for (const IconButton* b : buttons) {
    // Neighbours overlap by one pixel: each 28-wide button starts 27 pixels after the one before.
    EXPECT_EQ(b->geometry(), QRect(left, 0, 28, 28));
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(b->toolTip().isEmpty());
    EXPECT_FALSE(b->icon().isNull());
    left += 27;
  }
}

TEST_F(ControlWindowTest, ArrowKeysResizeAndShiftArrowsMove) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int dLeft, dTop, width, height;
  };
  // Plain Right and Left add or take one pixel of width, plain Up takes one of height and Down
  // adds one. With Shift the same keys move the overlay one pixel instead, and Shift with a letter
  // does neither.
  const Case cases[] = {
      {Qt::Key_Right, Qt::NoModifier, 0, 0, 325, 200}, {Qt::Key_Left, Qt::NoModifier, 0, 0, 323, 200},
      {Qt::Key_Up, Qt::NoModifier, 0, 0, 324, 199},    {Qt::Key_Down, Qt::NoModifier, 0, 0, 324, 201},
      {Qt::Key_Right, Qt::ShiftModifier, 1, 0, 324, 200}, {Qt::Key_Left, Qt::ShiftModifier, -1, 0, 324, 200},
      {Qt::Key_Up, Qt::ShiftModifier, 0, -1, 324, 200},   {Qt::Key_Down, Qt::ShiftModifier, 0, 1, 324, 200},
      {Qt::Key_A, Qt::ShiftModifier, 0, 0, 324, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers.toInt());
    // Each case starts from the same place and the same 324 x 200 grid, whatever the case before
    // left; ResizeGrid takes the difference from the current size.
    Overlay().Move(400, 300);
    CM::GridWidth = 324;
    CM::GridHeight = 200;
    Overlay().ResizeGrid(324 - Overlay().Width(), 200 - Overlay().Height());
    QTest::keyClick(&Window(), c.key, c.modifiers);
    EXPECT_EQ(Overlay().Left(), 400 + c.dLeft);
    EXPECT_EQ(Overlay().Top(), 300 + c.dTop);
    EXPECT_EQ(Overlay().Width(), c.width);
    EXPECT_EQ(Overlay().Height(), c.height);
    EXPECT_EQ(CM::GridWidth, c.width);
    EXPECT_EQ(CM::GridHeight, c.height);
    // the centre recorded before the nudge
    EXPECT_EQ(CM::GridCenterX, 562);
    EXPECT_EQ(CM::GridCenterY, 400);
  }
}

TEST_F(ControlWindowTest, FixedAspectTiesTheHeightToTheWidth) {
  // 1:Phi ties the height to the width by 0.618034.
  Window().CWAspect.SetText(QStringLiteral("1:Phi"));
  EXPECT_EQ(Overlay().Height(), 200);
  QTest::keyClick(&Window(), Qt::Key_Right);
  EXPECT_EQ(Overlay().Width(), 325);
  // 325 × 0.618034 is about 200.86, shown as 201.
  EXPECT_EQ(Overlay().Height(), 201);
  // Up would change only the height, which the aspect fixes, so nothing moves.
  QTest::keyClick(&Window(), Qt::Key_Up);
  EXPECT_EQ(Overlay().Width(), 325);
  EXPECT_EQ(Overlay().Height(), 201);
}

TEST_F(ControlWindowTest, ModifierAloneNudgesNothing) {
  const auto centre = CM::GridCenterX;
  // The move changes the overlay without a key; Shift alone records no centre, so the value taken
  // before the move stays.
  Overlay().Move(10, 10);
  QTest::keyClick(&Window(), Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(CM::GridCenterX, centre);
}

TEST_F(ControlWindowTest, BorderTextMovesTheOverlaySoTheGridStays) {
  Overlay().Move(400, 300);
  // The grid keeps its place: the overlay grows by 20 on each side, so its corner moves from
  // 400,300 to 380,280 and its width becomes 324 + 40.
  Window().CWBorder.SetText(QStringLiteral("20"));
  EXPECT_EQ(CM::Border, 20);
  EXPECT_EQ(CM::GridXYOrigin, 20);
  EXPECT_EQ(Overlay().Left(), 380);
  EXPECT_EQ(Overlay().Top(), 280);
  EXPECT_EQ(Overlay().Width(), 364);
  EXPECT_EQ(CM::GridWidth, 324);
  // The same text again changes nothing, but a border moved behind its back is applied.
  Window().CWBorder.SetText(QStringLiteral("20"));
  EXPECT_EQ(Overlay().Left(), 380);
  CM::Border = 0;
  // The text is unchanged but CM::Border differs, so the 20 is applied again from the overlay's
  // present corner: 380 - 20 = 360.
  Window().CWBorder.SetText(QStringLiteral("20"));
  EXPECT_EQ(CM::Border, 20);
  EXPECT_EQ(Overlay().Left(), 360);
}

TEST_F(ControlWindowTest, BorderStepKeepsTheUsersTransparency) {
  Window().CWTransparency.SetValue(50);
  // A saved opacity of 0, as a fade may leave; the step must go by the slider's 50 instead.
  CM::AlphaHold = 0.0;
  Window().CWBorder.SetText(QStringLiteral("28"));
  EXPECT_DOUBLE_EQ(Overlay().Alpha(), 0.5);
}

TEST_F(ControlWindowTest, CommandClickOpensTheDialogBesideTheWindow) {
  QTest::mouseClick(Window().CWAspectBttn, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_TRUE(CustomAspectWindow::IsVisible());
  CustomAspectWindow& dialog = *CustomAspectWindow::Instance();
  // The expected corner comes from the same placement helper, given the window's frame, the
  // dialog's size and the main screen height, then truncated to whole pixels.
  const ScreenPlace place = CustomWindowPlace(Window().geometry(), dialog.size(), screen::MainHeight());
  EXPECT_EQ(dialog.geometry().topLeft(), QPoint(int(place.left), int(place.top)));
  // A plain click on the grid button hides its dialog even when it only steps.
  QTest::mouseClick(Window().CWTypeBttn, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(CustomGridWindow::IsVisible());
  QTest::mouseClick(Window().CWTypeBttn, Qt::LeftButton);
  EXPECT_FALSE(CustomGridWindow::IsVisible());
}

TEST_F(ControlWindowTest, DataOpenerRaisesTheBorderTo28AndShowsDimensions) {
  // Command-click on the data button also turns the labels on and raises the border to 28, as well
  // as showing the scaling dialog.
  QTest::mouseClick(Window().CWDataWindowBttn, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(CM::DataXYPoints);
  EXPECT_EQ(CM::Border, 28);
  EXPECT_TRUE(CustomDataScalingWindow::IsVisible());
}

TEST_F(ControlWindowTest, ClosedBorderDialogDoesNotComeBackOnAResize) {
  // Opens the border dialog directly; the user's close must then hold through the resize that
  // follows.
  Window().CWBorderBttnAction2();
  ASSERT_TRUE(CustomBorderWindow::IsVisible());
  CustomBorderWindow::Instance()->close();
  QTest::keyClick(&Window(), Qt::Key_Right);
  EXPECT_FALSE(CustomBorderWindow::IsVisible());
}

TEST_F(ControlWindowTest, BorderDialogShowsItsFiguresWhenFirstOpened) {
  QTest::mouseClick(Window().CWBorderBttn, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_TRUE(CustomBorderWindow::IsVisible());
  CustomBorderWindow& dialog = *CustomBorderWindow::Instance();
  // At the opening 324 x 200 grid and a border of 0: 324 × 200 = 64,800 with a thousands
  // separator, and a ratio of 1.000.
  EXPECT_EQ(dialog.BorderGridSizeText->text(), "Grid size:  324 x 200 = 64,800");
  EXPECT_EQ(dialog.BorderGridAreaText->text(), "Border : Grid area ratio = 1.000");
}

TEST_F(ControlWindowTest, MouseEnteringTakesTheKeysBackFromADialog) {
  QTest::mouseClick(Window().CWTypeBttn, Qt::LeftButton, Qt::ControlModifier);
  CustomGridWindow* dialog = CustomGridWindow::Instance();
  // The dialog takes the keys first, so the enter event is what has to win them back.
  dialog->activateWindow();
  ASSERT_TRUE(BecomesActive(dialog));
  // An enter sent straight to the window, as when the pointer crosses into it.
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&Window(), &enter);
  ASSERT_TRUE(BecomesActive(&Window()));
  EXPECT_EQ(QApplication::focusWidget(), &Window());
  // The key goes where the window system sends it: the active window.
  QTest::keyClick(QApplication::activeWindow()->windowHandle(), Qt::Key_Right);
  EXPECT_EQ(Overlay().Width(), 325);
}

// A dialog just opened from the control window keeps the keyboard through the
// crossing events that come while the pointer stands still over the control
// window: a leave as a window or the overlay's shape appears over it, an enter
// as that goes again, an enter that Qt makes up when a window is shown or
// hidden. Only the pointer coming in from outside takes the keys back.
TEST_F(ControlWindowTest, OnlyThePointerComingInTakesTheKeysFromANewDialog) {
  // PointerOut and PointerIn move the real pointer and leave the crossing events to the platform;
  // Covered and Uncovered send a leave or an enter while the pointer stands still over the button.
  enum Step { PointerOut, PointerIn, Covered, Uncovered };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool dialogKeepsKeys;
  };
  const Case cases[] = {
      {"a window over the still pointer came and went", {Covered, Uncovered}, true},
      {"the pointer went out and came back", {PointerOut, PointerIn}, false},
      {"a window came and went, then the pointer went out and came back",
       {Covered, Uncovered, PointerOut, PointerIn},
       false},
      {"an enter with no leave before it", {Uncovered}, true},
  };
  ControlWindow& w = Window();
  // Where later tests expect the pointer: off every window they open.
  const QPoint start = QCursor::pos();
  const QPoint button = w.CWBorderBttn->mapToGlobal(w.CWBorderBttn->rect().center());
  // A point 40 pixels above and to the left of the window, outside it.
  const QPoint outside = w.geometry().topLeft() - QPoint(40, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer comes in from outside, then opens the dialog.
    QCursor::setPos(outside);
    // Each move is followed by a wait, so the platform's crossing events arrive before the next
    // step.
    QTest::qWait(50);
    QCursor::setPos(button);
    QTest::qWait(50);
    // Command-click opens the border dialog, which takes the keys.
    QTest::mouseClick(w.CWBorderBttn, Qt::LeftButton, Qt::ControlModifier);
    CustomBorderWindow* dialog = CustomBorderWindow::Instance();
    ASSERT_TRUE(BecomesActive(dialog));
    for (Step step : c.steps) {
      // The platform reports the pointer's moves between windows itself.
      if (step == PointerOut) QCursor::setPos(outside);
      if (step == PointerIn) QCursor::setPos(button);
      // The enter carries the button's place in both window and screen coordinates.
      const QPointF local = w.mapFromGlobal(button);
      QEnterEvent enter(local, local, button);
      QEvent leave(QEvent::Leave);
      if (step == Covered) QApplication::sendEvent(&w, &leave);
      if (step == Uncovered) QApplication::sendEvent(&w, &enter);
      QTest::qWait(50);
    }
    // The dialog when only covering and uncovering happened, and the control window once the
    // pointer really came in.
    QWidget* expected = c.dialogKeepsKeys ? static_cast<QWidget*>(dialog) : &w;
    EXPECT_TRUE(BecomesActive(expected));
    // Settled: nothing takes the keys afterwards either.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeWindow(), expected);
    // Closed so the next case opens it afresh from the same state.
    dialog->close();
  }
  // Put back where the test found it.
  QCursor::setPos(start);
}
