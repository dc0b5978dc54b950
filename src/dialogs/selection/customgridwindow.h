#pragma once
// "Select Grid Lines": picks the golden-section lines one by one, centre
// mode, and how many further golden lines run out to the borders. Every box
// mirrors a flag of ControlModule and every change redraws the overlay.

#include "dialogs/dialogframe.h"
#include "platform/widgets/sharedwindow.h"

class FittedLabel;
class QCheckBox;
class QPushButton;
class UpDownArrows;

class CustomGridWindow : public SharedWindow<CustomGridWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;

  CustomGridWindow();

  QCheckBox* GridCheckBoxLeft = nullptr;
  QCheckBox* GridCheckBoxBottom = nullptr;
  QCheckBox* GridCheckBoxRight = nullptr;
  QCheckBox* GridCheckBoxTop = nullptr;
  QPushButton* GridButtonNone = nullptr;
  QPushButton* GridButtonAll = nullptr;
  QPushButton* CustomGridOK = nullptr;
  UpDownArrows* LineCountArrows = nullptr;
  FittedLabel* CustomGridLineCountLabel = nullptr;
  QCheckBox* GridCheckBoxCenter = nullptr;

  void GridCheckBoxLeft_Action();
  void GridCheckBoxBottom_Action();
  void GridCheckBoxRight_Action();
  void GridCheckBoxTop_Action();
  void GridButtonNone_Action();
  void GridButtonAll_Action();
  void CustomGridOK_Action();
  void LineCountArrows_Down();
  void LineCountArrows_Up();
  void GridCheckBoxCenter_Action();

  void Event_Open();
  void Event_Close();
};
