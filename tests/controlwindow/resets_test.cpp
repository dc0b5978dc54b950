// What both resets guarantee beyond the factory values: no window comes up
// only to be closed, the opacity follows the transparency, and the surfaces
// fit the window.

#include "app/controlmodule.h"
#include "controlwindow/resets.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customoptionswindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "menus/aboutbox.h"
#include "overlay/myoverlay.h"
#include "support/startedapp.h"

#include <QLineEdit>
#include <QSlider>
#include <functional>

namespace CM = ControlModule;

namespace {

// One reset under test; each test repeats its whole scenario once per entry, with the name as
// trace.
struct Reset {
  const char* name;
  std::function<void()> run;
};

// The File reset must stay first: the kept-values test finds it by comparing addresses with
// kResets[0].
const Reset kResets[] = {
    {"File reset", [] { CM::ResetAllSub(); }},
    {"Edit reset", [] { ControlWindow::Instance()->_EditReset_Action(); }},
};

// Something a reset leaves as it finds it: set to a value the factory
// settings do not have, and still that value after the reset.
struct Kept {
  const char* name;
  std::function<void()> set;
  std::function<bool()> still;
  // When true, the entry is checked only after the File reset; the Edit reset may change it.
  bool byTheFileResetOnly = false;
};

// The global is captured by reference, the value by copy. T is deduced from both arguments, so the
// value must have exactly the global's type; hence CM::Integer{} and QStringLiteral in the table.
template <class T>
Kept KeptGlobal(const char* name, T& global, T value, bool byTheFileResetOnly = false) {
  return {name, [&global, value] { global = value; }, [&global, value] { return global == value; },
          byTheFileResetOnly};
}

}  // namespace

class ResetsTest : public StartedApp {};

TEST_F(ResetsTest, ClosedWindowsStayClosedAndLabelsStayOff) {
  for (const Reset& reset : kResets) {
    SCOPED_TRACE(reset.name);
    // Closed before the reset and expected gone after it: the reset must not bring the dialog up
    // only to close it.
    CustomDataScalingWindow::Instance()->close();
    // Guarded so that Instance is called only on a grid dialog already there.
    if (CustomGridWindow::Exists()) CustomGridWindow::Instance()->close();
    // A precondition: with no About box before, one found after could only come from the reset.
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
    // A ratio in the aspect field, which the reset must still end on 0.0, the free aspect.
    ControlWindow::Instance()->CWAspect.SetText(QStringLiteral("1:Phi"));
    // As a mouse resize leaves it: the window sized, the surfaces not yet.
    CM::o->Resize(500, 400);
    reset.run();
    EXPECT_EQ(CM::Aspect, 0.0);
    // Window, picture and mask are checked separately because the resize above changed only the
    // window; all three must end at the factory 324 by 200.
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
    // The slider writes through to the control window's field at once, so a dialog left open could
    // carry 40 past the reset.
    CustomTransparencyWindow::Instance()->CustomTransparencySlider->setValue(40);
    ASSERT_EQ(ControlWindow::Instance()->CWTransparency.Value(), 40);
    reset.run();
    // Closing the dialog lets the field read the factory 100, which gives the opacity 1.0.
    EXPECT_FALSE(CustomTransparencyWindow::Exists());
    EXPECT_EQ(ControlWindow::Instance()->CWTransparency.Value(), 100);
    EXPECT_DOUBLE_EQ(CM::o->Alpha(), 1.0);
  }
}

TEST_F(ResetsTest, WhatNeitherResetTouchesStaysAsItWas) {
  // Captured by reference below: screenScaling records the factor right after the width is typed,
  // and still() compares against that record.
  const QString monitorWidth = QStringLiteral("3840");
  double screenScaling = 0;
  const Kept kept[] = {
      KeptGlobal("DataScaling", CM::DataScaling, 2.5),
      KeptGlobal("GridType", CM::GridType, QStringLiteral("Center4")),
      KeptGlobal("DiagonalState", CM::DiagonalState, CM::Integer{5}),
      KeptGlobal("SpiralState", CM::SpiralState, CM::Integer{3}),
      KeptGlobal("SpiralStateUL", CM::SpiralStateUL, CM::Integer{1}),
      KeptGlobal("SpiralStateUR", CM::SpiralStateUR, CM::Integer{2}),
      KeptGlobal("SpiralStateLR", CM::SpiralStateLR, CM::Integer{3}),
      KeptGlobal("SpiralStateLL", CM::SpiralStateLL, CM::Integer{4}),
      KeptGlobal("OnTop", CM::OnTop, false),
      KeptGlobal("AspectHold", CM::AspectHold, QStringLiteral("Photo 5x7")),
      KeptGlobal("GridTypeNow", CM::GridTypeNow, CM::Integer{4}),
      KeptGlobal("AspectNow", CM::AspectNow, CM::Integer{3}),
      KeptGlobal("OrientationNow", CM::OrientationNow, CM::Integer{1}),
      KeptGlobal("GridColorNow", CM::GridColorNow, CM::Integer{6}),
      KeptGlobal("GridLockNow", CM::GridLockNow, CM::Integer{1}),
      KeptGlobal("DataWindowNow", CM::DataWindowNow, CM::Integer{1}),
      {"the save-last box", [] { ControlWindow::Instance()->CWSaveLast.SetValue(1); },
       [] { return ControlWindow::Instance()->CWSaveLast.Value() == 1; }},
      {"the options dialog", [] { CustomOptionsWindow::Instance()->show(); },
       [] { return CustomOptionsWindow::IsVisible(); }},
      {"the screen-scaling dialog and its factor",
       [&] {
         ScreenScalingWindow::Instance()->MonitorWidthBox->setText(monitorWidth);
         screenScaling = CM::ScreenScaling;
       },
       [&] {
         return ScreenScalingWindow::IsVisible() &&
                ScreenScalingWindow::Instance()->MonitorWidthBox->text() == monitorWidth &&
                CM::ScreenScaling == screenScaling;
       }},
      KeptGlobal("LineCount", CM::LineCount, CM::Integer{5}, true),
      KeptGlobal("GridColorHandle", CM::GridColorHandle, Color{0x777777}, true),
      KeptGlobal("GridColorBG", CM::GridColorBG, Color{0xEEEEEE}, true),
  };
  for (const Reset& reset : kResets) {
    SCOPED_TRACE(reset.name);
    // Depends on the File reset being first in kResets.
    const bool fileReset = &reset == &kResets[0];
    for (const Kept& k : kept) k.set();
    reset.run();
    for (const Kept& k : kept) {
      if (!fileReset && k.byTheFileResetOnly) continue;
      // Each failing entry is named, and the loop goes on to the rest.
      EXPECT_TRUE(k.still()) << k.name;
    }
  }
}
