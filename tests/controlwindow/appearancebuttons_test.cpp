// The line colour button with its palette, wheel and picker, and the
// transparency button with its wheel.

#include "controlwindow/buttonsfixture.h"
#include "controlwindow/colorswatch.h"
#include "platform/dialogs/colorpicker.h"

#include <QColorDialog>
#include <functional>

namespace CM = ControlModule;

namespace {

constexpr Color kPalette[] = {0xFF0000, 0xFFCC00, 0x00FF00, 0x00FFFF, 0x0000FF,
                              0xFF00DD, 0xFFFFFF, 0x888888, 0x000000};

}  // namespace

class AppearanceButtonsTest : public ButtonsTest {
 protected:
  void TearDown() override {
    colorpicker::AnswerNextWith(nullptr);
    ButtonsTest::TearDown();
  }

  // The colour is the line colour and the overlay draws in it: the grid's
  // left edge line on the picture.
  void ExpectLineColor(Color c) {
    EXPECT_EQ(CM::GridColor, c);
    EXPECT_EQ(Overlay().GridColor, c);
    EXPECT_EQ(Overlay().Pict()->Pixel(0, 100), c);
  }

  // The picker, answered as a user would answer it.
  void PickNext(std::optional<Color> answer) {
    colorpicker::AnswerNextWith([answer](const QColorDialog&) { return answer; });
  }
};

TEST_F(AppearanceButtonsTest, ClicksRunThroughThePaletteAndBlackGivesBackTheHeldColour) {
  for (const Color c : {0xFFCC00u, 0x00FF00u, 0x00FFFFu, 0x0000FFu, 0xFF00DDu, 0xFFFFFFu, 0x888888u, 0x000000u,
                        0xFF0000u}) {
    SCOPED_TRACE(c);
    Click(Window().CWColorBttn);
    ExpectLineColor(c);
  }
  CM::GridColor = 0x123456;  // from outside the palette the cycle starts again
  Click(Window().CWColorBttn);
  ExpectLineColor(0xFF0000);
}

TEST_F(AppearanceButtonsTest, PickerOpensAtFFCC00WithItsPromptAboveTheOverlay) {
  std::optional<QColor> start;
  QString prompt;
  Qt::WindowFlags flags;
  Qt::WindowModality modality = Qt::NonModal;
  colorpicker::AnswerNextWith([&](const QColorDialog& dialog) -> std::optional<Color> {
    start = dialog.currentColor();
    prompt = dialog.windowTitle();
    flags = dialog.windowFlags();
    modality = dialog.windowModality();
    return 0x123456;
  });
  Click(Window().CWColorBttn);  // the line colour is FFCC00 no longer
  Click(Window().CWColorBttn, Qt::ControlModifier);
  ASSERT_TRUE(start);
  EXPECT_EQ(start->rgb() & 0xFFFFFF, 0xFFCC00u);
  EXPECT_EQ(prompt, "Select a Text Color");
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(modality, Qt::ApplicationModal);
  ExpectLineColor(0x123456);
  EXPECT_EQ(CM::GridColorHold, 0xFFCC00u);
  // The swatch shows the new colour inside its frame.
  const QImage swatch = Window().CWColor->grab().toImage();
  EXPECT_EQ(swatch.pixel(10, 10) & 0xFFFFFF, 0x123456u);
  EXPECT_EQ(swatch.pixel(0, 0) & 0xFFFFFF, 0x7F9DB9u);
}

TEST_F(AppearanceButtonsTest, PickedColourIsHeldForTheClickAfterBlack) {
  Click(Window().CWColorBttn);
  Click(Window().CWColorBttn);
  ASSERT_EQ(CM::GridColor, 0x00FF00u);
  PickNext(0x123456);
  Window().CWColorBttnAction2();
  EXPECT_EQ(CM::GridColorHold, 0x00FF00u);
  Click(Window().CWColorBttn);
  ExpectLineColor(0xFF0000);  // 123456 is no palette colour
  for (int i = 0; i < 8; ++i) Click(Window().CWColorBttn);
  ASSERT_EQ(CM::GridColor, 0x000000u);
  Click(Window().CWColorBttn);
  ExpectLineColor(0x00FF00);

  // Cancel changes neither colour.
  PickNext(std::nullopt);
  Window().CWColorBttnAction2();
  ExpectLineColor(0x00FF00);
  EXPECT_EQ(CM::GridColorHold, 0x00FF00u);

  // Picked while black: black is held, and a click on black stays black.
  for (int i = 0; i < 6; ++i) Click(Window().CWColorBttn);
  ASSERT_EQ(CM::GridColor, 0x000000u);
  PickNext(0x000000);
  Window().CWColorBttnAction2();
  Click(Window().CWColorBttn);
  ExpectLineColor(0x000000);
}

TEST_F(AppearanceButtonsTest, WheelKeepsItsOwnPlaceInThePalette) {
  // Three clicks show 00FFFF; the wheel still starts from its own position.
  for (int i = 0; i < 3; ++i) Click(Window().CWColorBttn);
  TurnWheel(Window().CWColorBttn, 1);
  ExpectLineColor(kPalette[0]);
  EXPECT_EQ(CM::GridColorNow, 1);
  for (int p = 2; p <= 9; ++p) {
    TurnWheel(Window().CWColorBttn, 1);
    ExpectLineColor(kPalette[p - 1]);
  }
  TurnWheel(Window().CWColorBttn, 1);
  ExpectLineColor(kPalette[0]);  // 9 -> 1
  TurnWheel(Window().CWColorBttn, -1);
  ExpectLineColor(kPalette[8]);  // 1 -> 9

  // A zero step after a click brings back the wheel's colour.
  Click(Window().CWColorBttn);
  EXPECT_TRUE(Window().CWColorBttn_MouseWheel(0, 0, 0, 0));
  ExpectLineColor(kPalette[8]);
}

TEST_F(AppearanceButtonsTest, WheelFromItsStartGoesBackToBlackOrForwardToRed) {
  Click(Window().CWColorBttn);
  EXPECT_TRUE(Window().CWColorBttn_MouseWheel(0, 0, 0, 0));  // at 0 no palette colour: unchanged
  ExpectLineColor(0xFFCC00);
  TurnWheel(Window().CWColorBttn, -1);
  EXPECT_EQ(CM::GridColorNow, 9);
  ExpectLineColor(0x000000);
}

TEST_F(AppearanceButtonsTest, TransparencyClicksAndWheelSetTheOverlaysOpacity) {
  for (const int v : {50, 0, 100}) {
    Click(Window().CWTransparencyBttn);
    EXPECT_EQ(Window().CWTransparency.Value(), v);
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), v / 100.0);
  }
  Window().CWTransparency.SetValue(37);
  Click(Window().CWTransparencyBttn);
  EXPECT_EQ(Window().CWTransparency.Value(), 100);

  struct Case {
    int from, steps, to;
  };
  const Case wheel[] = {
      {0, -1, 100}, {100, 1, 0}, {100, -1, 95}, {50, 1, 55},
      {3, -1, 0},   {97, 1, 100},  // the slider holds its range
  };
  for (const Case& c : wheel) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps);
    Window().CWTransparency.SetValue(c.from);
    TurnWheel(Window().CWTransparencyBttn, c.steps);
    EXPECT_EQ(Window().CWTransparency.Value(), c.to);
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), c.to / 100.0);
  }
  Window().CWTransparency.SetValue(40);
  EXPECT_FALSE(Window().CWTransparencyBttn_MouseWheel(0, 0, 0, 0));
  EXPECT_EQ(Window().CWTransparency.Value(), 40);
}

TEST_F(AppearanceButtonsTest, OpacityFollowsTheTransparencyThroughEveryReshape) {
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"border wheel", [&] { TurnWheel(Window().CWBorderBttn, -1); }},
      {"border click", [&] { Click(Window().CWBorderBttn); }},
      {"orientation click", [&] { Click(Window().CWOrientationBttn); }},
      {"orientation wheel", [&] { TurnWheel(Window().CWOrientationBttn, 1); }},
      {"data click", [&] { Click(Window().CWDataWindowBttn); }},
      {"data wheel", [&] { TurnWheel(Window().CWDataWindowBttn, 1); }},
  };
  Window().CWTransparency.SetValue(50);
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    // What a fade elsewhere may have left behind: the overlay and the saved
    // opacity at 0 while the slider reads 50.
    Overlay().SetAlpha(0.0);
    CM::AlphaHold = 0.0;
    c.run();
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), 0.5);
  }
}
