#include "menus/menu.h"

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
}

void Menu::Untitled2() {
  HelpMenu = addMenu(QStringLiteral("Help"));
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
}
