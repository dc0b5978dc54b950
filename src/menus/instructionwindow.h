#pragma once
// "Quorvande Instructions": the built-in instructions in a text area that
// widens and narrows with the window. Edits live only as long as the window.

#include "platform/widgets/sharedwindow.h"

class QLabel;
class QPushButton;
class QTextEdit;

class InstructionWindow : public SharedWindow<InstructionWindow, QWidget> {
 public:
  static constexpr bool kVisibleByDesign = true;

  InstructionWindow();

  QLabel* Version = nullptr;
  QLabel* SerialNumberText = nullptr;
  QLabel* Version1 = nullptr;
  QTextEdit* TextArea1 = nullptr;
  QPushButton* AWCloseBttn = nullptr;

  void AWCloseBttn_Action();
  void Event_Open();
  void Event_Close();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
