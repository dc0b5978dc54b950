#pragma once
// "Set Border Width in Pixels": a second view of the control window's border
// text. The width can be typed, stepped with the up and down arrow keys or
// the wheel over the field, or stepped with the up-down arrows; every change
// applies at once, and the overlay grows around the grid, which stays where
// it is on the screen. The figures below show the overlay's and the grid's
// size and the ratio of their areas.

#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

#include <cstdint>

class FittedLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownArrows;

class CustomBorderWindow : public SharedWindow<CustomBorderWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = false;
  static const QString kHelpText;

  CustomBorderWindow();

  FittedLabel* CustomBorderWindowText = nullptr;
  QLineEdit* CustomBorderBox = nullptr;
  QPushButton* CustomCloseButton = nullptr;
  QPushButton* CustomBorderOK = nullptr;
  QPushButton* CustomBorderHelpBttn = nullptr;
  QLabel* BorderSizeText = nullptr;
  QLabel* BorderGridSizeText = nullptr;
  QLabel* BorderGridAreaText = nullptr;
  UpDownArrows* BorderArrows = nullptr;

  // Before the key edits the field: the arrow keys step the width (down
  // stops at exactly 0, up at the overlay's bound) and the field shows where
  // the step ended; then the control window's border text takes the field's.
  void CustomBorderBox_KeyDown(int keyCode);
  // Only the arrow cursor; unlike the window's own entry it takes no focus.
  void CustomBorderBox_MouseEnter();
  // Applies the border in the field through the control window's border
  // text. Bound to textChanged, which Qt raises only for a real change: the
  // field and that text write each other and stop on that.
  void CustomBorderBox_TextChange();
  // One step of the border per wheel step, as on the control window's
  // border button; a wheel event without a step only shows that border.
  bool CustomBorderBox_MouseWheel(int x, int y, int deltaX, int deltaY);
  void CustomCloseButton_Action();
  void CustomBorderOK_Action();
  void CustomBorderHelpBttn_Action();
  // Between 0 and the main screen's height, and within the overlay's bounds;
  // at 0 or the screen's height the width is set without moving the overlay.
  void BorderArrows_Down();
  void BorderArrows_Up();

  // The field shows the border in force, except while the field's own text
  // is being applied: what the user types stays as typed, also where the
  // border stopped at a bound, until the field loses the focus.
  void ShowBorder();

  void Event_Open();
  void Event_Close();

 protected:
  // Shown, the figures are brought up to date: while the dialog was hidden
  // nothing refreshed them, and a dialog built hidden at start-up has none.
  void showEvent(QShowEvent* event) override;

 private:
  // The arrows' step to n: through the control window's border text while
  // within the limits, directly at a limit.
  void ArrowStep(bool withinLimits, std::int64_t n);
  // The field's text to the control window's border text, whose handler
  // applies it.
  void PassFieldOn();

  bool passingFieldOn_ = false;
};
