// The grid lock from the button, its wheel and the Edit menu item, and the
// save-image and copy-image buttons with their Command variant.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "overlay/myoverlay.h"
#include "platform/dialogs/dialogs.h"
#include "platform/capture/screenshotrect.h"
#include "support/startedapp.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace CM = ControlModule;

namespace {

class LockImageButtonsTest : public StartedApp {
 protected:
  void SetUp() override {
    StartedApp::SetUp();
    dialogs::StartScript();
  }
  void TearDown() override {
    dialogs::EndScript();
    UseLiveScreen();
    StartedApp::TearDown();
  }

  ControlWindow& Window() { return *ControlWindow::Instance(); }
  QAction& Item() { return *Window().EditGridLock(); }

  // A wheel turn over the lock button as the mouse sends it: +120 away from
  // the user, -120 toward.
  void Wheel(int angle) {
    IconButton* button = Window().CWGridLockBttn;
    const QPointF at(14, 14);
    QWheelEvent event(at, button->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(button, &event);
  }

  struct Look {
    bool locked;
    const char* buttonIcon;
    const char* itemIcon;
    const char* itemText;
    CM::Integer wheel;
  };

  // The state, the icons, the item's text, the clicks through the overlay,
  // and the overlay's frame as the last full redraw drew it: grey while
  // unlocked, invisible (white in the mask) while locked.
  void ExpectLook(const Look& look) {
    EXPECT_EQ(CM::GridLockStatus, look.locked);
    EXPECT_EQ(CM::GridLockNow, look.wheel);
    EXPECT_EQ(IconName(Window().CWGridLockBttn->icon()), look.buttonIcon);
    EXPECT_EQ(IconName(Item().icon()), look.itemIcon);
    EXPECT_EQ(Item().text(), look.itemText);
    EXPECT_EQ(CM::o->IgnoreMouseClicks(), look.locked);
    EXPECT_EQ(CM::o->Mask()->Pixel(5, 5), look.locked ? 0xFFFFFFu : CM::GridColorHandle);
  }

  static std::string IconName(const QIcon& icon) {
    const QImage shown = icon.pixmap(22, 22).toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown == qvicon22lockopen()->Image().convertToFormat(QImage::Format_ARGB32)) return "open";
    if (shown == qvicon22lockclosed()->Image().convertToFormat(QImage::Format_ARGB32)) return "closed";
    return "other";
  }

  static constexpr const char* kLockText = "Lock grid/disable mouse";
  static constexpr const char* kUnlockText = "Unlock grid/enable mouse";
};

TEST_F(LockImageButtonsTest, TheMenuItemStandsInTheEditMenuWithTheClosedLock) {
  QAction& item = Item();
  EXPECT_EQ(item.objectName(), "EditGridLock");
  ASSERT_FALSE(item.associatedObjects().isEmpty());
  EXPECT_EQ(item.associatedObjects().first()->objectName(), "EditMenu");
  EXPECT_EQ(item.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  ExpectLook({false, "open", "closed", kLockText, 0});
}

TEST_F(LockImageButtonsTest, ClickAndMenuItemToggleTheSameLock) {
  QTest::mouseClick(Window().CWGridLockBttn, Qt::LeftButton);
  ExpectLook({true, "closed", "closed", kUnlockText, 0});
  Item().trigger();
  ExpectLook({false, "open", "open", kLockText, 0});
  EXPECT_TRUE(Window()._EditGridLock_Action());
  ExpectLook({true, "closed", "closed", kUnlockText, 0});
  // Command changes nothing: the lock button has no dialog.
  QTest::mouseClick(Window().CWGridLockBttn, Qt::LeftButton, Qt::ControlModifier);
  ExpectLook({false, "open", "open", kLockText, 0});
  EXPECT_FALSE(ScreenScalingWindow::IsVisible());
}

TEST_F(LockImageButtonsTest, TheWheelFlipsItsOwnPositionEitherWayAndLeavesTheItem) {
  Wheel(-120);
  ExpectLook({true, "closed", "closed", kLockText, 1});
  Wheel(120);
  ExpectLook({false, "open", "closed", kLockText, 0});
  Wheel(120);
  ExpectLook({true, "closed", "closed", kLockText, 1});
}

TEST_F(LockImageButtonsTest, WheelAndClickKeepSeparatePositions) {
  // A click locks; the wheel, still at 0, moves to 1 and locks again, then
  // unlocks.
  QTest::mouseClick(Window().CWGridLockBttn, Qt::LeftButton);
  Wheel(120);
  ExpectLook({true, "closed", "closed", kUnlockText, 1});
  Wheel(120);
  ExpectLook({false, "open", "closed", kUnlockText, 0});

  // The wheel locks; a click unlocks and sets the item; the next wheel step
  // goes to 0 and unlocks once more.
  Wheel(120);
  QTest::mouseClick(Window().CWGridLockBttn, Qt::LeftButton);
  ExpectLook({false, "open", "open", kLockText, 1});
  Wheel(120);
  ExpectLook({false, "open", "open", kLockText, 0});
}

TEST_F(LockImageButtonsTest, AWheelEventWithoutVerticalStepsChangesNothing) {
  EXPECT_TRUE(Window().CWGridLockBttn_MouseWheel(3, 4, 1, 0));
  ExpectLook({false, "open", "closed", kLockText, 0});
}

TEST_F(LockImageButtonsTest, SaveAndCopyButtonsCaptureAndWithCommandOpenTheScalingDialog) {
  QImage screen(2000, 1500, QImage::Format_RGB32);
  screen.fill(qRgb(10, 200, 30));
  SetScreenForTesting(screen);
  QClipboard* clipboard = QGuiApplication::clipboard();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("shot.png"));

  for (Qt::KeyboardModifiers command : {Qt::ControlModifier, Qt::NoModifier}) {
    SCOPED_TRACE(command == Qt::NoModifier ? "plain click" : "command-click");
    const bool plain = command == Qt::NoModifier;
    dialogs::StartScript();
    dialogs::AnswerNextSaveWith(file);
    clipboard->setText(QStringLiteral("keep"));
    QTest::mouseClick(Window().CWSnapshotBttn, Qt::LeftButton, command);
    EXPECT_EQ(QFileInfo::exists(file), plain);
    EXPECT_EQ(ScreenScalingWindow::IsVisible(), !plain);
    QTest::mouseClick(Window().CWCopyBttn, Qt::LeftButton, command);
    EXPECT_EQ(clipboard->text() == QStringLiteral("keep"), !plain);
    EXPECT_EQ(dialogs::Messages(), QStringList());
    if (ScreenScalingWindow::Exists()) ScreenScalingWindow::Instance()->close();
  }
  EXPECT_EQ(QImage(file).pixel(0, 0), qRgb(10, 200, 30));
  EXPECT_EQ(clipboard->image().size(), QSize(CM::ImageW, CM::ImageH));
}

TEST_F(LockImageButtonsTest, TheSaveLastBoxOnlyRecordsItsValue) {
  Window().CWSaveLast.SetValue(1);
  EXPECT_TRUE(CM::SaveLastSettings);
  Window().CWSaveLast.SetValue(0);
  EXPECT_FALSE(CM::SaveLastSettings);
}

}  // namespace
