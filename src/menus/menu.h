#pragma once
// The menu bar with the File, Edit and Help menus: one instance, shared by
// the application and the control window. Each item is an action named after
// the item; the control window binds its commands to the items by name.

#include "platform/pixels/picture.h"
#include "platform/widgets/sharedwindow.h"

#include <QMenu>
#include <QMenuBar>

class Menu : public SharedWindow<Menu, QMenuBar> {
 public:
  Menu();

  QMenu* FileMenu = nullptr;
  QMenu* EditMenu = nullptr;
  QMenu* HelpMenu = nullptr;

  // The item of this name in any of the menus; none when no item has it.
  QAction* Item(const QString& name) const;

  // A missing picture leaves the item without an icon.
  static void SetItemIcon(QAction* item, const PicturePtr& icon);

 private:
  void Untitled0();
  void Untitled1();
  void Untitled2();
};
