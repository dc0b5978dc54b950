#include "menus/menu.h"

#include "app/pictures.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>

Menu::Menu() {
  Untitled0();
  Untitled1();
  Untitled2();
}

void Menu::Untitled0() {
  FileMenu = addMenu(QStringLiteral("File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
}

void Menu::Untitled1() {
  EditMenu = addMenu(QStringLiteral("Edit"));
  EditMenu->setObjectName(QStringLiteral("EditMenu"));
  // Built with the closed lock although the grid starts unlocked.
  QAction* gridLock = EditMenu->addAction(QStringLiteral("Lock grid/disable mouse"));
  gridLock->setObjectName(QStringLiteral("EditGridLock"));
  gridLock->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  SetItemIcon(gridLock, qvicon22lockclosed());
}

void Menu::Untitled2() {
  HelpMenu = addMenu(QStringLiteral("Help"));
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
}

void Menu::SetItemIcon(QAction* item, const PicturePtr& icon) {
  item->setIcon(icon ? QIcon(QPixmap::fromImage(icon->Image())) : QIcon());
}
