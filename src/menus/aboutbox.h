#pragma once
// "About Quorvande": the product's name, build date and notice, with buttons
// to mail the makers, open the download page and close. Where the window
// stood when it last closed is kept, and a restore from the taskbar puts the
// window there. Return and Enter press Close, the default button, and
// Escape closes the window, as in any dialog.

#include "platform/widgets/sharedwindow.h"

class QLabel;
class QPushButton;

class AboutBox : public SharedWindow<AboutBox, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  AboutBox();

  QLabel* AWNoticeText = nullptr;
  QPushButton* AWCloseBttn = nullptr;
  QPushButton* AWDownloadBttn = nullptr;
  QPushButton* AWEmailBttn = nullptr;
  QLabel* Version = nullptr;
  QLabel* SerialNumberText = nullptr;
  QLabel* QVBuildCode = nullptr;

  void AWCloseBttn_Action();
  void AWDownloadBttn_Action();
  void AWEmailBttn_Action();
  void Event_Close();
  void Event_Open();
  void Event_Restore();
  void Event_MouseEnter();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
