// "Select Spirals": the corner buttons step their corner's selections, the
// boxes write their own flag or switch, "Clear all lines" clears the spirals.

#include "app/controlmodule.h"
#include "orchestration/guideselection.h"
#include "dialogs/selection/customspiralwindow.h"
#include "support/overlayprobe.h"
#include "support/startedapp.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>

namespace CM = ControlModule;
using overlayprobe::MarkStale;
using overlayprobe::RedrawnSinceMark;

namespace {

using Set = std::array<CM::Integer, 8>;  // ULCW, ULCCW, URCW, URCCW, LRCW, LRCCW, LLCW, LLCCW
constexpr Set kNone{0, 0, 0, 0, 0, 0, 0, 0};
// kQuartetA and kQuartetB split the eight spirals into two sets of four, each holding one of every
// corner's pair, so a quartet selected from any corner is one of these two.
constexpr Set kQuartetA{0, 1, 1, 0, 0, 1, 1, 0};
constexpr Set kQuartetB{1, 0, 0, 1, 1, 0, 0, 1};

// One row of the stepping test; the button is a pointer to member so the table can exist before
// any dialog and be applied to whichever instance Instance() returns.
struct Corner {
  const char* name;
  QToolButton* CustomSpiralWindow::*button;
  // The global counter a press of this corner is expected to advance.
  CM::Integer* state;
  // presses[n] is both the flags and the ticks expected after n + 1 presses; the fifth is kNone as
  // the state wraps back to 0.
  std::array<Set, 5> presses;  // the selection after each of five presses from state 0
};

using W = CustomSpiralWindow;
// In each row the first two presses select the corner's own CW spiral, then its CCW one, and
// presses three and four select the two quartets, UL and LR taking B first, UR and LL taking A
// first.
const Corner kCorners[] = {
    {"UL", &W::CustSpiralULBttn, &CM::SpiralStateUL,
     {Set{1, 0, 0, 0, 0, 0, 0, 0}, Set{0, 1, 0, 0, 0, 0, 0, 0}, kQuartetB, kQuartetA, kNone}},
    {"UR", &W::CustSpiralURBttn, &CM::SpiralStateUR,
     {Set{0, 0, 1, 0, 0, 0, 0, 0}, Set{0, 0, 0, 1, 0, 0, 0, 0}, kQuartetA, kQuartetB, kNone}},
    {"LR", &W::CustSpiralLRBttn, &CM::SpiralStateLR,
     {Set{0, 0, 0, 0, 1, 0, 0, 0}, Set{0, 0, 0, 0, 0, 1, 0, 0}, kQuartetB, kQuartetA, kNone}},
    {"LL", &W::CustSpiralLLBttn, &CM::SpiralStateLL,
     {Set{0, 0, 0, 0, 0, 0, 1, 0}, Set{0, 0, 0, 0, 0, 0, 0, 1}, kQuartetA, kQuartetB, kNone}},
};

}  // namespace

class CustomSpiralWindowTest : public StartedApp {
 protected:
  // Every helper asks Instance() afresh rather than keeping a pointer, as a test may close the
  // dialog between calls.
  CustomSpiralWindow& Dialog() { return *CustomSpiralWindow::Instance(); }
  void Press(const Corner& c) { QTest::mouseClick(Dialog().*c.button, Qt::LeftButton); }

  // Flags reads the globals behind the boxes and Ticks the boxes themselves, both in the Set
  // order, so comparing both checks that model and view agree.
  Set Flags() {
    Set flags{};
    const std::array<FlagBox, 8> spirals = Dialog().Spirals();
    for (std::size_t k = 0; k < spirals.size(); ++k) flags[k] = *spirals[k].flag;
    return flags;
  }
  Set Ticks() {
    Set ticks{};
    const std::array<FlagBox, 8> spirals = Dialog().Spirals();
    for (std::size_t k = 0; k < spirals.size(); ++k) ticks[k] = spirals[k].box->isChecked() ? 1 : 0;
    return ticks;
  }
  // In kCorners' order, so index i of this array is corner i.
  std::array<CM::Integer, 4> CornerStates() {
    return {CM::SpiralStateUL, CM::SpiralStateUR, CM::SpiralStateLR, CM::SpiralStateLL};
  }
};

TEST_F(CustomSpiralWindowTest, FivePressesOfEachCornerStepItsSelections) {
  for (std::size_t i = 0; i < std::size(kCorners); ++i) {
    const Corner& c = kCorners[i];
    for (std::size_t press = 0; press < c.presses.size(); ++press) {
      SCOPED_TRACE(testing::Message() << c.name << " press " << press + 1);
      // Marked before the press, so the redraw checked below is one this press caused.
      MarkStale();
      Press(c);
      // Press n + 1 leaves the state at (n + 1) % 5: the fifth press gives 5 % 5 = 0.
      EXPECT_EQ(*c.state, static_cast<CM::Integer>((press + 1) % 5));
      EXPECT_EQ(Flags(), c.presses[press]);
      EXPECT_EQ(Ticks(), c.presses[press]);
      EXPECT_TRUE(RedrawnSinceMark());
      // The other corners stand where they were.
      std::array<CM::Integer, 4> others = CornerStates();
      // This corner's own entry is zeroed, leaving the others, which must still be 0; five presses
      // bring each corner back to 0, so the next corner starts from the same all-zero states.
      others[i] = 0;
      EXPECT_EQ(others, (std::array<CM::Integer, 4>{}));
    }
  }
}

TEST_F(CustomSpiralWindowTest, ACornerPressReplacesSpiralsTickedByHand) {
  // A box ticked by hand sets its flag but moves no corner state.
  QTest::mouseClick(Dialog().SpiralCheckBoxURCW, Qt::LeftButton);
  EXPECT_EQ(CM::SpiralCustURCW, 1);
  EXPECT_EQ(CornerStates(), (std::array<CM::Integer, 4>{}));
  Press(kCorners[0]);
  EXPECT_EQ(Flags(), (Set{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Dialog().SpiralCheckBoxURCW->isChecked());
}

TEST_F(CustomSpiralWindowTest, EachSpiralBoxWritesOnlyItsOwnFlag) {
  const std::array<FlagBox, 8> spirals = Dialog().Spirals();
  for (std::size_t k = 0; k < spirals.size(); ++k) {
    SCOPED_TRACE(k);
    MarkStale();
    // The second click unticks the box again, so each k starts from kNone.
    QTest::mouseClick(spirals[k].box, Qt::LeftButton);
    Set expected{};
    expected[k] = 1;
    EXPECT_EQ(Flags(), expected);
    EXPECT_TRUE(RedrawnSinceMark());
    QTest::mouseClick(spirals[k].box, Qt::LeftButton);
    EXPECT_EQ(Flags(), kNone);
  }
}

TEST_F(CustomSpiralWindowTest, DisplayBoxesSwitchWhatIsDrawnAndKeepTheSelection) {
  struct Case {
    QCheckBox* CustomSpiralWindow::*box;
    bool* shown;
  };
  const Case cases[] = {{&W::SpiralCheckBoxArcs, &CM::SpiralCustomArcs},
                        {&W::SpiralCheckBoxRect, &CM::SpiralCustomRect},
                        {&W::SpiralCheckBoxFocal, &CM::SpiralCustomFocal}};
  // Gives the display boxes a selection they must leave untouched.
  Press(kCorners[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE((Dialog().*c.box)->text().toStdString());
    // Two clicks toggle the box and toggle it back, so each case ends where it began.
    for (int click = 0; click < 2; ++click) {
      MarkStale();
      QTest::mouseClick(Dialog().*c.box, Qt::LeftButton);
      EXPECT_EQ(*c.shown, (Dialog().*c.box)->isChecked());
      EXPECT_TRUE(RedrawnSinceMark());
    }
  }
  EXPECT_EQ(Flags(), (Set{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(CM::SpiralStateUL, 1);
}

TEST_F(CustomSpiralWindowTest, ClearAllLinesKeepsTheCornerStates) {
  Press(kCorners[0]);
  Press(kCorners[0]);
  QTest::mouseClick(Dialog().SpiralCheckBoxArcs, Qt::LeftButton);
  QTest::mouseClick(Dialog().SpiralCheckBoxFocal, Qt::LeftButton);
  MarkStale();
  // The display switches come through with each global and its box still agreeing.
  QTest::mouseClick(Dialog().SpiralButtonNone, Qt::LeftButton);
  EXPECT_EQ(Flags(), kNone);
  EXPECT_EQ(Ticks(), kNone);
  EXPECT_TRUE(CM::SpiralCustomArcs);
  EXPECT_FALSE(CM::SpiralCustomFocal);
  EXPECT_TRUE(Dialog().SpiralCheckBoxArcs->isChecked());
  EXPECT_FALSE(Dialog().SpiralCheckBoxFocal->isChecked());
  EXPECT_TRUE(RedrawnSinceMark());
  // The state stays at 2, so the next press gives press three's kQuartetB.
  EXPECT_EQ(CM::SpiralStateUL, 2);
  // The next press goes on to state 3, not back to 1.
  Press(kCorners[0]);
  EXPECT_EQ(Flags(), kQuartetB);
}

TEST_F(CustomSpiralWindowTest, ACornerStateFromBeyondTheCycleStepsToNone) {
  // 200 lies outside 0 to 4, and the seeded quartet shows that the press clears a selection rather
  // than stepping from 200 to 201 % 5 = 1.
  CM::SpiralStateLR = 200;
  CM::SpiralSelect(kQuartetA);
  Press(kCorners[2]);
  EXPECT_EQ(CM::SpiralStateLR, 0);
  EXPECT_EQ(Flags(), kNone);
}

TEST_F(CustomSpiralWindowTest, ABuiltAgainDialogTicksTheSpiralsThatAreDrawn) {
  Press(kCorners[1]);
  QTest::mouseClick(Dialog().SpiralCheckBoxArcs, Qt::LeftButton);
  // Closing destroys the dialog, so the next Dialog() builds a new one, whose boxes are ticked
  // from the globals.
  Dialog().close();
  ASSERT_FALSE(CustomSpiralWindow::Exists());
  EXPECT_EQ(CM::SpiralCustURCW, 1);
  EXPECT_FALSE(CM::SpiralCustomArcs);
  EXPECT_EQ(Ticks(), (Set{0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(Dialog().SpiralCheckBoxArcs->isChecked());
  // A dialog only hidden keeps its boxes.
  Press(kCorners[1]);
  Dialog().hide();
  EXPECT_EQ(Ticks(), (Set{0, 0, 0, 1, 0, 0, 0, 0}));
}
