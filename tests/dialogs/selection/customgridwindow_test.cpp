// "Select Grid Lines": its boxes and arrows write the grid flags and the line
// count, each change redrawn at once.

#include "app/controlmodule.h"
#include "orchestration/guideselection.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/updownarrows.h"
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

class CustomGridWindowTest : public StartedApp {
 protected:
  CustomGridWindow& Dialog() { return *CustomGridWindow::Instance(); }

  // Left, right, top, bottom, centre.
  static std::array<CM::Integer, 5> Flags() {
    // The flags are copied by value, so a snapshot taken before a click can be compared with one
    // taken after.
    return {CM::GridCustomLeft, CM::GridCustomRight, CM::GridCustomTop, CM::GridCustomBottom, CM::GridCustomCenter};
  }
  // The box states come in the same order as Flags, so the two arrays can be compared side by
  // side.
  std::array<bool, 5> Boxes() {
    CustomGridWindow& d = Dialog();
    return {d.GridCheckBoxLeft->isChecked(), d.GridCheckBoxRight->isChecked(), d.GridCheckBoxTop->isChecked(),
            d.GridCheckBoxBottom->isChecked(), d.GridCheckBoxCenter->isChecked()};
  }
};

TEST_F(CustomGridWindowTest, EachBoxWritesOnlyItsOwnFlag) {
  CustomGridWindow& d = Dialog();
  QCheckBox* const boxes[] = {d.GridCheckBoxLeft, d.GridCheckBoxRight, d.GridCheckBoxTop, d.GridCheckBoxBottom,
                              d.GridCheckBoxCenter};
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    SCOPED_TRACE(boxes[i]->text().toStdString());
    // Two clicks per box, ticking and then unticking it, check both directions.
    for (int click = 0; click < 2; ++click) {
      const std::array<CM::Integer, 5> before = Flags();
      MarkStale();
      QTest::mouseClick(boxes[i], Qt::LeftButton);
      std::array<CM::Integer, 5> expected = before;
      // The expected flag is read from the box after the click, so the check holds whatever the
      // box started at.
      expected[i] = boxes[i]->isChecked() ? 1 : 0;
      EXPECT_NE(expected[i], before[i]);
      EXPECT_EQ(Flags(), expected);
      // The boxes never touch the line count, which stays at 1 throughout.
      EXPECT_EQ(CM::LineCount, 1);
      EXPECT_TRUE(RedrawnSinceMark());
    }
  }
}

TEST_F(CustomGridWindowTest, ArrowsStepTheLineCountWithinZeroToTwelve) {
  struct Case {
    CM::Integer from;
    bool up;
    CM::Integer to;
  };
  // Worked through: going up stops at 12, so 11 and 12 both end at 12 and 15 falls back to 12.
  // Going down stops at 0, and 15 goes to 14. From -3, down is raised to 0, while up only steps to
  // -2.
  const Case cases[] = {{1, true, 2},    {11, true, 12}, {12, true, 12}, {15, true, 12}, {1, false, 0},
                        {0, false, 0},   {15, false, 14}, {-3, false, 0}, {-3, true, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.up ? " up" : " down"));
    CM::LineCount = c.from;
    MarkStale();
    QToolButton* arrow = c.up ? Dialog().LineCountArrows->UpButton() : Dialog().LineCountArrows->DownButton();
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_EQ(CM::LineCount, c.to);
    EXPECT_TRUE(RedrawnSinceMark()) << "redrawn also when nothing changed";
  }
}

TEST_F(CustomGridWindowTest, ArrowsNeverTakeTheFocus) {
  CustomGridWindow& d = Dialog();
  d.show();
  // The focus is put on a checkbox first, and clicking the arrows must leave it there.
  d.GridCheckBoxTop->setFocus();
  QTest::mouseClick(d.LineCountArrows->UpButton(), Qt::LeftButton);
  QTest::mouseClick(d.LineCountArrows->DownButton(), Qt::LeftButton);
  EXPECT_EQ(d.focusWidget(), d.GridCheckBoxTop);
  // The arrow widget and both of its buttons refuse focus.
  for (QWidget* w : {static_cast<QWidget*>(d.LineCountArrows), static_cast<QWidget*>(d.LineCountArrows->UpButton()),
                     static_cast<QWidget*>(d.LineCountArrows->DownButton())})
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

TEST_F(CustomGridWindowTest, ClearAllThenShowAllGivesTheFourGoldenLinesAlone) {
  CM::GridCustomCenter = 1;
  CM::LineCount = 7;
  // The flags were set directly, so this call brings the boxes in line with them before the
  // buttons are tried.
  CM::CustomGridCheckBoxUpdate();
  MarkStale();
  QTest::mouseClick(Dialog().GridButtonNone, Qt::LeftButton);
  EXPECT_EQ(Flags(), (std::array<CM::Integer, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Boxes(), (std::array<bool, 5>{false, false, false, false, false}));
  EXPECT_EQ(CM::LineCount, 0);
  EXPECT_TRUE(RedrawnSinceMark());

  MarkStale();
  // Show all sets the four side flags, leaves the centre flag at 0 and the line count at 0.
  QTest::mouseClick(Dialog().GridButtonAll, Qt::LeftButton);
  EXPECT_EQ(Flags(), (std::array<CM::Integer, 5>{1, 1, 1, 1, 0}));
  EXPECT_EQ(Boxes(), (std::array<bool, 5>{true, true, true, true, false}));
  EXPECT_EQ(CM::LineCount, 0);
  EXPECT_TRUE(RedrawnSinceMark());
}

TEST_F(CustomGridWindowTest, ShowAllKeepsCentreModeAndTheLineCount) {
  CM::GridCustomLeft = CM::GridCustomTop = 0;
  CM::GridCustomCenter = 1;
  CM::LineCount = 5;
  CM::CustomGridCheckBoxUpdate();
  // With centre mode on and a line count of 5, show all sets the sides and keeps both of them.
  QTest::mouseClick(Dialog().GridButtonAll, Qt::LeftButton);
  EXPECT_EQ(Flags(), (std::array<CM::Integer, 5>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(Dialog().GridCheckBoxCenter->isChecked());
  EXPECT_EQ(CM::LineCount, 5);
}

TEST_F(CustomGridWindowTest, ABuiltAgainDialogShowsTheFlagsAndChangesSurviveClosing) {
  QTest::mouseClick(Dialog().GridCheckBoxTop, Qt::LeftButton);
  QTest::mouseClick(Dialog().GridCheckBoxBottom, Qt::LeftButton);
  QTest::mouseClick(Dialog().GridCheckBoxCenter, Qt::LeftButton);
  QTest::mouseClick(Dialog().LineCountArrows->UpButton(), Qt::LeftButton);
  // OK destroys the dialog. The next Dialog() call builds a new one, whose boxes are filled from
  // the flags.
  QTest::mouseClick(Dialog().CustomGridOK, Qt::LeftButton);
  ASSERT_FALSE(CustomGridWindow::Exists());
  // Left and right stay at 1, the clicks turn top and bottom from 1 to 0 and centre from 0 to 1,
  // and the up arrow takes the line count from 1 to 2.
  EXPECT_EQ(Flags(), (std::array<CM::Integer, 5>{1, 1, 0, 0, 1}));
  EXPECT_EQ(CM::LineCount, 2);
  EXPECT_EQ(Boxes(), (std::array<bool, 5>{true, true, false, false, true}));
  // A side flag of 2 still draws its line, so the opening ticks its box.
  Dialog().close();
  CM::GridCustomTop = 2;
  EXPECT_TRUE(Dialog().GridCheckBoxTop->isChecked());
}
