// What both resets guarantee beyond the factory values: no window comes up
// only to be closed, the opacity follows the transparency, and the surfaces
// fit the window.

#include "app/controlmodule.h"
#include "controlwindow/resets.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "menus/aboutbox.h"
#include "overlay/myoverlay.h"
#include "support/startedapp.h"

#include <QSlider>
#include <functional>

namespace CM = ControlModule;

namespace {

struct Reset {
  const char* name;
  std::function<void()> run;
};

const Reset kResets[] = {
    {"File reset", [] { CM::ResetAllSub(); }},
    {"Edit reset", [] { ControlWindow::Instance()->_EditReset_Action(); }},
};

}  // namespace

class ResetsTest : public StartedApp {};

TEST_F(ResetsTest, ClosedWindowsStayClosedAndLabelsStayOff) {
  for (const Reset& reset : kResets) {
    SCOPED_TRACE(reset.name);
    CustomDataScalingWindow::Instance()->close();
    if (CustomGridWindow::Exists()) CustomGridWindow::Instance()->close();
    ASSERT_FALSE(AboutBox::Exists());
    reset.run();
    EXPECT_FALSE(CustomDataScalingWindow::Exists());
    EXPECT_FALSE(CustomGridWindow::Exists());
    EXPECT_FALSE(AboutBox::Exists());
    EXPECT_FALSE(CM::DataXYPoints);
  }
}

TEST_F(ResetsTest, EndOnAFreeAspectWithSurfacesOfTheWindowsSize) {
  for (const Reset& reset : kResets) {
    SCOPED_TRACE(reset.name);
    ControlWindow::Instance()->CWAspect.SetText(QStringLiteral("1:Phi"));
    // As a mouse resize leaves it: the window sized, the surfaces not yet.
    CM::o->Resize(500, 400);
    reset.run();
    EXPECT_EQ(CM::Aspect, 0.0);
    EXPECT_EQ(CM::o->Width(), 324);
    EXPECT_EQ(CM::o->Height(), 200);
    EXPECT_EQ(CM::o->Pict()->Width(), 324);
    EXPECT_EQ(CM::o->Pict()->Height(), 200);
    EXPECT_EQ(CM::o->Mask()->Width(), 324);
    EXPECT_EQ(CM::o->Mask()->Height(), 200);
    EXPECT_DOUBLE_EQ(CM::o->Alpha(), 1.0);
  }
}

TEST_F(ResetsTest, AnOpenTransparencyDialogDoesNotUndoTheFactoryTransparency) {
  for (const Reset& reset : kResets) {
    SCOPED_TRACE(reset.name);
    ControlWindow::Instance()->CWTransparencyBttnAction2();
    CustomTransparencyWindow::Instance()->CustomTransparencySlider->setValue(40);
    ASSERT_EQ(ControlWindow::Instance()->CWTransparency.Value(), 40);
    reset.run();
    EXPECT_FALSE(CustomTransparencyWindow::Exists());
    EXPECT_EQ(ControlWindow::Instance()->CWTransparency.Value(), 100);
    EXPECT_DOUBLE_EQ(CM::o->Alpha(), 1.0);
  }
}
