#pragma once
// "Transparency": the overlay's opacity on a slider, applied as it moves.

#include "platform/sharedwindow.h"

class QSlider;

class CustomTransparencyWindow : public SharedWindow<CustomTransparencyWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomTransparencyWindow();

  QSlider* CustomTransparencySlider = nullptr;

  void CustomTransparencySlider_ValueChanged();

  void Event_Open();
  void Event_Close();
};
