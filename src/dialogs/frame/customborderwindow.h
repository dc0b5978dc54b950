#pragma once
// "Set Border Width in Pixels": the border width typed, stepped or wheeled,
// with the border and grid size figures.

#include "platform/sharedwindow.h"

class QLabel;
class QLineEdit;

class CustomBorderWindow : public SharedWindow<CustomBorderWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = false;

  CustomBorderWindow();

  QLabel* CustomBorderWindowText = nullptr;
  QLineEdit* CustomBorderBox = nullptr;
  QLabel* BorderSizeText = nullptr;
  QLabel* BorderGridSizeText = nullptr;
  QLabel* BorderGridAreaText = nullptr;

  // Applies the border in the field. Bound to textChanged, which Qt raises
  // only for a real change: the field and the control window's border text
  // write each other and stop on that.
  void CustomBorderBox_TextChange();

  void Event_Open();
};
