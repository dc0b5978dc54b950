// The transparency dialog works on a copy of the control window's setting
// and writes it back on every move and once more when it closes.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "overlay/myoverlay.h"
#include "support/overlayprobe.h"
#include "support/startedapp.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace CM = ControlModule;
using overlayprobe::MarkStale;
using overlayprobe::RedrawnSinceMark;

class CustomTransparencyWindowTest : public StartedApp {
 protected:
  HiddenValue& CWTransparency() { return ControlWindow::Instance()->CWTransparency; }
};

TEST_F(CustomTransparencyWindowTest, OpensAtTheControlWindowsValue) {
  CWTransparency().SetValue(60);
  CustomTransparencyWindow* dialog = CustomTransparencyWindow::Instance();
  EXPECT_EQ(dialog->CustomTransparencySlider->value(), 60);
  EXPECT_EQ(CWTransparency().Value(), 60);
  // The setting is a percentage: 60 reaches the overlay as an alpha of 60 / 100 = 0.6.
  EXPECT_DOUBLE_EQ(CM::o->Alpha(), 0.6);
}

TEST_F(CustomTransparencyWindowTest, SliderMovesApplyAtOnce) {
  QSlider& slider = *CustomTransparencyWindow::Instance()->CustomTransparencySlider;
  // 0 and 100 are the two ends of the slider, and 37 is a value that is not a round tenth (alpha
  // 0.37); each one must reach the setting with no close or OK in between.
  for (int value : {37, 0, 100}) {
    SCOPED_TRACE(value);
    slider.setValue(value);
    EXPECT_EQ(CWTransparency().Value(), value);
    EXPECT_DOUBLE_EQ(CM::o->Alpha(), value / 100.0);
  }
}

TEST_F(CustomTransparencyWindowTest, ClosingWritesTheSliderOverAChangeMadeBehindIt) {
  CustomTransparencyWindow::Instance()->CustomTransparencySlider->setValue(40);
  CWTransparency().SetValue(70);  // the control window's button, while the dialog is open
  // Closing writes the slider's 40 over the 70, so the dialog's copy beats any change made while
  // it was open.
  CustomTransparencyWindow::Instance()->close();
  EXPECT_FALSE(CustomTransparencyWindow::Exists());
  EXPECT_EQ(CWTransparency().Value(), 40);
  EXPECT_DOUBLE_EQ(CM::o->Alpha(), 0.4);
}

TEST_F(CustomTransparencyWindowTest, EveryWayOutClosesAndLeavesTheSlidersValueInForce) {
  enum Way { kOk, kCancel, kEscape, kCloseBox };
  for (Way way : {kOk, kCancel, kEscape, kCloseBox}) {
    SCOPED_TRACE(way);
    CustomTransparencyWindow& dialog = *CustomTransparencyWindow::Instance();
    // The four ways use 30, 40, 50 and 60, so a value left over from the previous pass cannot pass
    // for this one.
    const int value = 30 + 10 * way;
    dialog.CustomTransparencySlider->setValue(value);
    CM::o->SetAlpha(1.0);  // as if something had faded the overlay in between
    MarkStale();
    if (way == kOk) QTest::mouseClick(dialog.CustomTransparencyOK, Qt::LeftButton);
    if (way == kCancel) QTest::mouseClick(dialog.CustomTransparencyCancelBttn, Qt::LeftButton);
    if (way == kEscape) QTest::keyClick(&dialog, Qt::Key_Escape);
    if (way == kCloseBox) dialog.close();
    EXPECT_FALSE(CustomTransparencyWindow::Exists());
    EXPECT_EQ(CWTransparency().Value(), value);
    EXPECT_DOUBLE_EQ(CM::o->Alpha(), value / 100.0);
    // Besides the setting, closing must redraw the overlay with the slider's alpha, replacing the
    // 1.0 forced above.
    EXPECT_TRUE(RedrawnSinceMark());
  }
}
