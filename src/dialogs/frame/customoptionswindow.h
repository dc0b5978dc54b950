#pragma once
// "Options": keeps the control window above all other windows, lets the
// whole grid catch the mouse for moving ("grab to move"), and sets the
// handle frame's shade. Each press or move applies at once. A fresh dialog
// shows its design captions and shade whatever the settings hold: it shows
// only what was pressed or moved in it.

#include "app/controlmodule.h"
#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

class FittedLabel;
class QPushButton;
class QSlider;

class CustomOptionsWindow : public SharedWindow<CustomOptionsWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;
  // The always-on-top button's captions, which ControlModule::AlwaysOnTop writes.
  static const QString kAlwaysOnTopCaption;
  static const QString kNotAlwaysOnTopCaption;

  CustomOptionsWindow();

  QPushButton* AOTButton = nullptr;
  QPushButton* GridColorBGBttn = nullptr;
  QSlider* HandleTransparencySlider = nullptr;
  FittedLabel* Label1 = nullptr;
  QPushButton* CustomOptionOKBtton = nullptr;

  // Toggles ControlModule::OnTop and applies it.
  void AOTButton_Action();
  // Toggles the background between click-through white and the light grey
  // that catches the mouse; any other colour stays.
  void GridColorBGBttn_Action();
  // The handle frame's grey, equal in red, green and blue.
  void HandleTransparencySlider_ValueChanged();
  void CustomOptionOKBtton_Action();

  void Event_Open();
  void Event_Close();
};
