#pragma once
// "Select Spirals": picks the golden spirals and what of them is drawn. Eight
// boxes, one per spiral; four corner buttons that step through their
// corner's preset selections; three boxes for arcs, rectangles and focal
// points. Every change redraws the overlay.

#include "dialogs/dialogframe.h"
#include "dialogs/selection/flagbox.h"
#include "platform/widgets/sharedwindow.h"

#include <array>

class FittedLabel;
class QCheckBox;
class QPushButton;
class QToolButton;

class CustomSpiralWindow : public SharedWindow<CustomSpiralWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;
  static const QString kHelpText;

  CustomSpiralWindow();

  FittedLabel* CustSpiralLabelCW1 = nullptr;
  QToolButton* CustSpiralULBttn = nullptr;
  QToolButton* CustSpiralURBttn = nullptr;
  QToolButton* CustSpiralLRBttn = nullptr;
  QToolButton* CustSpiralLLBttn = nullptr;
  FittedLabel* CustSpiralLabelCW = nullptr;
  QCheckBox* SpiralCheckBoxULCW = nullptr;
  QCheckBox* SpiralCheckBoxURCW = nullptr;
  QCheckBox* SpiralCheckBoxLRCW = nullptr;
  QCheckBox* SpiralCheckBoxLLCW = nullptr;
  FittedLabel* CustSpiralLabelCCW = nullptr;
  QCheckBox* SpiralCheckBoxULCCW = nullptr;
  QCheckBox* SpiralCheckBoxURCCW = nullptr;
  QCheckBox* SpiralCheckBoxLRCCW = nullptr;
  QCheckBox* SpiralCheckBoxLLCCW = nullptr;
  QCheckBox* SpiralCheckBoxArcs = nullptr;
  QCheckBox* SpiralCheckBoxRect = nullptr;
  QCheckBox* SpiralCheckBoxFocal = nullptr;
  QPushButton* SpiralHelpBttn = nullptr;
  QPushButton* SpiralButtonNone = nullptr;
  QPushButton* CustomSpiralOK = nullptr;

  // The eight spirals' flags and boxes in the argument order of
  // ControlModule::SpiralSelect.
  std::array<FlagBox, 8> Spirals() const;

  // The corner buttons, one code for all four: corner 0 to 3 is UL, UR, LR,
  // LL. Steps the corner's state and selects that state's spirals.
  void CustSpiralBttn_Action(int corner);
  void SpiralCheckBoxArcs_Action();
  void SpiralCheckBoxRect_Action();
  void SpiralCheckBoxFocal_Action();
  void SpiralButtonNone_Action();
  void CustomSpiralOK_Action();
  void SpiralHelpBttn_Action();

  // The boxes as the flags stand; setting them runs none of their handlers.
  void TickFromFlags();

  void Event_Open();
  void Event_Close();
};
