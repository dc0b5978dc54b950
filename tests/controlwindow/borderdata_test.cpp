// The border button's cycle and wheel, and the dimension button that raises
// the border for its labels and gives it back.

#include "controlwindow/buttonsfixture.h"
#include "dialogs/frame/customborderwindow.h"
#include "platform/screens/largestside.h"

#include <QLineEdit>

namespace CM = ControlModule;

class BorderDataTest : public ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    Overlay().Move(400, 300);
    // Every step must leave the overlay at the user's transparency.
    Window().CWTransparency.SetValue(50);
  }

  // The 324 x 200 grid stays where it started; the overlay frames it.
  void ExpectBorder(int border) {
    EXPECT_EQ(CM::Border, border);
    EXPECT_EQ(CM::GridXYOrigin, border);
    EXPECT_EQ(CM::GridWidth, 324);
    EXPECT_EQ(CM::GridHeight, 200);
    EXPECT_EQ(OverlayRect(), QRect(400 - border, 300 - border, 324 + 2 * border, 200 + 2 * border));
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), 0.5);
  }
};

TEST_F(BorderDataTest, ClicksCycleTheBorderAroundTheGrid) {
  CM::DataXYPoints = true;
  for (const int border : {28, 50, 80, 150, 200, 300, 0, 28}) {
    SCOPED_TRACE(border);
    Click(Window().CWBorderBttn);
    ExpectBorder(border);
    EXPECT_EQ(CM::BorderText, QString::number(border));
    // The click sets the width without the text's handler, yet the text shows it.
    EXPECT_EQ(Window().CWBorder.Text(), QString::number(border));
    EXPECT_EQ(CustomBorderWindow::Instance()->CustomBorderBox->text(), QString::number(border));
  }
  EXPECT_FALSE(CM::DataXYPoints);  // 300 -> 0 went below 12
}

TEST_F(BorderDataTest, OptionClickDropsTheBorderToZeroAndStepsOn) {
  Click(Window().CWBorderBttn);
  Click(Window().CWBorderBttn);
  ASSERT_EQ(CM::Border, 50);
  Click(Window().CWBorderBttn, Qt::AltModifier);
  ExpectBorder(80);
  EXPECT_EQ(Window().CWBorder.Text(), "80");
}

TEST_F(BorderDataTest, WheelStepsTheBorderInForceByOnePixelPastZero) {
  Click(Window().CWBorderBttn);
  Click(Window().CWBorderBttn);
  ASSERT_EQ(CM::Border, 50);
  CM::AlphaHold = 0.0;  // a stale saved opacity must not come back
  TurnWheel(Window().CWBorderBttn, -1);  // away from the user: wider, from the 50 the clicks set
  ExpectBorder(51);
  EXPECT_EQ(Window().CWBorder.Text(), "51");
  Window().CWBorder.SetText(QStringLiteral("1"));
  TurnWheel(Window().CWBorderBttn, 2);
  ExpectBorder(-1);  // the overlay shrinks inside the grid
  EXPECT_EQ(Window().CWBorder.Text(), "-1");
  EXPECT_FALSE(Window().CWBorderBttn_MouseWheel(0, 0, 0, 0));
  ExpectBorder(-1);
}

// The grid keeps its size whatever the border: the border stops where a side
// of the overlay would drop below 1 pixel or pass the largest side, and the
// same number of steps back returns exactly.
TEST_F(BorderDataTest, BorderStopsAtTheOverlaysBoundsAndStepsBackExactly) {
  TurnWheel(Window().CWBorderBttn, 150);
  ExpectBorder(-99);  // the 200-pixel side is down to 2
  EXPECT_EQ(Window().CWBorder.Text(), "-99");
  TurnWheel(Window().CWBorderBttn, -99);
  ExpectBorder(0);

  const CM::Integer widest = (LargestSide() - 324) / 2;
  Window().CWBorder.SetText(QStringLiteral("99999999999999999999"));
  ExpectBorder(widest);
  EXPECT_EQ(Window().CWBorder.Text(), QString::number(widest));
  TurnWheel(Window().CWBorderBttn, -1);
  ExpectBorder(widest);
  TurnWheel(Window().CWBorderBttn, static_cast<int>(widest));
  ExpectBorder(0);
}

TEST_F(BorderDataTest, DataClickRaisesTheBorderForTheLabelsAndGivesBackOnlyItsOwn) {
  struct Case {
    const char* border;
    bool labels;
    int borderAfter;
    bool labelsAfter;
  };
  const Case cases[] = {
      {"10", false, 28, true},
      {"28", true, 0, false},
      {"50", true, 50, false},
      {"50", false, 50, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.border << (c.labels ? " labels on" : " labels off"));
    Window().CWBorder.SetText(QString::fromLatin1(c.border));
    CM::DataXYPoints = c.labels;
    Click(Window().CWDataWindowBttn);
    ExpectBorder(c.borderAfter);
    EXPECT_EQ(CM::DataXYPoints, c.labelsAfter);
  }
}

TEST_F(BorderDataTest, DataClickAfterSevenBorderClicksShowsTheLabelsAt28) {
  for (int i = 0; i < 7; ++i) Click(Window().CWBorderBttn);
  ASSERT_EQ(CM::Border, 0);
  Click(Window().CWDataWindowBttn);
  ExpectBorder(28);
  EXPECT_TRUE(CM::DataXYPoints);
  EXPECT_EQ(Overlay().HandleSide, 40);  // drawn with the wide label frame
}

TEST_F(BorderDataTest, DataWheelSavesTheBorderWhenItRaisesItAndRestoresItAfter) {
  Window().CWBorder.SetText(QStringLiteral("10"));
  CM::DataXYPoints = true;
  // The first step, either way, switches the labels off with the wheel's saved border: 0 at start.
  TurnWheel(Window().CWDataWindowBttn, 1);
  EXPECT_EQ(CM::DataWindowNow, 1);
  EXPECT_FALSE(CM::DataXYPoints);
  ExpectBorder(0);

  Window().CWBorder.SetText(QStringLiteral("10"));
  TurnWheel(Window().CWDataWindowBttn, 1);
  EXPECT_EQ(CM::DataWindowNow, 0);
  EXPECT_TRUE(CM::DataXYPoints);
  EXPECT_EQ(CM::BorderHold, 10);
  ExpectBorder(28);

  TurnWheel(Window().CWDataWindowBttn, -1);
  EXPECT_FALSE(CM::DataXYPoints);
  ExpectBorder(10);

  EXPECT_TRUE(Window().CWDataWindowBttn_MouseWheel(0, 0, 0, 0));
  EXPECT_FALSE(CM::DataXYPoints);
  ExpectBorder(10);
}
