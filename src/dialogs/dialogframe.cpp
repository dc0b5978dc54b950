/*
 * Dialogs built on DialogFrame get their window flags from FrameFlags, their title, fixed size and
 * font from dialogs::SetUpDialog, and their controls from the Add builders, each a child wired to
 * its action. With frameHandlers set, enterEvent and keyPressEvent route through Event_MouseEnter
 * and Event_KeyDown. The default and cancel buttons are kept in QPointers, which read as null once
 * a button is deleted.
 */
#include "dialogs/dialogframe.h"

#include "app/controlmodule.h"
#include "dialogs/dialogcontrols.h"
#include "platform/dialogs/dialogs.h"
#include "platform/widgets/keyboard.h"
#include "platform/widgets/tooltips.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kReturn = 13;
constexpr int kEnter = 3;
constexpr int kEscape = 27;

Qt::WindowFlags FrameFlags(const DialogDesign& design) {
  // CustomizeWindowHint drops the window manager's default buttons, so only the title and the
  // boxes added below show; no maximise box is ever added.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (design.closeBox) flags |= Qt::WindowCloseButtonHint;
  if (design.minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

DialogFrame::DialogFrame(const DialogDesign& design)
    : QWidget(nullptr, FrameFlags(design)), frameHandlers_(design.frameHandlers) {
  dialogs::SetUpDialog(this, design.title, design.width, design.height);
}

void DialogFrame::Event_MouseEnter() {
  ControlModule::MouseCursorStandard();
  dialogs::Activate(this);
}

bool DialogFrame::Event_KeyDown(int keyCode) {
  // close() hides the frame before keyPressEvent goes on to look for a button to press.
  if (keyCode == kEscape) close();
  return false;
}

QPushButton* DialogFrame::AddPushButton(const QString& caption, int left, int top, int width, int height,
                                        std::function<void()> action) {
  auto* button = new QPushButton(caption, this);
  button->setGeometry(left, top, width, height);
  connect(button, &QPushButton::clicked, this, std::move(action));
  return button;
}

QPushButton* DialogFrame::AddHelpButton(int left, int top, const QString& tooltip, std::function<void()> action) {
  QPushButton* button = AddPushButton(QStringLiteral("?"), left, top, 29, 22, std::move(action));
  tooltips::Set(button, tooltip);
  // The "?" is drawn at the platform's default size, not the dialog's.
  button->setFont(QApplication::font());
  return button;
}

QCheckBox* DialogFrame::AddCheckBox(const QString& caption, int left, int top, int width, int height, bool ticked,
                                    std::function<void()> action) {
  auto* box = new QCheckBox(caption, this);
  box->setGeometry(left, top, width, height);
  box->setChecked(ticked);
  // clicked, not toggled: a box that code sets must not run its handler.
  connect(box, &QCheckBox::clicked, this, std::move(action));
  return box;
}

QToolButton* DialogFrame::AddIconButton(const PicturePtr& icon, int left, int top, const QString& tooltip,
                                        std::function<void()> action) {
  auto* button = new QToolButton(this);
  button->setGeometry(left, top, 27, 27);
  button->setAutoRaise(true);
  button->setIconSize(QSize(21, 21));
  // A missing picture leaves the button blank; it still works.
  if (icon) button->setIcon(QIcon(QPixmap::fromImage(icon->Image())));
  tooltips::Set(button, tooltip);
  connect(button, &QToolButton::clicked, this, std::move(action));
  return button;
}

void DialogFrame::SetDefaultButton(QPushButton* button) {
  // Outside a QDialog, setDefault only marks the button; Return and Enter reach it through
  // keyPressEvent.
  button->setDefault(true);
  defaultButton_ = button;
}

void DialogFrame::SetCancelButton(QPushButton* button) { cancelButton_ = button; }

void DialogFrame::ShowHelp(const QString& text) { dialogs::Information(text); }

void DialogFrame::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (frameHandlers_) Event_MouseEnter();
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
  const int code = keyboard::CharacterCode(*event);
  if (frameHandlers_) Event_KeyDown(code);
  // The key's ordinary effect, unless the handler closed the dialog.
  event->ignore();
  // A frame that Event_KeyDown has closed stops here. With frameHandlers set, Escape closes the
  // dialog without pressing the cancel button, unless a closeEvent refused the close.
  if (!isVisible()) return;
  QPushButton* pressed = nullptr;
  if (code == kReturn || code == kEnter) pressed = defaultButton_;
  if (code == kEscape) pressed = cancelButton_;
  // A disabled button, or a deleted one read as null, is passed over and the key stays ignored.
  // click() emits clicked, so the action given to AddPushButton runs.
  if (pressed && pressed->isEnabled()) {
    pressed->click();
    event->accept();
  }
}
