#pragma once
// "Select Grid Lines": picks the golden-section lines one by one.

#include "platform/sharedwindow.h"

class CustomGridWindow : public SharedWindow<CustomGridWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomGridWindow();
  void Event_Open();
  void Event_Close();
};
