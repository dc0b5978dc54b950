#pragma once
// The offers window: a professional edition and the makers' shop, each with a
// button that opens its web page. No command shows it.

#include "platform/widgets/sharedwindow.h"

class QLabel;
class QPushButton;

class UpgradeWindow : public SharedWindow<UpgradeWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  UpgradeWindow();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* BevelButton1 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* BevelButton2 = nullptr;

  void BevelButton1_Action();
  void BevelButton2_Action();
  void Event_Open();
  void Event_Close();
};
