/*
 * Builds the instructions window: three heading labels, a scrolling text area with the built-in
 * text, and a Close button. The window can be resized. After every resize the text area is set to
 * the new width, while its left edge, top and height stay the same. Opening places the window at a
 * set point and gives it the focus. Closing hides it and gives the focus back to the control
 * window.
 */
#include "menus/instructionwindow.h"

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "menus/infowindowparts.h"
#include "menus/instructiontext.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>

namespace CM = ControlModule;

namespace {

// The text area's place in the window; these also decide how its width follows the window.
constexpr int kTextLeft = 16;
constexpr int kTextTop = 93;
constexpr int kTextRightMargin = 20;
constexpr int kTextHeight = 440;

// Anchored left, top and right: only its width follows the window.
void PlaceTextArea(QWidget* area, int windowWidth) {
  // At the starting width of 368 the area is 368 - 16 - 20 = 332 wide; at the minimum width of 64
  // it is 28.
  area->setGeometry(kTextLeft, kTextTop, windowWidth - kTextLeft - kTextRightMargin, kTextHeight);
}

}  // namespace

InstructionWindow::InstructionWindow() {
  infowindow::SetUpWindow(this, QStringLiteral("Quorvande Instructions"));
  resize(368, 595);
  // The window can be made very small or very large; only the text area's width changes with it.
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  using infowindow::AddLabel;
  Version = AddLabel(this, QStringLiteral("Quorvande Devuva Varid"), {16, 8, 326, 25}, {.pixelSize = 16, .bold = true});
  SerialNumberText = AddLabel(this, QStringLiteral("Design and Analysis Software"), {16, 36, 260, 13}, {.pixelSize = 9});
  Version1 = AddLabel(this, QStringLiteral("Instructions"), {16, 57, 211, 25}, {.pixelSize = 14, .bold = true});

  TextArea1 = new QTextEdit(this);
  TextArea1->setAcceptRichText(true);
  // setPlainText shows the instructions literally. Accepting rich text only affects what the user
  // pastes or drops in.
  TextArea1->setPlainText(InstructionText());
  TextArea1->setFont(dialogs::DialogFont(10));
  TextArea1->setLineWrapMode(QTextEdit::WidgetWidth);
  // Lines wrap at the area's width, so no horizontal scroll bar is needed. The vertical bar is
  // always on, so the wrap width does not change as the bar would come and go.
  TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on instead of typing a tab, and the area itself is reached
  // only by clicking it.
  TextArea1->setTabChangesFocus(true);
  TextArea1->setFocusPolicy(Qt::ClickFocus);
  QPalette palette = TextArea1->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // The selection shows only while the area has the focus.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  TextArea1->setPalette(palette);
  // The area is placed here for the width set above; resizeEvent keeps it in step from then on.
  PlaceTextArea(TextArea1, width());

  // The Close button stays at its design place whatever the window's size.
  AWCloseBttn = infowindow::AddButton(this, QStringLiteral("Close"), {229, 544, 113, 31}, [this] { AWCloseBttn_Action(); });
  AWCloseBttn->setDefault(true);
}

void InstructionWindow::AWCloseBttn_Action() { close(); }

void InstructionWindow::Event_Open() {
  // Every opening puts the window at 200, 200.
  move(200, 200);
  dialogs::TakeFocus(this);
  CM::MouseCursorStandard();
}

void InstructionWindow::Event_Close() {
  // Hiding keeps the window and its text area in existence between openings.
  hide();
  WindowLinks::FocusControlWindow();
}

void InstructionWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The base handler runs first, then the text area is fitted to the new width.
  PlaceTextArea(TextArea1, width());
}
