#pragma once
// The frame every dialog shares: a document window of fixed size with its
// title and its close and minimise boxes as designed. The mouse entering it
// makes the arrow current and activates it without a click, leaving the
// focus on the field being typed in; Escape
// closes it; every key then goes on to its ordinary effect, so Return and
// Enter press the default button and Escape the cancel button. Dialogs build
// their push buttons, check boxes and icon buttons through it.

#include "platform/pixels/picture.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QPushButton;
class QToolButton;

struct DialogDesign {
  QString title;
  int width = 0;
  int height = 0;
  bool closeBox = true;
  bool minimiseBox = false;
  // The frame's mouse-entry and key handlers, which all dialogs but one have.
  bool frameHandlers = true;
};

class DialogFrame : public QWidget {
 public:
  explicit DialogFrame(const DialogDesign& design);

  // Arrow cursor, then the dialog becomes the active window.
  void Event_MouseEnter();
  // Escape (27) closes the dialog; every key is reported as not handled.
  bool Event_KeyDown(int keyCode);

  // Builders of the dialog's controls, each placed at its design position.
  QPushButton* AddPushButton(const QString& caption, int left, int top, int width, int height,
                             std::function<void()> action);
  // A "?" button whose tooltip is the help text.
  QPushButton* AddHelpButton(int left, int top, const QString& tooltip, std::function<void()> action);
  // The action runs when the user ticks or clears the box, not when code sets it.
  QCheckBox* AddCheckBox(const QString& caption, int left, int top, int width, int height, bool ticked,
                         std::function<void()> action);
  // A 27x27 button that shows only its icon, like the control window's.
  QToolButton* AddIconButton(const PicturePtr& icon, int left, int top, const QString& tooltip,
                             std::function<void()> action);
  // Return and Enter press the default button, Escape the cancel button.
  void SetDefaultButton(QPushButton* button);
  void SetCancelButton(QPushButton* button);
  // Shows the help text in a message box and returns when it is dismissed.
  static void ShowHelp(const QString& text);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool frameHandlers_;
  QPointer<QPushButton> defaultButton_;
  QPointer<QPushButton> cancelButton_;
};
