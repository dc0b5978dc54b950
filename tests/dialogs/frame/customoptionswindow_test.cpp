// The options dialog: keeping the control window on top, grab to move and
// the handle frame's shade, each applied at once; a rebuilt dialog shows its
// design whatever the settings hold.

#include "app/controlmodule.h"
#include "controlwindow/buttonsfixture.h"
#include "dialogs/frame/customoptionswindow.h"
#include "support/overlayprobe.h"

#include <QPushButton>
#include <QSlider>

namespace CM = ControlModule;
using overlayprobe::MarkStale;
using overlayprobe::RedrawnSinceMark;

class CustomOptionsWindowTest : public ButtonsTest {
 protected:
  static CustomOptionsWindow& Dialog() { return *CustomOptionsWindow::Instance(); }
  static bool Floats() { return Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
};

TEST_F(CustomOptionsWindowTest, AlwaysOnTopFloatsTheControlWindowOnEverySecondPress) {
  const QString on = QStringLiteral("De-Activate Control Window Always on Top");
  const QString off = QStringLiteral("Activate Control Window Always on Top");
  struct Step {
    bool onTop;
    const QString& caption;
  };
  // OnTop starts True without being applied: the first press changes nothing visible.
  const Step presses[] = {{false, off}, {true, on}, {false, off}, {true, on}};
  Dialog().show();
  EXPECT_EQ(Dialog().AOTButton->text(), off);
  EXPECT_FALSE(Floats());
  const QPoint place = Window().pos();
  for (const Step& step : presses) {
    QTest::mouseClick(Dialog().AOTButton, Qt::LeftButton);
    EXPECT_EQ(CM::OnTop, step.onTop);
    EXPECT_EQ(Dialog().AOTButton->text(), step.caption);
    EXPECT_EQ(Floats(), step.onTop);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().pos(), place);
  }

  // A rebuilt dialog shows the design caption while the window still floats.
  Dialog().close();
  EXPECT_EQ(Dialog().AOTButton->text(), off);
  EXPECT_TRUE(Floats());
  QTest::mouseClick(Dialog().AOTButton, Qt::LeftButton);
  EXPECT_FALSE(Floats());
  EXPECT_EQ(Dialog().AOTButton->text(), off);
}

TEST_F(CustomOptionsWindowTest, GrabToMoveLetsTheInsideOfTheGridCatchTheMouse) {
  struct Step {
    Color before, after;
    const char* caption;
  };
  const Step steps[] = {
      {0xFFFFFF, 0xEEEEEE, "Deactivate 'Grab to Move' on entire grid"},
      {0xEEEEEE, 0xFFFFFF, "Activate 'Grab to Move' on entire grid"},
      // A colour no press sets, as a settings file could bring: only a redraw.
      {0x123456, 0x123456, "Activate 'Grab to Move' on entire grid"},
  };
  EXPECT_EQ(Dialog().GridColorBGBttn->text(), "Activate \"Grab to Move\" over entire grid");
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << std::hex << s.before);
    CM::GridColorBG = s.before;
    MarkStale();
    QTest::mouseClick(Dialog().GridColorBGBttn, Qt::LeftButton);
    EXPECT_EQ(CM::GridColorBG, s.after);
    EXPECT_EQ(Dialog().GridColorBGBttn->text(), s.caption);
    EXPECT_TRUE(RedrawnSinceMark());
    // Inside the grid, clear of every guide: only white in the mask lets clicks through.
    EXPECT_EQ(Overlay().Pict()->Pixel(60, 60), s.after);
    EXPECT_EQ(Overlay().Mask()->Pixel(60, 60) == 0xFFFFFF, s.after == 0xFFFFFF);
  }
}

TEST_F(CustomOptionsWindowTest, SliderSetsTheHandleFramesGrey) {
  EXPECT_EQ(Dialog().HandleTransparencySlider->value(), 240);
  EXPECT_EQ(CM::GridColorHandle, 0xDDDDDDu) << "the design value is only shown";
  for (int shade : {0, 255, 128}) {
    SCOPED_TRACE(shade);
    Dialog().HandleTransparencySlider->setValue(shade);
    const Color grey = RGB(shade, shade, shade);
    EXPECT_EQ(CM::GridColorHandle, grey);
    // The top band, in the picture and in the mask alike.
    EXPECT_EQ(Overlay().Pict()->Pixel(160, 10), grey);
    EXPECT_EQ(Overlay().Mask()->Pixel(160, 10), grey);
  }
}

TEST_F(CustomOptionsWindowTest, OkClosesAndKeepsTheSettings) {
  Dialog().HandleTransparencySlider->setValue(100);
  QTest::mouseClick(Dialog().GridColorBGBttn, Qt::LeftButton);
  QTest::mouseClick(Dialog().CustomOptionOKBtton, Qt::LeftButton);
  EXPECT_FALSE(CustomOptionsWindow::Exists());
  EXPECT_EQ(CM::GridColorHandle, RGB(100, 100, 100));
  EXPECT_EQ(CM::GridColorBG, 0xEEEEEEu);
  EXPECT_EQ(Dialog().HandleTransparencySlider->value(), 240);
}
