// The grid-type, diagonals and spirals buttons: each hides its selection
// dialog first, then steps its guides or, with Command, opens the dialog.
// A click and the wheel step the diagonals and spirals from one position;
// the grid presets keep one for each.

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"

#include <iterator>

namespace CM = ControlModule;

namespace {

struct GridPreset {
  const char* name;
  CM::Integer sides;   // all four side flags
  CM::Integer centre;  // 1: the lines go from the centre
  CM::Integer lines;   // LineCount
  const char* next;    // the preset the next click shows
};

// Row index: the wheel's position GridTypeNow; name: the click's GridType.
constexpr GridPreset GridPresetTable[] = {
    {"Basic1", 1, 0, 1, "Basic3"},  {"Basic3", 1, 0, 3, "Basic5"},  {"Basic5", 1, 0, 5, "Center2"},
    {"Center2", 1, 1, 3, "Center4"}, {"Center4", 1, 1, 5, "Center6"}, {"Center6", 1, 1, 7, "None"},
    {"None", 0, 0, 0, "Basic1"},
};
constexpr CM::Integer kLastGridPreset = std::ssize(GridPresetTable) - 1;
constexpr CM::Integer kLastDiagonalState = 10;
constexpr CM::Integer kLastSpiralState = 8;

void ApplyGridPreset(const GridPreset& preset) {
  CM::GridCustomLeft = CM::GridCustomRight = CM::GridCustomTop = CM::GridCustomBottom = preset.sides;
  CM::GridCustomCenter = preset.centre;
  CM::LineCount = preset.lines;
  WindowLinks::CustomGridCheckBoxUpdate();
}

// A click's step: on to the next position, from the last (or beyond) to 0.
CM::Integer ClickStep(CM::Integer position, CM::Integer last) { return position < last ? position + 1 : 0; }

// A wheel step: toward the user forward, away back, wrapping only at the ends
// themselves; a position beyond them, which only a settings file brings,
// steps on by one.
CM::Integer WheelStep(CM::Integer position, int deltaY, CM::Integer last) {
  if (deltaY > 0) return position == last ? 0 : position + 1;
  return position == 0 ? last : position - 1;
}

// The spirals button's position beyond the table selects nothing and leaves
// the spirals as they are.
void SelectSpiralPreset() {
  if (CM::SpiralState < 0 || CM::SpiralState > kLastSpiralState) return;
  WindowLinks::SpiralSelect(CM::SpiralPresetTable[static_cast<std::size_t>(CM::SpiralState)]);
}

}  // namespace

void ControlWindow::BindGuideButtons() {
  CWTypeBttn->Action = [this](Qt::KeyboardModifiers m) { CWTypeBttn_Action(m); };
  CWDiagonalsBttn->Action = [this](Qt::KeyboardModifiers m) { CWDiagonalsBttn_Action(m); };
  CWSpiralsBttn->Action = [this](Qt::KeyboardModifiers m) { CWSpiralsBttn_Action(m); };
  CWTypeBttn->MouseWheel = [this](int x, int y, int dx, int dy) { return CWTypeBttn_MouseWheel(x, y, dx, dy); };
  CWDiagonalsBttn->MouseWheel = [this](int x, int y, int dx, int dy) {
    return CWDiagonalsBttn_MouseWheel(x, y, dx, dy);
  };
  CWSpiralsBttn->MouseWheel = [this](int x, int y, int dx, int dy) { return CWSpiralsBttn_MouseWheel(x, y, dx, dy); };
}

void ControlWindow::CWTypeBttn_Action(Qt::KeyboardModifiers modifiers) {
  CustomGridWindow::Hide();
  if (keyboard::CommandKey(modifiers))
    CWGridBttnAction2();
  else
    CWGridBttnAction1();
}

void ControlWindow::CWDiagonalsBttn_Action(Qt::KeyboardModifiers modifiers) {
  CustomDiagonalsWindow::Hide();
  if (keyboard::CommandKey(modifiers))
    CWDiagonalBttnAction2();
  else
    CWDiagonalBttnAction1();
}

void ControlWindow::CWSpiralsBttn_Action(Qt::KeyboardModifiers modifiers) {
  CustomSpiralWindow::Hide();
  if (keyboard::CommandKey(modifiers))
    CWSpiralBttnAction2();
  else
    CWSpiralBttnAction1();
}

void ControlWindow::CWGridBttnAction1() {
  for (const GridPreset& preset : GridPresetTable) {
    if (CM::GridType.compare(QLatin1String(preset.name), Qt::CaseInsensitive) != 0) continue;
    ApplyGridPreset(preset);
    CM::GridType = QLatin1String(preset.next);
    break;
  }
  CM::o->Redraw();
}

bool ControlWindow::CWTypeBttn_MouseWheel(int, int, int, int deltaY) {
  CustomGridWindow::Hide();
  if (deltaY == 0) return true;
  CM::GridTypeNow = WheelStep(CM::GridTypeNow, deltaY, kLastGridPreset);
  if (CM::GridTypeNow >= 0 && CM::GridTypeNow <= kLastGridPreset) {
    const GridPreset& preset = GridPresetTable[CM::GridTypeNow];
    ApplyGridPreset(preset);
    CM::GridType = QLatin1String(preset.name);
  }
  CM::o->Redraw();
  return false;
}

void ControlWindow::CWDiagonalBttnAction1() {
  WindowLinks::DiagonalsReset();
  CM::o->Redraw();
  CM::DiagonalState = ClickStep(CM::DiagonalState, kLastDiagonalState);
  WindowLinks::DiagonalsSelect();
  CM::o->Redraw();
}

bool ControlWindow::CWDiagonalsBttn_MouseWheel(int, int, int, int deltaY) {
  CustomDiagonalsWindow::Hide();
  if (deltaY == 0) return true;
  WindowLinks::DiagonalsReset();
  CM::DiagonalState = WheelStep(CM::DiagonalState, deltaY, kLastDiagonalState);
  WindowLinks::DiagonalsSelect();
  CM::o->Redraw();
  return false;
}

void ControlWindow::CWSpiralBttnAction1() {
  CM::SpiralState = ClickStep(CM::SpiralState, kLastSpiralState);
  SelectSpiralPreset();
  CM::o->Redraw();
}

bool ControlWindow::CWSpiralsBttn_MouseWheel(int, int, int, int deltaY) {
  CustomSpiralWindow::Hide();
  if (deltaY == 0) return true;
  CM::SpiralState = WheelStep(CM::SpiralState, deltaY, kLastSpiralState);
  SelectSpiralPreset();
  CM::o->Redraw();
  return false;
}
