#pragma once
// "Select Spirals": picks the golden spirals and what of them is drawn.

#include "platform/sharedwindow.h"

class CustomSpiralWindow : public SharedWindow<CustomSpiralWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomSpiralWindow();
  void Event_Open();
  void Event_Close();
};
