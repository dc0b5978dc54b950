// The grid-lock, save-image and copy-image buttons, and the grid-lock item of
// the Edit menu that toggles the lock as the button does.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "controlwindow/controlwindow.h"
#include "menus/menu.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"

#include <QAction>

namespace CM = ControlModule;

namespace {

PicturePtr LockIcon(bool locked) { return locked ? qvicon22lockclosed() : qvicon22lockopen(); }

// What the button and its wheel both do: the state, the button's icon, the
// clicks passing through the overlay and the overlay's frame.
void SetGridLock(ControlWindow& window, bool locked) {
  CM::GridLockStatus = locked;
  window.CWGridLockBttn->SetIcon(LockIcon(locked));
  CM::o->SetIgnoreMouseClicks(locked);
  CM::o->Redraw();
}

}  // namespace

void ControlWindow::BindLockAndImageButtons() {
  CWGridLockBttn->Action = [this](Qt::KeyboardModifiers) { CWGridLockBttn_Action(); };
  CWGridLockBttn->MouseWheel = [this](int x, int y, int dx, int dy) { return CWGridLockBttn_MouseWheel(x, y, dx, dy); };
  CWSnapshotBttn->Action = [this](Qt::KeyboardModifiers m) { CWSnapshotBttn_Action(m); };
  CWCopyBttn->Action = [this](Qt::KeyboardModifiers m) { CWCopyBttn_Action(m); };
}

QAction* ControlWindow::EditGridLock() const {
  return MenuItem(QStringLiteral("EditGridLock"));
}

void ControlWindow::SetGridLockAndItem(bool locked) {
  if (QAction* item = EditGridLock()) {
    Menu::SetItemIcon(item, LockIcon(locked));
    item->setText(locked ? QStringLiteral("Unlock grid/enable mouse") : QStringLiteral("Lock grid/disable mouse"));
  }
  SetGridLock(*this, locked);
}

bool ControlWindow::_EditGridLock_Action() {
  SetGridLockAndItem(!CM::GridLockStatus);
  return true;
}

void ControlWindow::CWGridLockBttn_Action() { _EditGridLock_Action(); }

bool ControlWindow::CWGridLockBttn_MouseWheel(int, int, int, int deltaY) {
  if (deltaY == 0) return true;
  // The wheel keeps a position of its own, apart from the lock state, and
  // leaves the menu item as it is. With only 0 and 1 to hold, every step
  // flips it whichever way the wheel turns.
  MyOverlay::Integer& p = CM::GridLockNow;
  if (deltaY > 0)
    p = p == 1 ? 0 : p + 1;
  else
    p = p == 0 ? 1 : p - 1;
  if (p == 1) SetGridLock(*this, true);
  if (p == 0) SetGridLock(*this, false);
  return false;
}

void ControlWindow::CWSnapshotBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers))
    CWSnapCopyBttnAction2();
  else
    CM::o->ImageSave();
}

void ControlWindow::CWCopyBttn_Action(Qt::KeyboardModifiers modifiers) {
  if (keyboard::CommandKey(modifiers))
    CWSnapCopyBttnAction2();
  else
    CM::o->ImageCopy();
}
