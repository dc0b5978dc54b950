#pragma once
// "Grid Dimensions and Scaling": the factor by which the dimension labels
// turn pixels into the units of the user's project.

#include "platform/sharedwindow.h"

class QLineEdit;

class CustomDataScalingWindow : public SharedWindow<CustomDataScalingWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomDataScalingWindow();

  QLineEdit* CustomDataScalingBox = nullptr;
  QLineEdit* CustomDataScalingHeight = nullptr;
  QLineEdit* CustomDataScalingWidth = nullptr;

  void CustomDataScalingBox_TextChange();

  void Event_Open();
};
