// The aspect dialog opens showing the grid's ratio, height over width.

#include "app/controlmodule.h"
#include "dialogs/frame/customaspectwindow.h"
#include "support/startedapp.h"

#include <QLineEdit>

namespace CM = ControlModule;

using CustomAspectWindowTest = StartedApp;

TEST_F(CustomAspectWindowTest, OpeningShowsHeightOverWidth) {
  struct Case {
    CM::Integer width, height;
    const char* text;
  };
  const Case cases[] = {{324, 200, "0.6173"}, {3, 4, "1.3333"}, {200, 200, "1"}, {0, 200, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // The control window's opening built one with the factory ratio.
    CustomAspectWindow::Instance()->close();
    CM::GridWidth = c.width;
    CM::GridHeight = c.height;
    EXPECT_EQ(CustomAspectWindow::Instance()->CustomAspectBox->text(), c.text);
  }
}
