// The line colour and transparency buttons.

#include "app/controlmodule.h"
#include "controlwindow/colorswatch.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/wheelcycle.h"
#include "overlay/myoverlay.h"
#include "platform/dialogs/colorpicker.h"
#include "platform/widgets/keyboard.h"

#include <algorithm>
#include <array>

namespace CM = ControlModule;

namespace {

constexpr std::array<Color, 9> kGridColorPalette = {0xFF0000, 0xFFCC00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                                    0xFF00DD, 0xFFFFFF, 0x888888, 0x000000};

// The picker always opens at this colour, whatever the line colour is.
constexpr Color kPickerStart = 0xFFCC00;

void ShowGridColor() {
  CM::o->SetGridColor(CM::GridColor);
  CM::o->RedrawGrid();
}

}  // namespace

void ControlWindow::BindAppearanceButtons() {
  CWColorBttn->Action = [this](Qt::KeyboardModifiers m) { CWColorBttn_Action(m); };
  CWColorBttn->MouseWheel = [this](int x, int y, int dx, int dy) { return CWColorBttn_MouseWheel(x, y, dx, dy); };
  CWTransparencyBttn->Action = [this](Qt::KeyboardModifiers m) { CWTransparencyBttn_Action(m); };
  CWTransparencyBttn->MouseWheel = [this](int x, int y, int dx, int dy) {
    return CWTransparencyBttn_MouseWheel(x, y, dx, dy);
  };
}

void ControlWindow::CWColorBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers))
    CWColorBttnAction2();
  else
    CWColorBttnAction1();
}

// Black, the palette's last colour, gives back the colour the picker last
// replaced; a colour from outside the palette starts the palette again.
void ControlWindow::CWColorBttnAction1() {
  const auto* at = std::find(kGridColorPalette.begin(), kGridColorPalette.end(), CM::GridColor);
  if (at == kGridColorPalette.end())
    CM::GridColor = kGridColorPalette.front();
  else if (at + 1 == kGridColorPalette.end())
    CM::GridColor = CM::GridColorHold;
  else
    CM::GridColor = *(at + 1);
  ShowGridColor();
}

void ControlWindow::CWColorBttnAction2() {
  if (const auto chosen = colorpicker::Pick(kPickerStart, QStringLiteral("Select a Text Color"))) {
    CM::GridColorHold = CM::GridColor;
    CM::GridColor = *chosen;
    CWColor->update();
  }
  ShowGridColor();
}

// The wheel keeps its own place in the palette, 1 to 9, apart from the
// colour clicks and the picker set; before its first step it is at 0, which
// shows no palette colour.
bool ControlWindow::CWColorBttn_MouseWheel(int, int, int, int deltaY) {
  CM::GridColorNow = WheelCycle(CM::GridColorNow, deltaY, 1, kGridColorPalette.size());
  if (CM::GridColorNow >= 1 && CM::GridColorNow <= static_cast<std::int64_t>(kGridColorPalette.size()))
    CM::GridColor = kGridColorPalette[CM::GridColorNow - 1];
  ShowGridColor();
  return true;
}

void ControlWindow::CWTransparencyBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers))
    CWTransparencyBttnAction2();
  else
    CWTransparencyBttnAction1();
}

void ControlWindow::CWTransparencyBttnAction1() {
  const int v = CWTransparency.Value();
  CWTransparency.SetValue(v == 100 ? 50 : v == 50 ? 0 : 100);
}

// Past either end the value wraps to the other; a step that would leave the
// slider's range stops at its end, as the slider itself would hold it.
bool ControlWindow::CWTransparencyBttn_MouseWheel(int, int, int, int deltaY) {
  const int v = CWTransparency.Value();
  if (deltaY < 0) CWTransparency.SetValue(v < 1 ? 100 : std::max(v - 5, 0));
  if (deltaY > 0) CWTransparency.SetValue(v > 99 ? 0 : std::min(v + 5, 100));
  CM::o->SetAlpha(CWTransparency.Value() / 100.0);
  CM::o->RedrawGrid();
  return false;
}
