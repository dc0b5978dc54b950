#pragma once
// "Grid Dimensions and Scaling": the factor by which the dimension labels
// turn pixels into the units of the user's project. The user types the
// grid's height or width in those units, or the factor itself; "Reset to
// pixels" returns to 1. Building the dialog turns the labels on.

#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

class FittedLabel;
class QLineEdit;
class QPushButton;

class CustomDataScalingWindow : public SharedWindow<CustomDataScalingWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;
  static const QString kHelpText;

  CustomDataScalingWindow();

  FittedLabel* CustomScalingWindowText = nullptr;
  QLineEdit* CustomDataScalingBox = nullptr;
  FittedLabel* CustomScalingLabelH = nullptr;
  QLineEdit* CustomDataScalingHeight = nullptr;
  FittedLabel* CustomScalingLabelW = nullptr;
  QLineEdit* CustomDataScalingWidth = nullptr;
  FittedLabel* CustomScalingLabelScale = nullptr;
  QPushButton* CustomScalingReset = nullptr;
  QPushButton* CustomDimensionOK = nullptr;
  QPushButton* CustomScalingCancel = nullptr;
  QPushButton* CustomScalingHelp = nullptr;

  // Key handlers run before the key edits the field and light it up. Return
  // and Enter in the Scaling field take its factor and hide the dialog; in
  // the Height field Enter hides it (Return goes on to OK); the Width field
  // only works the factor out again.
  void CustomDataScalingBox_KeyDown(int keyCode);
  void CustomDataScalingHeight_KeyDown(int keyCode);
  void CustomDataScalingWidth_KeyDown(int keyCode);
  // The Scaling field sets the factor; Height and Width write the Scaling
  // field with the factor their text makes of the grid's size.
  void CustomDataScalingBox_TextChange();
  void CustomDataScalingHeight_TextChange();
  void CustomDataScalingWidth_TextChange();
  void CustomScalingReset_Action();
  // Both only hide: every change took effect as it was typed.
  void CustomDimensionOK_Action();
  void CustomScalingCancel_Action();
  void CustomScalingHelp_Action();

  void Event_Open();
  void Event_Close();

 protected:
  // Escape is this dialog's Cancel: it hides and keeps the texts.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void HideAndFocusControlWindow();
};
