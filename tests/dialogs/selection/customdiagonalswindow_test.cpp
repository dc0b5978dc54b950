// "Select Diagonals": the column buttons step their pair of figures, the
// boxes write their own flag, "Clear all lines" clears everything.

#include "app/controlmodule.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "support/overlayprobe.h"
#include "support/startedapp.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace CM = ControlModule;
using overlayprobe::MarkStale;
using overlayprobe::RedrawnSinceMark;

namespace {

// Each row holds a column's button as a pointer to member, so it can be found on whichever dialog
// instance exists, along with the column's cycle state and its top and bottom figure flags.
struct Column {
  const char* name;
  QToolButton* CustomDiagonalsWindow::*button;
  CM::Integer* state;
  CM::Integer* top;
  CM::Integer* bottom;
};

using W = CustomDiagonalsWindow;
// Seven columns: five numbered ones, then X and I.
const Column kColumns[] = {
    {"1", &W::CustDiagonal1Bttn, &CM::DiagonalState1, &CM::DiagCust1, &CM::DiagCust1F},
    {"2", &W::CustDiagonal2Bttn, &CM::DiagonalState2, &CM::DiagCust2, &CM::DiagCust2F},
    {"3", &W::CustDiagonal3Bttn, &CM::DiagonalState3, &CM::DiagCust3, &CM::DiagCust3F},
    {"4", &W::CustDiagonal4Bttn, &CM::DiagonalState4, &CM::DiagCust4, &CM::DiagCust4F},
    {"5", &W::CustDiagonal5Bttn, &CM::DiagonalState5, &CM::DiagCust5, &CM::DiagCust5F},
    {"X", &W::CustDiagonalXBttn, &CM::DiagonalStateX, &CM::DiagCustX, &CM::DiagCustXF},
    {"I", &W::CustDiagonalIBttn, &CM::DiagonalStateI, &CM::DiagCustI, &CM::DiagCustIF},
};

}  // namespace

class CustomDiagonalsWindowTest : public StartedApp {
 protected:
  CustomDiagonalsWindow& Dialog() { return *CustomDiagonalsWindow::Instance(); }
  // The member pointer is applied to the current instance, so a rebuilt dialog's button is
  // pressed.
  void Press(const Column& c) { QTest::mouseClick(Dialog().*c.button, Qt::LeftButton); }
  // BoxOf finds the checkbox that writes the given flag, going by the flag's address.
  bool Ticked(const CM::Integer* flag) { return Dialog().BoxOf(flag)->isChecked(); }
};

TEST_F(CustomDiagonalsWindowTest, FourPressesShowTopBottomBothAndNone) {
  struct After {
    CM::Integer state, top, bottom;
  };
  // The presses step the state 0→1→2→3→0. State 1 draws only the top figure, 2 only the bottom, 3
  // both and 0 neither, and the two boxes follow the flags.
  const After presses[] = {{1, 1, 0}, {2, 0, 1}, {3, 1, 1}, {0, 0, 0}};
  for (const Column& c : kColumns) {
    SCOPED_TRACE(c.name);
    for (const After& p : presses) {
      MarkStale();
      Press(c);
      EXPECT_EQ(*c.state, p.state);
      EXPECT_EQ(*c.top, p.top);
      EXPECT_EQ(*c.bottom, p.bottom);
      EXPECT_EQ(Ticked(c.top), p.top == 1);
      EXPECT_EQ(Ticked(c.bottom), p.bottom == 1);
      EXPECT_TRUE(RedrawnSinceMark());
    }
  }
}

TEST_F(CustomDiagonalsWindowTest, BoxesWriteTheirFlagButNotTheColumnsState) {
  const Column& c = kColumns[0];
  QTest::mouseClick(Dialog().BoxOf(c.top), Qt::LeftButton);
  QTest::mouseClick(Dialog().BoxOf(c.bottom), Qt::LeftButton);
  EXPECT_EQ(*c.top, 1);
  EXPECT_EQ(*c.bottom, 1);
  // Ticking both boxes by hand leaves the column's state at 0.
  EXPECT_EQ(*c.state, 0);
  // The next press overrides the boxes from the column's own state.
  Press(c);
  // From state 0 the press goes to 1, which sets top and clears bottom whatever the boxes held.
  EXPECT_EQ(*c.top, 1);
  EXPECT_EQ(*c.bottom, 0);
  EXPECT_FALSE(Ticked(c.bottom));

  // Clearing the one ticked box leaves state 1; the next press goes to 2.
  MarkStale();
  QTest::mouseClick(Dialog().BoxOf(c.top), Qt::LeftButton);
  EXPECT_EQ(*c.top, 0);
  // Unticking the box writes only the flag, so the state stays at 1.
  EXPECT_EQ(*c.state, 1);
  EXPECT_TRUE(RedrawnSinceMark());
  Press(c);
  EXPECT_EQ(*c.state, 2);
  EXPECT_EQ(*c.bottom, 1);
}

TEST_F(CustomDiagonalsWindowTest, AStateFromBeyondTheCycleOnlyRedraws) {
  const Column& c = kColumns[2];
  *c.state = 7;
  *c.top = 1;
  MarkStale();
  Press(c);
  // A state of 7 lies outside 0 to 3, so the press changes neither the state nor the flags, yet it
  // still redraws.
  EXPECT_EQ(*c.state, 7);
  EXPECT_EQ(*c.top, 1);
  EXPECT_EQ(*c.bottom, 0);
  EXPECT_TRUE(RedrawnSinceMark());
  // "Clear all lines" brings it back into the cycle.
  QTest::mouseClick(Dialog().DiagonalsButtonNone, Qt::LeftButton);
  EXPECT_EQ(*c.state, 0);
  Press(c);
  EXPECT_EQ(*c.state, 1);
}

TEST_F(CustomDiagonalsWindowTest, ClearAllLinesClearsEveryFigureBoxAndColumn) {
  for (const Column& c : kColumns) {
    // Three presses bring each column to state 3, so every flag and box is set before the clear.
    Press(c);
    Press(c);
    Press(c);
  }
  // The shared DiagonalState is set apart from the columns, to show that clearing leaves it alone.
  CM::DiagonalState = 4;
  MarkStale();
  QTest::mouseClick(Dialog().DiagonalsButtonNone, Qt::LeftButton);
  for (const Column& c : kColumns) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(*c.state, 0);
    EXPECT_EQ(*c.top, 0);
    EXPECT_EQ(*c.bottom, 0);
    EXPECT_FALSE(Ticked(c.top));
    EXPECT_FALSE(Ticked(c.bottom));
  }
  EXPECT_EQ(CM::DiagonalState, 4);
  EXPECT_TRUE(RedrawnSinceMark());
}

TEST_F(CustomDiagonalsWindowTest, ABuiltAgainDialogTicksTheFiguresThatAreDrawn) {
  Press(kColumns[1]);
  Press(kColumns[1]);
  // Two presses leave column 2 at state 2, with only its bottom figure drawn.
  QTest::mouseClick(Dialog().CustomDiagonalsOK, Qt::LeftButton);
  ASSERT_FALSE(CustomDiagonalsWindow::Exists());
  EXPECT_EQ(CM::DiagCust2F, 1);
  // Of all the figure boxes in the rebuilt dialog, only the one for DiagCust2F is ticked.
  for (const FlagBox& f : Dialog().Figures()) EXPECT_EQ(f.box->isChecked(), f.flag == &CM::DiagCust2F);
  // The column goes on from its stored state.
  Press(kColumns[1]);
  // From the stored state 2 the press goes to 3, not back to 1.
  EXPECT_EQ(CM::DiagonalState2, 3);
}
