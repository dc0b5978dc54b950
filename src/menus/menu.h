#pragma once
// The menu bar with the File, Edit and Help menus: one instance, shared by
// the application and the control window.

#include "platform/picture.h"
#include "platform/sharedwindow.h"

#include <QMenu>
#include <QMenuBar>

class Menu : public SharedWindow<Menu, QMenuBar> {
 public:
  Menu();

  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* HelpMenu = nullptr;

  // A missing picture leaves the item without an icon.
  static void SetItemIcon(QAction* item, const PicturePtr& icon);

 private:
  void Untitled0();
  void Untitled1();
  void Untitled2();
};
