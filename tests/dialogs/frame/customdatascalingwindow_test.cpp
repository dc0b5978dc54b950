// The data-scaling dialog: its opening turns the dimension labels on and
// shows the grid in project units; its scaling field sets the factor.

#include "app/controlmodule.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "support/startedapp.h"

#include <QLineEdit>

namespace CM = ControlModule;

class CustomDataScalingWindowTest : public StartedApp {
 protected:
  // A fresh dialog: the control window's opening built one and hid it.
  CustomDataScalingWindow* Rebuild() {
    CustomDataScalingWindow::Instance()->close();
    return CustomDataScalingWindow::Instance();
  }
};

TEST_F(CustomDataScalingWindowTest, OpeningShowsTheDimensionsAndTheGridInProjectUnits) {
  struct Case {
    double scaling;
    const char *width, *height, *text;
  };
  const Case cases[] = {{1.0, "324", "200", "1.00000"}, {2.0, "648", "400", "2.00000"}, {0.5, "162", "100", "0.50000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaling);
    CM::DataScaling = c.scaling;
    CM::DataXYPoints = false;
    CustomDataScalingWindow* dialog = Rebuild();
    EXPECT_TRUE(CM::DataXYPoints);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->CustomDataScalingWidth->text(), c.width);
    EXPECT_EQ(dialog->CustomDataScalingHeight->text(), c.height);
    EXPECT_EQ(dialog->CustomDataScalingBox->text(), c.text);
    EXPECT_DOUBLE_EQ(CM::DataScaling, c.scaling);
  }
}

TEST_F(CustomDataScalingWindowTest, ScalingFieldSetsTheFactorFromItsLeadingNumber) {
  struct Case {
    const char* text;
    double scaling;
  };
  const Case cases[] = {{"0.5", 0.5}, {"3x", 3.0}, {"", 0.0}, {"-2", -2.0}};
  QLineEdit& box = *Rebuild()->CustomDataScalingBox;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    box.setText(QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(CM::DataScaling, c.scaling);
  }
}
