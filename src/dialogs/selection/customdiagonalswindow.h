#pragma once
// "Select Diagonals": picks the fourteen diagonal figures one by one. Seven
// columns, each a button over a figure (top row, "Left") and its twin
// (bottom row, "Right"); the button steps the column through top figure,
// bottom figure, both and none. Every change redraws the overlay.

#include "dialogs/dialogframe.h"
#include "dialogs/selection/flagbox.h"
#include "platform/widgets/sharedwindow.h"

#include <array>

class FittedLabel;
class QCheckBox;
class QPushButton;
class QToolButton;

class CustomDiagonalsWindow : public SharedWindow<CustomDiagonalsWindow, DialogFrame> {
 public:
  static constexpr bool kVisibleByDesign = true;
  static const QString kHelpText;

  CustomDiagonalsWindow();

  QToolButton* CustDiagonal1Bttn = nullptr;
  QToolButton* CustDiagonal2Bttn = nullptr;
  QToolButton* CustDiagonal3Bttn = nullptr;
  QToolButton* CustDiagonal4Bttn = nullptr;
  QToolButton* CustDiagonal5Bttn = nullptr;
  QToolButton* CustDiagonalXBttn = nullptr;
  QToolButton* CustDiagonalIBttn = nullptr;
  QCheckBox* DiagonalsCheckBox1 = nullptr;
  QCheckBox* DiagonalsCheckBox2 = nullptr;
  QCheckBox* DiagonalsCheckBox3 = nullptr;
  QCheckBox* DiagonalsCheckBox4 = nullptr;
  QCheckBox* DiagonalsCheckBox5 = nullptr;
  QCheckBox* DiagonalsCheckBoxX = nullptr;
  QCheckBox* DiagonalsCheckBoxI = nullptr;
  QCheckBox* DiagonalsCheckBox1F = nullptr;
  QCheckBox* DiagonalsCheckBox2F = nullptr;
  QCheckBox* DiagonalsCheckBox3F = nullptr;
  QCheckBox* DiagonalsCheckBox4F = nullptr;
  QCheckBox* DiagonalsCheckBox5F = nullptr;
  QCheckBox* DiagonalsCheckBoxXF = nullptr;
  QCheckBox* DiagonalsCheckBoxIF = nullptr;
  FittedLabel* Label1 = nullptr;
  FittedLabel* Label2 = nullptr;
  QPushButton* DiagonalsButtonNone = nullptr;
  QPushButton* CustomDiagonalsOK = nullptr;
  QPushButton* PushButton1 = nullptr;

  // The fourteen figures' flags and boxes in the order 1, 1F, 2, 2F, ... 5F,
  // X, XF, I, IF.
  std::array<FlagBox, 14> Figures() const;
  // The box that mirrors this flag; none for a flag that is not a figure's.
  QCheckBox* BoxOf(const ControlModule::Integer* flag) const;

  // The column buttons, one code for all seven: column 0 to 6 is 1 to 5, X, I.
  // Steps the column's state and sets its two figures and their boxes.
  void CustDiagonalBttn_Action(int column);
  void DiagonalsButtonNone_Action();
  void CustomDiagonalsOK_Action();
  void PushButton1_Action();

  // The boxes as the flags stand; setting them runs none of their handlers.
  void TickFromFlags();

  void Event_Open();
  void Event_Close();
};
