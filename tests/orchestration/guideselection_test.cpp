// The selection routines: the flags they write, the boxes they set to match,
// and when they redraw.

#include "app/controlmodule.h"
#include "orchestration/guideselection.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "support/guideflags.h"
#include "support/overlayprobe.h"
#include "support/startedapp.h"

#include <QCheckBox>
#include <array>

namespace CM = ControlModule;
using overlayprobe::MarkStale;
using overlayprobe::RedrawnSinceMark;

// Fixture over the started application. Its accessors dereference Instance(); the last test relies
// on this to build a dialog after the old one was closed.
class GuideSelectionTest : public StartedApp {
 protected:
  CustomDiagonalsWindow& Diagonals() { return *CustomDiagonalsWindow::Instance(); }
  CustomSpiralWindow& Spirals() { return *CustomSpiralWindow::Instance(); }

  // Every diagonal chosen, in the dialog as in the flags, every column stepped.
  void ChooseEveryDiagonal() {
    // Each flag in guideflags::kDiagonals maps through BoxOf to its own box. Flag and box are set
    // together so they agree before a routine runs.
    for (CM::Integer* flag : guideflags::kDiagonals) {
      *flag = 1;
      Diagonals().BoxOf(flag)->setChecked(true);
    }
    // The column states are set to 3, so a routine that clears them is seen to do so.
    for (CM::Integer* state : guideflags::kColumnStates) *state = 3;
  }
};

TEST_F(GuideSelectionTest, GridBoxesFollowTheFlagsWithoutTouchingThemOrRedrawing) {
  struct Case {
    const char* name;
    CM::Integer left, right, top, bottom, center;
    bool leftBox, rightBox, topBox, bottomBox, centerBox;
    CM::Integer centerAfter;
  };
  // Taken together, the cases show that only an exact 1 checks a box. With 2, -1 and 255 the sides
  // keep their values while their boxes go unchecked; the centre flag alone is rewritten to 0
  // whenever it is not 1.
  const Case cases[] = {
      {"all on, centre mode", 1, 1, 1, 1, 1, true, true, true, true, true, 1},
      {"some off", 0, 1, 0, 1, 0, false, true, false, true, false, 0},
      // values a settings file can bring: a side keeps its value, the centre becomes 0
      {"odd values", 2, -1, 1, 255, 2, false, false, true, false, false, 0},
      {"negative centre", 1, 1, 1, 1, -1, true, true, true, true, false, 0},
  };
  CustomGridWindow& grid = *CustomGridWindow::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The boxes start opposite to what they should end as.
    grid.GridCheckBoxLeft->setChecked(!c.leftBox);
    grid.GridCheckBoxRight->setChecked(!c.rightBox);
    grid.GridCheckBoxTop->setChecked(!c.topBox);
    grid.GridCheckBoxBottom->setChecked(!c.bottomBox);
    grid.GridCheckBoxCenter->setChecked(!c.centerBox);
    CM::GridCustomLeft = c.left;
    CM::GridCustomRight = c.right;
    CM::GridCustomTop = c.top;
    CM::GridCustomBottom = c.bottom;
    CM::GridCustomCenter = c.center;
    // Marking before the call means RedrawnSinceMark reports only redraws that the routine itself
    // causes.
    MarkStale();
    CM::CustomGridCheckBoxUpdate();
    EXPECT_EQ(grid.GridCheckBoxLeft->isChecked(), c.leftBox);
    EXPECT_EQ(grid.GridCheckBoxRight->isChecked(), c.rightBox);
    EXPECT_EQ(grid.GridCheckBoxTop->isChecked(), c.topBox);
    EXPECT_EQ(grid.GridCheckBoxBottom->isChecked(), c.bottomBox);
    EXPECT_EQ(grid.GridCheckBoxCenter->isChecked(), c.centerBox);
    // Setting a box runs none of its handlers: the side flags keep their values.
    EXPECT_EQ(CM::GridCustomLeft, c.left);
    EXPECT_EQ(CM::GridCustomRight, c.right);
    EXPECT_EQ(CM::GridCustomTop, c.top);
    EXPECT_EQ(CM::GridCustomBottom, c.bottom);
    EXPECT_EQ(CM::GridCustomCenter, c.centerAfter);
    // Unlike the reset and the spiral routines below, this box update must not redraw.
    EXPECT_FALSE(RedrawnSinceMark());
  }
}

TEST_F(GuideSelectionTest, DiagonalsResetClearsFlagsBoxesAndColumnsButNotTheButtonsPosition) {
  ChooseEveryDiagonal();
  // A preset position of 7 is set to show that the reset leaves it alone.
  CM::DiagonalState = 7;
  MarkStale();
  CM::DiagonalsReset();
  for (CM::Integer* flag : guideflags::kDiagonals) {
    EXPECT_EQ(*flag, 0);
    EXPECT_FALSE(Diagonals().BoxOf(flag)->isChecked());
  }
  for (CM::Integer* state : guideflags::kColumnStates) EXPECT_EQ(*state, 0);
  EXPECT_EQ(CM::DiagonalState, 7);
  // The reset redraws once it has cleared the figures.
  EXPECT_TRUE(RedrawnSinceMark());
}

TEST_F(GuideSelectionTest, DiagonalsSelectTurnsOnTheOneFigureOfThePosition) {
  struct Case {
    CM::Integer position;
    CM::Integer* figure;  // none: every figure off
  };
  // Positions 1 to 10 map in order to the pairs 1, 1F, 2, 2F and so on up to 5F; for example, 4
  // selects DiagCust2F. Position 0, positions past 10 and negative positions turn every figure
  // off.
  const Case cases[] = {{0, nullptr},          {1, &CM::DiagCust1},  {2, &CM::DiagCust1F}, {3, &CM::DiagCust2},
                        {4, &CM::DiagCust2F},  {5, &CM::DiagCust3},  {6, &CM::DiagCust3F}, {7, &CM::DiagCust4},
                        {8, &CM::DiagCust4F},  {9, &CM::DiagCust5},  {10, &CM::DiagCust5F}, {11, nullptr},
                        {255, nullptr},        {-1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // Each case starts from every figure on and every column at 3. The routine must therefore
    // clear all but its one figure and zero every column.
    ChooseEveryDiagonal();
    CM::DiagonalState = c.position;
    CM::DiagonalsSelect();
    for (CM::Integer* flag : guideflags::kDiagonals) {
      const bool on = flag == c.figure;
      EXPECT_EQ(*flag, on ? 1 : 0);
      EXPECT_EQ(Diagonals().BoxOf(flag)->isChecked(), on);
    }
    for (CM::Integer* state : guideflags::kColumnStates) EXPECT_EQ(*state, 0);
    EXPECT_EQ(CM::DiagonalState, c.position);
  }
}

TEST_F(GuideSelectionTest, DiagonalsSelectLeavesTheNewFigureForTheCallersRedraw) {
  CM::DiagonalState = 10;
  CM::DiagonalsSelect();
  // The surfaces after the call match a redraw made with the figure switched off. So the call
  // itself did not draw the new figure, and a redraw with the figure on must then differ.
  const overlayprobe::Surfaces selected = overlayprobe::Current();
  CM::DiagCust5F = 0;
  CM::o->Redraw();
  EXPECT_EQ(selected, overlayprobe::Current()) << "drawn before the caller redraws";
  CM::DiagCust5F = 1;
  CM::o->Redraw();
  EXPECT_NE(selected, overlayprobe::Current());
}

TEST_F(GuideSelectionTest, SpiralSelectTakesOnlyOnesAndLeavesTheRestAlone) {
  struct Case {
    const char* name;
    CM::SpiralArguments arguments;
    std::array<CM::Integer, 8> flags;
  };
  // An argument of exactly 1 turns a spiral on. 0, 2 and -1 all leave it off, even though every
  // flag is 1 before the call, and each box follows its flag.
  const Case cases[] = {
      {"2 and -1 clear their spirals", {2, -1, 1, 0, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 1, 1, 1}},
      {"eight ones", {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
      {"none", {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"the last alone", {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  // The display switches and states get non-default values before the loop. Checked after all four
  // cases, they show that SpiralSelect never touched them; the reset test below expects the
  // switches restored instead.
  CM::SpiralCustomArcs = false;
  CM::SpiralCustomRect = true;
  CM::SpiralCustomFocal = true;
  Spirals().SpiralCheckBoxArcs->setChecked(false);
  Spirals().SpiralCheckBoxRect->setChecked(true);
  CM::SpiralState = 4;
  CM::SpiralStateUL = 1;
  CM::SpiralStateUR = 2;
  CM::SpiralStateLR = 3;
  CM::SpiralStateLL = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All eight spirals are switched on, in flag and box, before each case.
    for (const FlagBox& spiral : Spirals().Spirals()) {
      *spiral.flag = 1;
      spiral.box->setChecked(true);
    }
    MarkStale();
    CM::SpiralSelect(c.arguments);
    // One index k runs through the flag list, the dialog's pairs and the expected flags, so all
    // three must share one order.
    for (std::size_t k = 0; k < guideflags::kSpirals.size(); ++k) {
      EXPECT_EQ(*guideflags::kSpirals[k], c.flags[k]) << "spiral " << k;
      EXPECT_EQ(Spirals().Spirals()[k].box->isChecked(), c.flags[k] == 1) << "spiral " << k;
    }
    EXPECT_TRUE(RedrawnSinceMark());
  }
  EXPECT_FALSE(CM::SpiralCustomArcs);
  EXPECT_TRUE(CM::SpiralCustomRect);
  EXPECT_TRUE(CM::SpiralCustomFocal);
  EXPECT_FALSE(Spirals().SpiralCheckBoxArcs->isChecked());
  EXPECT_TRUE(Spirals().SpiralCheckBoxRect->isChecked());
  EXPECT_EQ(CM::SpiralState, 4);
  EXPECT_EQ((std::array{CM::SpiralStateUL, CM::SpiralStateUR, CM::SpiralStateLR, CM::SpiralStateLL}),
            (std::array<CM::Integer, 4>{1, 2, 3, 4}));
}

TEST_F(GuideSelectionTest, SpiralResetClearsSpiralsAndRestoresTheDisplaySwitches) {
  for (const FlagBox& spiral : Spirals().Spirals()) {
    *spiral.flag = 1;
    spiral.box->setChecked(true);
  }
  CM::SpiralCustomArcs = false;
  CM::SpiralCustomRect = true;
  CM::SpiralCustomFocal = true;
  Spirals().SpiralCheckBoxArcs->setChecked(false);
  Spirals().SpiralCheckBoxRect->setChecked(true);
  Spirals().SpiralCheckBoxFocal->setChecked(true);
  CM::SpiralState = 5;
  CM::SpiralStateUL = 2;
  MarkStale();
  // The reset turns arcs on and rect and focal off, in both the flags and the boxes. SpiralState
  // and the corner state keep 5 and 2.
  CM::SpiralReset();
  for (const FlagBox& spiral : Spirals().Spirals()) {
    EXPECT_EQ(*spiral.flag, 0);
    EXPECT_FALSE(spiral.box->isChecked());
  }
  EXPECT_TRUE(CM::SpiralCustomArcs);
  EXPECT_FALSE(CM::SpiralCustomRect);
  EXPECT_FALSE(CM::SpiralCustomFocal);
  EXPECT_TRUE(Spirals().SpiralCheckBoxArcs->isChecked());
  EXPECT_FALSE(Spirals().SpiralCheckBoxRect->isChecked());
  EXPECT_FALSE(Spirals().SpiralCheckBoxFocal->isChecked());
  EXPECT_EQ(CM::SpiralState, 5);
  EXPECT_EQ(CM::SpiralStateUL, 2);
  EXPECT_TRUE(RedrawnSinceMark());
}

// A routine brings up no window: a closed dialog stays closed, and the one
// built later shows the boxes as the flags stand.
TEST_F(GuideSelectionTest, RoutinesLeaveAClosedDialogClosedAndItsRebuildShowsTheFlags) {
  // All three dialogs are closed first, so the routines below run with no dialog open.
  CustomSpiralWindow::Instance()->close();
  CustomDiagonalsWindow::Instance()->close();
  CustomGridWindow::Instance()->close();

  // Preset 3 and diagonal position 4 are chosen so the rebuilt dialogs have known boxes to show:
  // the upper right clockwise spiral on and figure 2F on.
  CM::SpiralSelect(CM::SpiralPresetTable[3]);
  CM::DiagonalState = 4;
  CM::DiagonalsSelect();
  CM::GridCustomTop = 0;
  CM::CustomGridCheckBoxUpdate();
  EXPECT_FALSE(CustomSpiralWindow::Exists());
  EXPECT_FALSE(CustomDiagonalsWindow::Exists());
  EXPECT_FALSE(CustomGridWindow::Exists());

  // Spirals() builds a new dialog here. Its boxes must come from the flags the routines wrote
  // while no dialog existed.
  EXPECT_TRUE(Spirals().SpiralCheckBoxURCW->isChecked());
  EXPECT_FALSE(Spirals().SpiralCheckBoxULCW->isChecked());
  EXPECT_TRUE(Diagonals().DiagonalsCheckBox2F->isChecked());
  EXPECT_FALSE(Diagonals().DiagonalsCheckBox1->isChecked());
  EXPECT_FALSE(CustomGridWindow::Instance()->GridCheckBoxTop->isChecked());
}
