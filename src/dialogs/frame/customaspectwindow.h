#pragma once
// "Set Aspect Varid": the grid's proportions as an exact ratio of height to
// width (H:W). The user types a height and a width in any unit, and the
// Aspect box shows their quotient as they are typed, or types the ratio
// itself. Flip turns the grid and the entry between landscape and portrait;
// OK applies the ratio with its orientation and closes the dialog.

#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

class FittedLabel;
class QLineEdit;
class QPushButton;

class CustomAspectWindow : public SharedWindow<CustomAspectWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomAspectWindow();

  FittedLabel* CustomAspectWindowText = nullptr;
  QLineEdit* CustomAspectBox = nullptr;
  QPushButton* CustomCloseButton = nullptr;
  FittedLabel* CustomAspectLabelH = nullptr;
  QLineEdit* CustomAspectHeight = nullptr;
  FittedLabel* CustomAspectLabelW = nullptr;
  QLineEdit* CustomAspectWidth = nullptr;
  FittedLabel* CustomAspectLabelAspect = nullptr;
  QPushButton* CustomAspectFlipButton = nullptr;
  QPushButton* CustomAspectOK = nullptr;

  // Key handlers run before the key edits the field and only recolour it;
  // Escape in the Aspect box closes the dialog. The Height and Width fields
  // share one.
  void CustomAspectBox_KeyDown(int keyCode);
  void CustomAspectHeightWidth_KeyDown();
  // Each shows height / width in the Aspect box; the height also rebuilds
  // the overlay, which derives its height again under a fixed aspect.
  void CustomAspectHeight_TextChange();
  void CustomAspectWidth_TextChange();
  // Turns the grid through the control window's orientation and the entry
  // with it; the flipped ratio takes effect only with OK.
  void CustomAspectFlipButton_Action();
  void CustomAspectOK_Action();
  // Closes; whatever Flip or the Height field did stays.
  void CustomCloseButton_Action();

  void Event_Open();
  void Event_Close();

 private:
  void ShowHeightOverWidth();
};
