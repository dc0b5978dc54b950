#pragma once
// "Screen Scaling Factor": corrects captures for a monitor whose real width
// differs from the width the system reports. The user types the monitor's
// width; the factor is that over the reported width. The dialog has no close
// box and no handlers of the frame: OK, Cancel, Escape and a window manager's
// close only hide it, so it is built once and reads the screen's width once.

#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

class FittedLabel;
class QLineEdit;
class QPushButton;

class ScreenScalingWindow : public SharedWindow<ScreenScalingWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;
  static const QString kHelpText;

  ScreenScalingWindow();

  QLineEdit* ScreenScalingBox = nullptr;
  QLineEdit* ScreenWidthBox = nullptr;
  FittedLabel* ScreenScalingFactorText = nullptr;
  FittedLabel* ScreenWidthText = nullptr;
  QLineEdit* MonitorWidthBox = nullptr;
  FittedLabel* MonitorWidthText = nullptr;
  QPushButton* ScreenScalingOK = nullptr;
  QPushButton* ScreenScalingCancel = nullptr;
  QPushButton* ScreenScalingHelp = nullptr;

  // Return and Enter work the factor out again; every key lights the field up.
  void MonitorWidthBox_KeyDown(int keyCode);
  // Writes the factor field, whose handler sets the factor.
  void MonitorWidthBox_TextChange();
  void ScreenScalingBox_TextChange();
  void ScreenScalingOK_Action();
  void ScreenScalingCancel_Action();
  void ScreenScalingHelp_Action();

  void Event_Open();
  // A close request (a window manager offers one even without a close box)
  // hides the dialog and keeps it, with its fields and factor.
  bool CancelClose();

 private:
  void ShowFactor();
};
