#pragma once
// "Select Diagonals": picks the fourteen diagonal figures one by one.

#include "platform/sharedwindow.h"

class CustomDiagonalsWindow : public SharedWindow<CustomDiagonalsWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomDiagonalsWindow();
  void Event_Open();
  void Event_Close();
};
