// The four settings commands, called as the control window's handlers, with
// the user's application-data folder in a temporary folder.

#include "app/settingsfolder.h"
#include "app/controlmodule.h"
#include "app/settingsfilelayout.h"
#include "controlwindow/controlwindow.h"
#include "overlay/myoverlay.h"
#include "platform/dialogs/dialogs.h"
#include "support/startedapp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace CM = ControlModule;

namespace {

// Fixture that points the generic data folder, through XDG_DATA_HOME, into a temporary folder. It
// runs the file dialogs from a script between StartScript and EndScript: tests queue the paths to
// answer with and read back the messages shown.
class SettingsCommandsTest : public StartedApp {
 protected:
  void SetUp() override {
    StartedApp::SetUp();
    ASSERT_TRUE(home.isValid());
    // Both whether the variable was set and its value are kept, because restoring it as empty is
    // not the same as unsetting it.
    hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    oldDataHome = qgetenv("XDG_DATA_HOME");
    // Never the real user's folder: the data folder lies in a folder of its own.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    // This proves Qt really takes the location from the new variable. Where it would not, the test
    // stops here before any command can write into the user's own folder.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), DataFolder());
    dialogs::StartScript();
  }
  void TearDown() override {
    // Teardown undoes setup in reverse: the script ends first, then the environment is restored,
    // then the application is torn down.
    dialogs::EndScript();
    if (hadDataHome)
      qputenv("XDG_DATA_HOME", oldDataHome);
    else
      qunsetenv("XDG_DATA_HOME");
    StartedApp::TearDown();
  }

  static ControlWindow& Window() { return *ControlWindow::Instance(); }
  QString DataFolder() const { return home.filePath(QStringLiteral("data")); }
  // The double quote characters are part of the names on disk. The first save test checks that the
  // folder holds exactly the quoted file name.
  QString SettingsFolderPath() const { return DataFolder() + QStringLiteral("/\"QuorvandeZUV\""); }
  QString DefaultFile() const { return SettingsFolderPath() + QStringLiteral("/\"defaultgrd.qvd\""); }
  QString LastFile() const { return SettingsFolderPath() + QStringLiteral("/\"lastgrd.qvd\""); }

  static void WriteText(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
  }
  static QByteArray Content(const QString& path) {
    QFile file(path);
    // A file that is missing or cannot be read gives an empty byte array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The record a file holds, or none when it is not a settings file.
  static std::optional<SettingsFileLayout> Record(const QString& path) {
    const QByteArray bytes = Content(path);
    // The bytes are handed over as a span of unsigned bytes. The optional record is empty when the
    // bytes are not a settings file.
    return ReadSettingsFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())))
        .record;
  }
  // An entry by its own kind, a link not followed.
  static bool EntryExists(const QString& path) {
    const QFileInfo entry(path);
    // exists() follows links, so a dangling link reads as absent. isSymLink catches that case, so
    // any leftover link still counts as an entry.
    return entry.exists() || entry.isSymLink();
  }

  // QTemporaryDir removes its folder and everything in it when the fixture is destroyed.
  QTemporaryDir home;
  bool hadDataHome = false;
  QByteArray oldDataHome;
};

TEST_F(SettingsCommandsTest, SaveDefaultCreatesTheQuotedFolderAndFileAndReplacesItLater) {
  // The data folder does not exist yet, so the save has to create the whole path, quoted folder
  // included.
  ASSERT_FALSE(QFileInfo::exists(DataFolder()));
  EXPECT_TRUE(Window()._DefaultSave_Action());
  EXPECT_TRUE(QFileInfo(SettingsFolderPath()).isDir());
  EXPECT_EQ(SettingsFolder(), SettingsFolderPath());
  ASSERT_TRUE(Record(DefaultFile()));
  // A freshly started application stores a transparency of 100.
  EXPECT_EQ(Record(DefaultFile())->Transparency, 100);
  EXPECT_TRUE(CM::DefaultSettings);
  EXPECT_EQ(CM::FileActive, DefaultFile());

  Window().CWTransparency.SetValue(40);
  // The second save replaces the file in place. Afterwards the folder holds exactly one entry,
  // with no temporary or backup file beside it.
  Window()._DefaultSave_Action();
  ASSERT_TRUE(Record(DefaultFile()));
  EXPECT_EQ(Record(DefaultFile())->Transparency, 40);
  EXPECT_EQ(QDir(SettingsFolderPath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList{QStringLiteral("\"defaultgrd.qvd\"")});
  EXPECT_TRUE(dialogs::Messages().isEmpty());
}

TEST_F(SettingsCommandsTest, SaveDefaultReportsAFileWhereTheFolderShouldBeAndLeavesItAlone) {
  ASSERT_TRUE(QDir().mkpath(DataFolder()));
  // A plain file sits where the settings folder should go. The save must report it, leave its
  // content untouched and not set DefaultSettings.
  WriteText(SettingsFolderPath(), "mine");
  Window()._DefaultSave_Action();
  EXPECT_EQ(Content(SettingsFolderPath()), "mine");
  EXPECT_FALSE(CM::DefaultSettings);
  ASSERT_EQ(dialogs::Messages().size(), 1);
  EXPECT_TRUE(dialogs::Messages().first().contains(SettingsFolderPath()));
}

TEST_F(SettingsCommandsTest, DeleteDefaultRemovesBothFilesKeepsTheFolderAndResets) {
  // Setup: a default file from the save, a last file written by hand, save-last on, a border of
  // 28, the grid locked and a line count of 5. The delete then has each of these to undo or keep.
  Window()._DefaultSave_Action();
  WriteText(LastFile(), "last");
  Window().CWSaveLast.SetValue(1);
  ASSERT_TRUE(CM::SaveLastSettings);
  Window().CWBorder.SetText(QStringLiteral("28"));
  Window().CWGridLockBttn_Action();
  CM::LineCount = 5;

  EXPECT_TRUE(Window()._DefaultDelete_Action());
  EXPECT_FALSE(EntryExists(DefaultFile()));
  EXPECT_FALSE(EntryExists(LastFile()));
  EXPECT_TRUE(QFileInfo(SettingsFolderPath()).isDir());
  EXPECT_EQ(Window().CWSaveLast.Value(), 0);
  EXPECT_FALSE(CM::SaveLastSettings);
  EXPECT_FALSE(CM::DefaultSettings);
  // The File reset: factory frame, unlocked, and the line count kept.
  EXPECT_EQ(CM::Border, 0);
  EXPECT_EQ(Window().CWBorder.Text(), QStringLiteral("0"));
  EXPECT_EQ(CM::o->Width(), 324);
  EXPECT_EQ(CM::o->Height(), 200);
  EXPECT_FALSE(CM::GridLockStatus);
  EXPECT_EQ(CM::LineCount, 5);
  EXPECT_TRUE(dialogs::Messages().isEmpty());
}

TEST_F(SettingsCommandsTest, DeleteDefaultWithNothingToDeleteStillResets) {
  Window().CWSaveLast.SetValue(1);
  Window().CWBorder.SetText(QStringLiteral("28"));
  EXPECT_TRUE(Window()._DefaultDelete_Action());
  // With no files present, the delete creates no settings folder and reports nothing, yet still
  // resets save-last and the border.
  EXPECT_FALSE(QFileInfo::exists(SettingsFolderPath()));
  EXPECT_EQ(Window().CWSaveLast.Value(), 0);
  EXPECT_EQ(CM::Border, 0);
  EXPECT_TRUE(dialogs::Messages().isEmpty());
}

// The entries themselves go: a link, dangling or not, and never what it
// points to.
TEST_F(SettingsCommandsTest, DeleteDefaultRemovesLinksAndKeepsTheirTargets) {
  // The default file becomes a link to a real file, and the last file a link to a path that was
  // never created.
  ASSERT_TRUE(QDir().mkpath(SettingsFolderPath()));
  const QString target = home.filePath(QStringLiteral("precious.qvd"));
  WriteText(target, "precious");
  ASSERT_TRUE(QFile::link(target, DefaultFile()));
  ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("gone.qvd")), LastFile()));

  Window()._DefaultDelete_Action();
  EXPECT_FALSE(EntryExists(DefaultFile()));
  EXPECT_FALSE(EntryExists(LastFile()));
  EXPECT_EQ(Content(target), "precious");
  EXPECT_TRUE(dialogs::Messages().isEmpty());
}

TEST_F(SettingsCommandsTest, DeleteDefaultReportsAFolderNamedLikeTheFileAndResetsNothing) {
  // A folder with content under the default file's name cannot be removed as a file. The command
  // reports it by path and leaves the border and save-last as they were, so the reset depends on
  // the deletion succeeding.
  ASSERT_TRUE(QDir().mkpath(DefaultFile() + QStringLiteral("/inside")));
  Window().CWBorder.SetText(QStringLiteral("28"));
  Window().CWSaveLast.SetValue(1);
  Window()._DefaultDelete_Action();
  EXPECT_TRUE(QFileInfo::exists(DefaultFile() + QStringLiteral("/inside")));
  EXPECT_EQ(CM::Border, 28);
  EXPECT_EQ(Window().CWSaveLast.Value(), 1);
  ASSERT_EQ(dialogs::Messages().size(), 1);
  EXPECT_TRUE(dialogs::Messages().first().contains(DefaultFile()));
}

TEST_F(SettingsCommandsTest, SaveSettingsWritesTheChosenFileWithTheSettingsEnding) {
  CM::DefaultSettings = true;
  // The queued answer is a path with no ending together with the qvd ending. The file written is
  // mine.qvd, with FileActive set to it and DefaultSettings cleared.
  dialogs::AnswerNextSaveWith(home.filePath(QStringLiteral("mine")), QStringLiteral("qvd"));
  Window().CWTransparency.SetValue(55);
  EXPECT_TRUE(Window()._SettingsSave_Action());
  EXPECT_EQ(CM::FileActive, home.filePath(QStringLiteral("mine.qvd")));
  ASSERT_TRUE(Record(CM::FileActive));
  EXPECT_EQ(Record(CM::FileActive)->Transparency, 55);
  EXPECT_FALSE(CM::DefaultSettings);
}

TEST_F(SettingsCommandsTest, CancellingTheSaveDialogWritesNothingAndKeepsTheDefaultFlag) {
  CM::DefaultSettings = true;
  CM::FileActive = QStringLiteral("earlier.qvd");
  // A cancelled save empties FileActive, keeps DefaultSettings and writes nothing. The temporary
  // folder stays empty, so not even the data folder is made.
  dialogs::AnswerNextSaveWith(QString());
  Window()._SettingsSave_Action();
  EXPECT_TRUE(CM::FileActive.isEmpty());
  EXPECT_TRUE(CM::DefaultSettings);
  EXPECT_TRUE(QDir(home.path()).isEmpty());
}

TEST_F(SettingsCommandsTest, OpenSettingsAppliesTheChosenFileAtOnce) {
  dialogs::AnswerNextSaveWith(home.filePath(QStringLiteral("mine")), QStringLiteral("qvd"));
  Window().CWBorder.SetText(QStringLiteral("28"));
  Window()._SettingsSave_Action();
  Window().CWBorder.SetText(QStringLiteral("0"));
  CM::DefaultSettings = true;

  // The open is answered with the file saved just above, which holds a border of 28. It takes
  // effect at once, in both the global and the text field.
  dialogs::AnswerNextOpenWith(home.filePath(QStringLiteral("mine.qvd")));
  EXPECT_TRUE(Window()._SettingsOpen_Action());
  EXPECT_EQ(CM::Border, 28);
  EXPECT_EQ(Window().CWBorder.Text(), QStringLiteral("28"));
  EXPECT_FALSE(CM::DefaultSettings);
}

TEST_F(SettingsCommandsTest, CancellingTheOpenDialogChangesNothingButTheDefaultFlag) {
  CM::DefaultSettings = true;
  dialogs::AnswerNextOpenWith(QString());
  // Unlike a cancelled save, a cancelled open clears DefaultSettings, along with FileActive.
  Window()._SettingsOpen_Action();
  EXPECT_TRUE(CM::FileActive.isEmpty());
  EXPECT_FALSE(CM::DefaultSettings);
  EXPECT_TRUE(dialogs::Messages().isEmpty());
}

// No menu item carries the commands' names, so nothing runs them; an item of
// such a name would.
TEST_F(SettingsCommandsTest, TheCommandsAreBoundByNamesNoMenuItemCarries) {
  for (const char* name : {"SettingsSave", "SettingsOpen", "DefaultSave", "DefaultDelete"})
    EXPECT_EQ(Window().MenuItem(QString::fromLatin1(name)), nullptr) << name;

  // An item is added to the first menu found under the control window's menu bar and given one of
  // the command names.
  QMenu* menu = Window().menuBar()->findChildren<QMenu*>().first();
  QAction* item = menu->addAction(QStringLiteral("Save Default"));
  item->setObjectName(QStringLiteral("DefaultSave"));
  // AddMenuHandlers runs after the item exists, so its binding by name can find the item.
  // Triggering the item then writes the default file.
  Window().AddMenuHandlers();
  item->trigger();
  EXPECT_TRUE(Record(DefaultFile()));
  // Deleting the action removes it from the menu, so later tests find the menus as built.
  delete item;
}

}  // namespace
