// The menu commands: every item of the menu bar runs a handler of the control
// window, bound by the item's name.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/customwindowplace.h"
#include "controlwindow/resets.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/frame/customoptionswindow.h"
#include "menus/aboutbox.h"
#include "menus/instructionwindow.h"
#include "menus/weblinks.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/links.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace CM = ControlModule;

namespace {

// Pairs an item's object name with the no-argument member it runs; the pointer-to-member lets one
// loop bind every item.
struct MenuBinding {
  const char* name;
  bool (ControlWindow::*handler)();
};

// In the order they are bound.
constexpr MenuBinding kMenuBindings[] = {
    {"AboutMenuItem", &ControlWindow::_AboutMenuItem_Action},
    {"HelpOnline", &ControlWindow::_HelpOnline_Action},
    {"HelpHomePage", &ControlWindow::_HelpHomePage_Action},
    {"HelpQuickStart", &ControlWindow::_HelpQuickStart_Action},
    {"HelpInstructions", &ControlWindow::_HelpInstructions_Action},
    {"FileQuit", &ControlWindow::_FileQuit_Action},
    {"HelpFacebook", &ControlWindow::_HelpFacebook_Action},
    {"HelpTwitter", &ControlWindow::_HelpTwitter_Action},
    {"HelpYouTube", &ControlWindow::_HelpYouTube_Action},
    {"HelpLearn", &ControlWindow::_HelpLearn_Action},
    {"EditCopyImage", &ControlWindow::_EditCopyImage_Action},
    {"FileSaveImage", &ControlWindow::_FileSaveImage_Action},
    {"EditDataWindow", &ControlWindow::_EditDataWindow_Action},
    {"EditGridLock", &ControlWindow::_EditGridLock_Action},
    {"EditOrientation", &ControlWindow::_EditOrientation_Action},
    {"EditAspectZaziz", &ControlWindow::_EditAspectZaziz_Action},
    {"EditColor", &ControlWindow::_EditColor_Action},
    {"EditBorderSize", &ControlWindow::_EditBorderSize_Action},
    {"EditTransparency", &ControlWindow::_EditTransparency_Action},
    {"EditGridType", &ControlWindow::_EditGridType_Action},
    {"EditReset", &ControlWindow::_EditReset_Action},
    {"EditDiagonalType", &ControlWindow::_EditDiagonalType_Action},
    {"EditSpiralType", &ControlWindow::_EditSpiralType_Action},
    {"EditOptions", &ControlWindow::_EditOptions_Action},
    {"CWMinimize", &ControlWindow::_CWMinimize_Action},
    {"Reset", &ControlWindow::_Reset_Action},
    {"ImagePrint", &ControlWindow::_ImagePrint_Action},
    {"EditScreenScaling", &ControlWindow::_EditScreenScaling_Action},
    {"DefaultDelete", &ControlWindow::_DefaultDelete_Action},
    {"DefaultSave", &ControlWindow::_DefaultSave_Action},
    {"SettingsOpen", &ControlWindow::_SettingsOpen_Action},
    {"SettingsSave", &ControlWindow::_SettingsSave_Action},
};

// Menus switched on each time any menu is about to open; a name with no match in the menu bar is
// passed over.
constexpr const char* kEnabledMenus[] = {"FileMenu", "EditMenu", "HelpMenu"};
// Items switched on with them. Bound items left out of this list, such as HelpOnline, Reset or the
// settings items, keep whatever enabled state they already have, since nothing here disables
// anything.
constexpr const char* kEnabledItems[] = {
    "FileQuit",         "FileSaveImage",   "ImagePrint",      "CWMinimize",        "EditCopyImage",
    "EditDataWindow",   "EditDiagonalType", "EditGridLock",   "EditOrientation",   "EditAspectZaziz",
    "EditColor",        "EditBorderSize",  "EditTransparency", "EditGridType",     "EditReset",
    "EditSpiralType",   "EditScreenScaling", "EditOptions",   "HelpInstructions",  "HelpQuickStart",
    "HelpHomePage",     "AboutMenuItem",
};

// Shows the window, built by its accessor when none is live, in front.
void ShowInFront(QWidget* window) {
  // Shown first, so the raise and the activation act on a visible window.
  window->show();
  window->raise();
  window->activateWindow();
}

bool OpenLink(const char* address) {
  // The address is read as Latin-1 into a QString; true is returned without looking at any result
  // of the open.
  links::Open(QString::fromLatin1(address));
  return true;
}

}  // namespace

QAction* ControlWindow::MenuItem(const QString& name) const {
  // findChild searches every descendant of the menu bar by object name, as it does by default, so
  // items inside menus and submenus are found; null when no item carries the name.
  return menuBar()->findChild<QAction*>(name);
}

void ControlWindow::AddMenuHandlers() {
  for (const MenuBinding& binding : kMenuBindings) {
    // A name that no item carries is skipped without a warning, so its handler never runs from the
    // menu.
    if (QAction* item = MenuItem(QString::fromLatin1(binding.name)))
      connect(item, &QAction::triggered, this, [this, handler = binding.handler] { (this->*handler)(); });
  }
  // Qt asks no window before it shows a menu; the menus ask instead.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>())
    connect(menu, &QMenu::aboutToShow, this, [this] { Event_EnableMenuItems(); });
}

// Runs on every aboutToShow of any menu or submenu, so the listed items are enabled again before
// each opening; an item switched off elsewhere is on again the next time a menu opens.
void ControlWindow::Event_EnableMenuItems() {
  for (const char* name : kEnabledMenus)
    if (QMenu* menu = menuBar()->findChild<QMenu*>(QString::fromLatin1(name))) menu->setEnabled(true);
  for (const char* name : kEnabledItems)
    if (QAction* item = MenuItem(QString::fromLatin1(name))) item->setEnabled(true);
}

bool ControlWindow::_AboutMenuItem_Action() {
  ShowInFront(AboutBox::Instance());
  return false;
}

bool ControlWindow::_HelpInstructions_Action() {
  ShowInFront(InstructionWindow::Instance());
  return false;
}

// Each help link item opens a fixed address from weblinks and reports true.
bool ControlWindow::_HelpOnline_Action() { return OpenLink(weblinks::HelpAndTutorials); }
bool ControlWindow::_HelpHomePage_Action() { return OpenLink(weblinks::HomePage); }
bool ControlWindow::_HelpQuickStart_Action() { return OpenLink(weblinks::QuickStart); }
bool ControlWindow::_HelpFacebook_Action() { return OpenLink(weblinks::Community); }
bool ControlWindow::_HelpTwitter_Action() { return OpenLink(weblinks::News); }
bool ControlWindow::_HelpYouTube_Action() { return OpenLink(weblinks::Videos); }
bool ControlWindow::_HelpLearn_Action() { return OpenLink(weblinks::GoldenRatioArticle); }

// Nothing is saved and nothing asks: the program ends whatever is open.
bool ControlWindow::_FileQuit_Action() {
  // close() hides the control window first; exit(0) only makes the event loop return, so the
  // program ends once control goes back to that loop.
  close();
  QCoreApplication::exit(0);
  return false;
}

bool ControlWindow::_EditCopyImage_Action() {
  CM::o->ImageCopy();
  return true;
}

bool ControlWindow::_FileSaveImage_Action() {
  CM::o->ImageSave();
  return true;
}

bool ControlWindow::_ImagePrint_Action() {
  CM::o->ImagePrint();
  return true;
}

bool ControlWindow::_EditDataWindow_Action() {
  CWDataBttnAction2();
  return false;
}

bool ControlWindow::_EditAspectZaziz_Action() {
  CWAspectBttnAction2();
  return false;
}

bool ControlWindow::_EditColor_Action() {
  CWColorBttnAction2();
  return false;
}

bool ControlWindow::_EditBorderSize_Action() {
  CWBorderBttnAction2();
  return false;
}

bool ControlWindow::_EditTransparency_Action() {
  CWTransparencyBttnAction2();
  return false;
}

bool ControlWindow::_EditGridType_Action() {
  CWGridBttnAction2();
  return false;
}

bool ControlWindow::_EditDiagonalType_Action() {
  CWDiagonalBttnAction2();
  return false;
}

bool ControlWindow::_EditSpiralType_Action() {
  CWSpiralBttnAction2();
  return false;
}

bool ControlWindow::_EditOrientation_Action() {
  TurnOrientation();
  FocusSelf();
  return true;
}

bool ControlWindow::_EditOptions_Action() {
  // The dialog is placed beside the control window before show, so it first appears there; the
  // overlay is redrawn before the dialog takes the focus.
  CustomOptionsWindow* dialog = CustomOptionsWindow::Instance();
  PlaceBesideControlWindow(*dialog);
  dialog->show();
  CM::o->Redraw();
  dialogs::TakeFocus(dialog);
  return false;
}

// Runs CWSnapCopyBttnAction2, the same routine the snapshot and copy buttons run when clicked with
// the command key.
bool ControlWindow::_EditScreenScaling_Action() {
  CWSnapCopyBttnAction2();
  return true;
}

bool ControlWindow::_CWMinimize_Action() {
  showMinimized();
  return true;
}

bool ControlWindow::_Reset_Action() {
  // Runs FactoryReset(false) through ResetAllSub. Unlike EditReset, it leaves the handle shade,
  // the background and the line count alone, and it centres the overlay again at the end.
  CM::ResetAllSub();
  return false;
}
