// The menu bar as built: its three menus and every item's name, caption,
// shortcut, icon and role.

#include "app/pictures.h"
#include "menus/menu.h"

#include <QAction>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One expected menu entry. A caption of "-" stands for a separator, whose real text is empty. The
// role defaults to NoRole, so only entries with a special role have to name one.
struct ItemCase {
  const char* name;
  const char* caption;
  QKeySequence shortcut;
  // Returns the expected picture, or is null when the item must carry no icon at all.
  PicturePtr (*icon)();
  QAction::MenuRole role = QAction::NoRole;
};

QKeySequence Command(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

// ExpectMenu compares these entries index by index with the menu's actions. An item added to the
// menu must therefore be added here at the same place, separators included, since they carry their
// own names.
const std::vector<ItemCase> kFileItems = {
    {"FileSaveImage", "Save Image", Command(Qt::Key_I), qvicon22save},
    {"ImagePrint", "Print Image", Command(Qt::Key_P), nullptr},
    {"UntitledSeparator", "-", {}, nullptr},
    {"Reset", "Reset to Default Settings", Command(Qt::Key_R), nullptr},
    {"CWMinimize", "Minimize", Command(Qt::Key_M), nullptr},
    {"UntitledSeparator0", "-", {}, nullptr},
    {"FileQuit", "Quit Quorvande", Command(Qt::Key_Q), nullptr, QAction::QuitRole},
};

const std::vector<ItemCase> kEditItems = {
    {"EditGridType", "Grid Settings", Command(Qt::Key_G), qvicon22gridtype},
    {"EditDiagonalType", "Diagonal Settings", Command(Qt::Key_X), qvicon22diagonals},
    {"EditSpiralType", "Spiral Settings", Command(Qt::Key_V), qvicon22spiral},
    {"EditBorderSize", "Border Size", Command(Qt::Key_B), qvicon22bordertype},
    {"EditColor", "Color", Command(Qt::Key_Y), qvicon22color},
    {"EditTransparency", "Transparency", Command(Qt::Key_T), qvicon22transparency},
    {"EditOrientation", "Orientation (Land/Port)", Command(Qt::Key_O), qvicon22orientation},
    {"EditAspectZaziz", "Aspect Varid (H/W)", Command(Qt::Key_A), qvicon22aspect},
    {"EditDataWindow", "Display Dimensions", Command(Qt::Key_D), qvicon22dataxy},
    {"EditGridLock", "Lock grid/disable mouse", Command(Qt::Key_L), qvicon22lockclosed},
    {"EditCopyImage", "Copy Image to Clipboard", Command(Qt::Key_C), qvicon22copy},
    // Ctrl+R belongs to the File menu's reset alone.
    {"EditReset", "Reset all selections", {}, qvicon22reset},
    {"EditScreenScaling", "Adjust Screen Scaling", {}, qvicon22scaling},
    {"EditOptions", "User Options", Command(Qt::Key_U), qvicon22options},
};

const std::vector<ItemCase> kHelpItems = {
    {"AboutMenuItem", "About Quorvande Devuva Varid", {}, logoquorvande, QAction::AboutRole},
    {"HelpQuickStart", "Quick Start Guide (Online)", {}, qvicon22quick},
    {"HelpInstructions", "Instructions", {}, qvicon22help},
    {"HelpOnline", "Help and Tutorials (Online)", {}, qvicon22help},
    {"HelpSeparator", "-", {}, nullptr},
    {"HelpHomePage", "quorvande.example (Visit us)", {}, logoquorvande},
    {"HelpFacebook", "Quorvande on Facebook (Like us)", {}, logofacebook},
    {"HelpTwitter", "Quorvande on Twitter (Tweet us)", {}, logotwitter},
    {"HelpYouTube", "Quorvande on YouTube (Watch us)", {}, logoyoutube},
    {"HelpLearn", "More about the Devuva Varid", {}, qvicon22learnphi},
};

// Compares pixels rather than icon identity. The icon is rendered at the picture's own size, and
// both images are converted to ARGB32 first, so a difference in stored format alone does not fail
// the compare.
bool ShowsPicture(const QIcon& icon, const PicturePtr& picture) {
  const QImage want = picture->Image().convertToFormat(QImage::Format_ARGB32);
  return icon.pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32) == want;
}

void ExpectMenu(QMenu* menu, const char* name, const char* caption, const std::vector<ItemCase>& items) {
  SCOPED_TRACE(name);
  // In a void helper an ASSERT returns from the helper only, so the caller still checks the
  // remaining menus when one of them is null.
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->objectName(), name);
  EXPECT_EQ(menu->title(), caption);
  EXPECT_TRUE(menu->isEnabled());
  const QList<QAction*> actions = menu->actions();
  // The count is checked before the loop so that every index into actions is in range.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemCase& want = items[i];
    const QAction* item = actions[static_cast<qsizetype>(i)];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(item->objectName(), want.name);
    const bool separator = QString::fromLatin1(want.caption) == QStringLiteral("-");
    EXPECT_EQ(item->isSeparator(), separator);
    // A separator is expected to have empty text, not the "-" used in the table.
    EXPECT_EQ(item->text(), separator ? QString() : QString::fromLatin1(want.caption));
    EXPECT_EQ(item->shortcut(), want.shortcut);
    EXPECT_EQ(item->menuRole(), want.role);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(item->isVisible());
    if (want.icon) {
      EXPECT_TRUE(ShowsPicture(item->icon(), want.icon()));
      EXPECT_TRUE(item->isIconVisibleInMenu()) << "the desktop theme could hide it";
    } else {
      // An entry with no picture function must have a null icon, not merely some other picture.
      EXPECT_TRUE(item->icon().isNull());
    }
  }
}

TEST(MenuBar, FileEditAndHelpHoldTheirItemsInOrder) {
  Menu* bar = Menu::Instance();
  const QList<QAction*> menus = bar->actions();
  // The bar's own actions are one per menu, and their order is the order shown in the bar.
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->menu(), bar->FileMenu);
  EXPECT_EQ(menus[1]->menu(), bar->EditMenu);
  EXPECT_EQ(menus[2]->menu(), bar->HelpMenu);
  ExpectMenu(bar->FileMenu, "FileMenu", "File", kFileItems);
  ExpectMenu(bar->EditMenu, "EditMenu", "Edit", kEditItems);
  ExpectMenu(bar->HelpMenu, "HelpMenu", "Help", kHelpItems);
}

TEST(MenuBar, EveryShortcutIsUniqueAndTheSettingsFileCommandsHaveNoItem) {
  Menu* bar = Menu::Instance();
  QList<QKeySequence> seen;
  // findChildren searches recursively by default, so any action parented anywhere below the bar is
  // counted. This catches a clash between two different menus.
  for (const QAction* item : bar->findChildren<QAction*>()) {
    // Items without a shortcut, separators among them, are skipped so that their many empty
    // sequences do not count as repeats.
    if (item->shortcut().isEmpty()) continue;
    EXPECT_FALSE(seen.contains(item->shortcut())) << item->shortcut().toString().toStdString() << " twice";
    seen.append(item->shortcut());
  }
  // Item looks actions up by object name. These four names must find nothing, which the settings
  // command tests also rely on to show that no menu item runs those commands.
  for (const char* name : {"DefaultDelete", "DefaultSave", "SettingsOpen", "SettingsSave"})
    EXPECT_EQ(bar->Item(QString::fromLatin1(name)), nullptr) << name;
  // The lookup returns the very action shown in the menu: index 9 of the Edit list is the grid
  // lock entry.
  EXPECT_EQ(bar->Item(QStringLiteral("EditGridLock")), bar->EditMenu->actions()[9]);
}

}  // namespace
