#pragma once
// The menu bar with the File, Edit and Help menus: one instance, shared by
// the application and the control window.

#include "platform/sharedwindow.h"

#include <QMenu>
#include <QMenuBar>

class Menu : public SharedWindow<Menu, QMenuBar> {
 public:
  Menu();

  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* HelpMenu = nullptr;

 private:
  void Untitled0();
  void Untitled1();
  void Untitled2();
};
