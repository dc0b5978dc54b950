// The dimension labels look as a fresh redraw of the same settings draws
// them, however often the steps of the buttons drew the grid over the
// picture as it stood: the screen, a saved picture and a copy must agree.

#include "controlwindow/buttonsfixture.h"

#include <functional>

namespace CM = ControlModule;

namespace {

struct PartialRedraw {
  const char* name;
  std::function<void(ControlWindow&)> step;
};

}  // namespace

class LabelsTest : public ButtonsTest {
 protected:
  static QImage Picture() { return Overlay().Pict()->Image().copy(); }
  static QImage Mask() { return Overlay().Mask()->Image().copy(); }
};

TEST_F(LabelsTest, LookAsAFreshRedrawAfterEveryStepThatDrawsTheGridOver) {
  Click(Window().CWDataWindowBttn);
  ASSERT_TRUE(CM::DataXYPoints);
  ASSERT_GE(CM::Border, 28);  // the grid's size labels show too

  const PartialRedraw steps[] = {
      {"transparency", [](ControlWindow& w) { TurnWheel(w.CWTransparencyBttn, 1); }},
      {"colour", [](ControlWindow& w) { Click(w.CWColorBttn); }},
      {"border", [](ControlWindow& w) { TurnWheel(w.CWBorderBttn, -1); }},
      {"aspect", [](ControlWindow& w) { Click(w.CWAspectBttn); }},
  };
  for (const PartialRedraw& partial : steps) {
    SCOPED_TRACE(partial.name);
    for (int i = 0; i < 3; ++i) partial.step(Window());
    const QImage picture = Picture();
    const QImage mask = Mask();
    Overlay().Redraw();
    EXPECT_TRUE(picture == Picture());
    EXPECT_TRUE(mask == Mask());
  }
}

TEST_F(LabelsTest, DrawingTheGridAgainChangesNoPixel) {
  Click(Window().CWDataWindowBttn);
  const QImage picture = Picture();
  const QImage mask = Mask();
  for (int i = 0; i < 5; ++i) Overlay().RedrawGrid();
  EXPECT_TRUE(picture == Picture());
  EXPECT_TRUE(mask == Mask());
}
