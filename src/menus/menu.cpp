/*
 * Builds the menu bar's three menus from tables of item designs, one table per menu. AddMenu turns
 * each row into an action, or into a separator when the caption is "-". It names the action, sets
 * its role, shortcut and icon, and adds it to a menu on this bar. Because every action is a named
 * child, Item can look it up by that name later. Menu order follows the order of the calls in the
 * constructor.
 */
#include "menus/menu.h"

#include "app/pictures.h"
#include "menus/weblinks.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <vector>

namespace {

// One row of a menu table. Its fields are filled in declaration order by the brace lists below, so
// rows can leave the trailing fields out.
struct ItemDesign {
  QString name;
  // "-" makes the item a separator.
  QString caption;
  // The Command key with this letter; 0 for none.
  char shortcut = 0;
  // A function that returns the item's picture, called once while the menu is built; null means no
  // icon.
  PicturePtr (*icon)() = nullptr;
  // Where a platform with an application menu may move the item.
  QAction::MenuRole role = QAction::NoRole;
};

QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption, const std::vector<ItemDesign>& items) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(name);
  for (const ItemDesign& design : items) {
    // A separator's "-" stays out of its text, which some styles would show.
    const bool separator = design.caption == QStringLiteral("-");
    QAction* item = separator ? menu->addSeparator() : menu->addAction(design.caption);
    // Separators are named too, so their names must differ from each other and from the items'
    // names for Item to find the right action.
    item->setObjectName(design.name);
    // The role is set on separators as well. NoRole, the default, leaves an item where the table
    // puts it.
    item->setMenuRole(design.role);
    if (separator) continue;
    if (design.shortcut)
      item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + (design.shortcut - 'A'))));
    // The picture function is called only for items that have one.
    if (design.icon) Menu::SetItemIcon(item, design.icon());
  }
  return menu;
}

}  // namespace

// File, Edit and Help are added in this order, which is their order on the bar.
Menu::Menu() {
  Untitled0();
  Untitled1();
  Untitled2();
}

void Menu::Untitled0() {
  FileMenu = AddMenu(this, QStringLiteral("FileMenu"), QStringLiteral("File"),
                     {
                         {"FileSaveImage", "Save Image", 'I', qvicon22save},
                         {"ImagePrint", "Print Image", 'P'},
                         {"UntitledSeparator", "-"},
                         {"Reset", "Reset to Default Settings", 'R'},
                         {"CWMinimize", "Minimize", 'M'},
                         {"UntitledSeparator0", "-"},
                         {"FileQuit", "Quit Quorvande", 'Q', nullptr, QAction::QuitRole},
                     });
}

void Menu::Untitled1() {
  // Ctrl+R stands on the File menu's reset alone: one key on two items would
  // run neither. The grid-lock item is built with the closed lock although
  // the grid starts unlocked.
  EditMenu = AddMenu(this, QStringLiteral("EditMenu"), QStringLiteral("Edit"),
                     {
                         {"EditGridType", "Grid Settings", 'G', qvicon22gridtype},
                         {"EditDiagonalType", "Diagonal Settings", 'X', qvicon22diagonals},
                         {"EditSpiralType", "Spiral Settings", 'V', qvicon22spiral},
                         {"EditBorderSize", "Border Size", 'B', qvicon22bordertype},
                         {"EditColor", "Color", 'Y', qvicon22color},
                         {"EditTransparency", "Transparency", 'T', qvicon22transparency},
                         {"EditOrientation", "Orientation (Land/Port)", 'O', qvicon22orientation},
                         {"EditAspectZaziz", "Aspect Varid (H/W)", 'A', qvicon22aspect},
                         {"EditDataWindow", "Display Dimensions", 'D', qvicon22dataxy},
                         {"EditGridLock", "Lock grid/disable mouse", 'L', qvicon22lockclosed},
                         {"EditCopyImage", "Copy Image to Clipboard", 'C', qvicon22copy},
                         {"EditReset", "Reset all selections", 0, qvicon22reset},
                         {"EditScreenScaling", "Adjust Screen Scaling", 0, qvicon22scaling},
                         {"EditOptions", "User Options", 'U', qvicon22options},
                     });
}

void Menu::Untitled2() {
  HelpMenu = AddMenu(this, QStringLiteral("HelpMenu"), QStringLiteral("Help"),
                     {
                         {"AboutMenuItem", "About Quorvande Devuva Varid", 0, logoquorvande, QAction::AboutRole},
                         {"HelpQuickStart", "Quick Start Guide (Online)", 0, qvicon22quick},
                         {"HelpInstructions", "Instructions", 0, qvicon22help},
                         {"HelpOnline", "Help and Tutorials (Online)", 0, qvicon22help},
                         {"HelpSeparator", "-"},
                         {"HelpHomePage", QString::fromLatin1(weblinks::SiteName) + QStringLiteral(" (Visit us)"), 0,
                          logoquorvande},
                         {"HelpFacebook", "Quorvande on Facebook (Like us)", 0, logofacebook},
                         {"HelpTwitter", "Quorvande on Twitter (Tweet us)", 0, logotwitter},
                         {"HelpYouTube", "Quorvande on YouTube (Watch us)", 0, logoyoutube},
                         {"HelpLearn", "More about the Devuva Varid", 0, qvicon22learnphi},
                     });
}

// findChild searches every level below the bar, which reaches actions owned by the menus. When two
// children share a name, one of them is returned.
QAction* Menu::Item(const QString& name) const { return findChild<QAction*>(name); }

void Menu::SetItemIcon(QAction* item, const PicturePtr& icon) {
  // The picture is turned into a pixmap and then an icon.
  item->setIcon(icon ? QIcon(QPixmap::fromImage(icon->Image())) : QIcon());
  // Some desktop themes hide menu icons unless an item asks for its own.
  item->setIconVisibleInMenu(true);
}
