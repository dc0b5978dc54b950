// The border dialog's size figures in project units, and the blue band that
// marks a border : grid area ratio near the golden one.

#include "app/controlmodule.h"
#include "orchestration/bordergridareacalc.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "support/overlayfixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace CM = ControlModule;

// Fixture over the overlay fixture. Tests read the border dialog's labels, and the last test
// checks whether the scaling dialog gets built, so teardown closes both dialogs if they exist.
class BorderGridAreaCalcTest : public OverlayFixture {
 protected:
  void TearDown() override {
    if (CustomBorderWindow::Exists()) CustomBorderWindow::Instance()->close();
    if (CustomDataScalingWindow::Exists()) CustomDataScalingWindow::Instance()->close();
    OverlayFixture::TearDown();
  }
  // Sets every global the calculation reads. Each case overwrites all five, so nothing carries
  // over from the case before.
  static void Sizes(std::int64_t ow, std::int64_t oh, std::int64_t gw, std::int64_t gh, double ds) {
    CM::OverlayWidth = ow;
    CM::OverlayHeight = oh;
    CM::GridWidth = gw;
    CM::GridHeight = gh;
    CM::DataScaling = ds;
  }
  // Takes a pointer to a QLabel* member, so one helper reaches any of the border dialog's labels
  // on the current instance.
  static QLabel& Label(QLabel* CustomBorderWindow::*label) { return *(CustomBorderWindow::Instance()->*label); }
  // The band is shown by colour alone, so finding pure blue in the ratio label's style sheet is
  // the whole test of being in the band.
  static bool Blue() { return Label(&CustomBorderWindow::BorderGridAreaText).styleSheet().contains("#0000FF"); }
};

TEST_F(BorderGridAreaCalcTest, FiguresInProjectUnits) {
  struct Case {
    std::int64_t ow, oh, gw, gh;
    double ds;
    const char *border, *grid, *ratio;
  };
  // Second case: 64,800 over 38,592 is 1.6791, shown as 1.679. In the third case the scaling of 2
  // doubles every side, so both areas grow fourfold and the ratio stays 1.679. In the last case,
  // 18,000,000 over 15,200,000 is 1.1842, shown as 1.184.
  const Case cases[] = {
      {324, 200, 324, 200, 1, "Border size:  324 x 200 = 64,800", "Grid size:  324 x 200 = 64,800", "1.000"},
      {324, 200, 268, 144, 1, "Border size:  324 x 200 = 64,800", "Grid size:  268 x 144 = 38,592", "1.679"},
      {324, 200, 268, 144, 2, "Border size:  648 x 400 = 259,200", "Grid size:  536 x 288 = 154,368", "1.679"},
      {20000, 900, 19000, 800, 1, "Border size:  20,000 x 900 = 18,000,000", "Grid size:  19000 x 800 = 15,200,000",
       "1.184"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid);
    Sizes(c.ow, c.oh, c.gw, c.gh, c.ds);
    CM::BorderGridAreaCalc();
    EXPECT_EQ(Label(&CustomBorderWindow::BorderSizeText).text(), c.border);
    EXPECT_EQ(Label(&CustomBorderWindow::BorderGridSizeText).text(), c.grid);
    EXPECT_EQ(CM::BorderGridAreaZaziz, c.ratio);
    EXPECT_EQ(Label(&CustomBorderWindow::BorderGridAreaText).text(), QString("Border : Grid area ratio = ") + c.ratio);
    // None of these ratios lies inside the band, so the colour must stay off.
    EXPECT_FALSE(Blue());
  }
}

TEST_F(BorderGridAreaCalcTest, BlueOnlyStrictlyInsideTheBandAsShown) {
  // On a grid of 1000 x 1000 the overlay's area sets the ratio to the
  // thousandth; 100 x 135 over 76 x 111 is 1.60028, shown as 1.600.
  struct Case {
    std::int64_t ow, oh, gw, gh;
    const char* ratio;
    bool blue;
  };
  // The band is open at both ends as shown: 1.600 and 1.636 are not blue, while 1.601 and 1.635
  // are. The last case lands just above 1.600 but is judged by its shown value, so it is not blue
  // either.
  const Case cases[] = {
      {1600, 1000, 1000, 1000, "1.600", false}, {1601, 1000, 1000, 1000, "1.601", true},
      {1635, 1000, 1000, 1000, "1.635", true},  {1636, 1000, 1000, 1000, "1.636", false},
      {100, 135, 76, 111, "1.600", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ow << " x " << c.oh << " over " << c.gw << " x " << c.gh);
    Sizes(c.ow, c.oh, c.gw, c.gh, 1);
    CM::BorderGridAreaCalc();
    EXPECT_EQ(CM::BorderGridAreaZaziz, c.ratio);
    EXPECT_EQ(Blue(), c.blue);
  }
}

TEST_F(BorderGridAreaCalcTest, GridWithoutAreaShowsNoRatio) {
  for (double ds : {1.0, 0.0}) {
    // Two ways to a grid with no area: a zero grid width at scaling 1, and a 10 x 10 grid at
    // scaling 0, which scales the areas down to zero.
    Sizes(20, 20, ds == 0 ? 10 : 0, 10, ds);
    CM::BorderGridAreaCalc();
    // With no grid area the ratio is an empty string rather than the result of a division.
    EXPECT_EQ(CM::BorderGridAreaZaziz, "");
    EXPECT_FALSE(Blue());
  }
}

TEST_F(BorderGridAreaCalcTest, AClosedDataScalingDialogStaysClosed) {
  // The dialog is closed beforehand to check that the calculation neither rebuilds it nor turns
  // DataXYPoints on.
  CustomDataScalingWindow::Instance()->close();
  CM::DataXYPoints = false;
  CM::BorderGridAreaCalc();
  EXPECT_FALSE(CustomDataScalingWindow::Exists());
  EXPECT_FALSE(CM::DataXYPoints);
}
