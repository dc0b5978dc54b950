#pragma once
// "Set Border Width in Pixels": the border width typed, stepped or wheeled,
// with the border and grid size figures.

#include "platform/sharedwindow.h"

class CustomBorderWindow : public SharedWindow<CustomBorderWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = false;

  CustomBorderWindow();
  void Event_Open();
};
