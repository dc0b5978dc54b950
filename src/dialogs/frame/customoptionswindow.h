#pragma once
// "Options": always-on-top, grab to move and the handle frame's shade.

#include "platform/sharedwindow.h"

class CustomOptionsWindow : public SharedWindow<CustomOptionsWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomOptionsWindow();
  void Event_Open();
};
