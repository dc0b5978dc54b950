#pragma once
// "Set Aspect Varid": the grid's proportions as an exact height-to-width
// ratio.

#include "platform/sharedwindow.h"

class QLineEdit;

class CustomAspectWindow : public SharedWindow<CustomAspectWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomAspectWindow();

  QLineEdit* CustomAspectBox = nullptr;

  void Event_Open();
  void Event_Close();
};
