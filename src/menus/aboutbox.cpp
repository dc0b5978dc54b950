/*
 * Builds the fixed-size About window from shared label and button helpers and answers its buttons
 * and keys. The window opens at a set place. On closing it stores its position in ControlModule
 * and gives the focus back to the control window. When it comes back from being minimised, it
 * returns to that stored position. Download and Email open the addresses in weblinks through the
 * platform's link opener.
 */
#include "menus/aboutbox.h"

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "menus/infowindowparts.h"
#include "menus/weblinks.h"
#include "platform/widgets/links.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindowStateChangeEvent>

namespace CM = ControlModule;

namespace {

// The placeholders take the home page, the mailbox and the download page, in that order.
QString NoticeText() {
  return QStringLiteral(
             "Quorvande Devuva Varid 4.0.0\n"
             "Golden-ratio guides over anything on your screen.\n"
             "Made by the Quorvande project.\n"
             "Copyright (c) the Quorvande project. All rights reserved.\n"
             "%1\n"
             "\n"
             "We are glad to hear from you: send comments, suggestions and problem reports to %2.\n"
             "\n"
             "The most recent version can be downloaded from %3")
      .arg(QString::fromLatin1(weblinks::HomePage), QString::fromLatin1(weblinks::Mailbox),
           QString::fromLatin1(weblinks::Download));
}

}  // namespace

AboutBox::AboutBox() {
  infowindow::SetUpWindow(this, QStringLiteral("About Quorvande"));
  // The window has a fixed size because every control below sits at an absolute design place.
  setFixedSize(290, 386);
  using infowindow::AddButton;
  using infowindow::AddLabel;
  // The notice is multi-line, so it wraps inside its box instead of having its font shrunk to fit
  // one line.
  AWNoticeText = AddLabel(this, NoticeText(), {15, 54, 250, 276}, {.pixelSize = 11, .multiLine = true});
  AWCloseBttn = AddButton(this, QStringLiteral("Close"), {194, 342, 80, 31}, [this] { AWCloseBttn_Action(); });
  AWDownloadBttn =
      AddButton(this, QStringLiteral("Download"), {105, 342, 80, 31}, [this] { AWDownloadBttn_Action(); });
  AWEmailBttn = AddButton(this, QStringLiteral("Email"), {15, 342, 80, 31}, [this] { AWEmailBttn_Action(); });
  Version = AddLabel(this, QStringLiteral("Quorvande Devuva Varid"), {16, 8, 249, 25}, {.pixelSize = 16, .bold = true});
  SerialNumberText = AddLabel(this, QStringLiteral("Design and Analysis Software"), {16, 35, 260, 13}, {.pixelSize = 9});
  QVBuildCode = AddLabel(this, QStringLiteral("2022.07.04"), {214, 35, 53, 13},
                         {.pixelSize = 9, .alignment = Qt::AlignRight | Qt::AlignTop});
  // Return closes the window; of the three, only closing is harmless.
  AWCloseBttn->setDefault(true);
  // Tab goes from Close to Download to Email.
  setTabOrder(AWCloseBttn, AWDownloadBttn);
  setTabOrder(AWDownloadBttn, AWEmailBttn);
}

void AboutBox::AWCloseBttn_Action() { close(); }

void AboutBox::AWDownloadBttn_Action() { links::Open(QString::fromLatin1(weblinks::Download)); }

void AboutBox::AWEmailBttn_Action() {
  links::Open(QStringLiteral("mailto:") + QString::fromLatin1(weblinks::Mailbox));
}

// Opening always puts the window at 100, 100, wherever it stood when it last closed.
void AboutBox::Event_Open() {
  move(100, 100);
  CM::MouseCursorStandard();
  dialogs::TakeFocus(this);
}

// The position is stored before hiding so that Event_Restore can put the window back where the
// user left it.
void AboutBox::Event_Close() {
  CM::PositionAWTop = y();
  CM::PositionAWLeft = x();
  CM::VisibleStatusAW = false;
  hide();
  WindowLinks::FocusControlWindow();
}

void AboutBox::Event_Restore() {
  // The stored coordinates are converted to int before the move.
  move(static_cast<int>(CM::PositionAWLeft), static_cast<int>(CM::PositionAWTop));
  dialogs::TakeFocus(this);
}

void AboutBox::Event_MouseEnter() { CM::MouseCursorStandard(); }

// The base handler runs first; after it, the cursor is set back to the standard one whenever the
// mouse comes in.
void AboutBox::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  Event_MouseEnter();
}

void AboutBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // The restore runs only when the window leaves the minimised state, not on other state changes
  // such as maximising.
  const bool wasMinimised = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
  if (wasMinimised && !isMinimized()) Event_Restore();
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
  // A plain window has no default button of its own: the keys of one are
  // answered here.
  switch (event->key()) {
    case Qt::Key_Return:
    // Return and Enter go through the button's click, so they take the same path as a mouse press
    // on Close.
    case Qt::Key_Enter: AWCloseBttn->click(); break;
    case Qt::Key_Escape: close(); break;
    default: QWidget::keyPressEvent(event);
  }
}
