#pragma once
// "Screen Scaling Factor": corrects captures for a monitor whose real width
// differs from the width the system reports.

#include "platform/sharedwindow.h"

class QLineEdit;

class ScreenScalingWindow : public SharedWindow<ScreenScalingWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  ScreenScalingWindow();

  QLineEdit* ScreenWidthBox = nullptr;
  QLineEdit* MonitorWidthBox = nullptr;
  QLineEdit* ScreenScalingBox = nullptr;

  void MonitorWidthBox_TextChange();
  void ScreenScalingBox_TextChange();

  void Event_Open();
};
