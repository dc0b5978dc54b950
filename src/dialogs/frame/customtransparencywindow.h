#pragma once
// "Transparency": the overlay's opacity in percent on a slider that works on
// a copy of the control window's setting, applies every move at once and
// writes its value back once more as the dialog closes, unless a reset
// closes it. Every way out closes it; none undoes a move.

#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

class FittedLabel;
class QPushButton;
class QSlider;

class CustomTransparencyWindow : public SharedWindow<CustomTransparencyWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomTransparencyWindow();

  FittedLabel* Label1 = nullptr;
  QSlider* CustomTransparencySlider = nullptr;
  QPushButton* CustomTransparencyOK = nullptr;
  QPushButton* CustomTransparencyCancelBttn = nullptr;

  // Also every value the slider passes while it is dragged.
  void CustomTransparencySlider_ValueChanged();
  void CustomTransparencyOK_Action();
  void CustomTransparencyCancelBttn_Action();

  void Event_Open();
  void Event_Close();

  // Closes the dialog without writing its slider back: a reset has just put
  // the transparency to its factory value, which the slider must not undo.
  void CloseDiscardingSlider();

 private:
  // The control window's setting and the overlay's opacity from the slider.
  void ApplySlider();

  bool discardSlider_ = false;
};
