// The About window with its kept position and its links, and the offers
// window.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "menus/aboutbox.h"
#include "menus/upgradewindow.h"
#include "platform/widgets/links.h"
#include "support/startedapp.h"
#include "support/waiting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace CM = ControlModule;

namespace {

class AboutBoxTest : public StartedApp {
 protected:
  void SetUp() override {
    StartedApp::SetUp();
    // Opened addresses are recorded for links::Opened() instead of going to the system; TearDown
    // puts the system back.
    links::RecordInstead();
  }
  void TearDown() override {
    // Both windows are single instances, closed here so the next test builds them anew.
    if (AboutBox::Exists()) AboutBox::Instance()->close();
    if (UpgradeWindow::Exists()) UpgradeWindow::Instance()->close();
    links::UseSystem();
    StartedApp::TearDown();
  }

  // Goes through the control window's menu action, as a user would.
  static AboutBox* ChooseAbout() {
    ControlWindow::Instance()->MenuItem(QStringLiteral("AboutMenuItem"))->trigger();
    return AboutBox::Instance();
  }

  // The restore is what moves an About window to a kept position, as the next test shows.
  static void MinimiseAndRestore(QWidget* window) {
    window->showMinimized();
    window->showNormal();
  }
};

TEST_F(AboutBoxTest, ChoosingAboutTwiceShowsOneWindowWhereItStands) {
  AboutBox* box = ChooseAbout();
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowTitle(), "About Quorvande");
  EXPECT_EQ(box->size(), QSize(290, 386));
  EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "resizable";
  EXPECT_EQ(box->pos(), QPoint(100, 100));
  EXPECT_TRUE(box->AWCloseBttn->isDefault());
  EXPECT_FALSE(box->AWNoticeText->text().isEmpty());

  box->move(300, 250);
  // A second choice returns the same window and leaves it where it was moved.
  EXPECT_EQ(ChooseAbout(), box);
  EXPECT_EQ(box->pos(), QPoint(300, 250));
}

TEST_F(AboutBoxTest, WhereTheWindowClosedComesBackOnlyWithARestore) {
  // Before any About window has closed, a restore puts it at 100, 100.
  AboutBox* first = ChooseAbout();
  // Moved away, yet a restore before any close brings it back to 100, 100.
  first->move(400, 300);
  MinimiseAndRestore(first);
  EXPECT_EQ(first->pos(), QPoint(100, 100));

  first->move(321, 234);
  // Closing stores the position in CM::PositionAWLeft and PositionAWTop and hands activity back to
  // the control window.
  first->AWCloseBttn->click();
  EXPECT_FALSE(AboutBox::Exists());
  EXPECT_EQ(CM::PositionAWLeft, 321);
  EXPECT_EQ(CM::PositionAWTop, 234);
  EXPECT_TRUE(BecomesActive(ControlWindow::Instance()));

  AboutBox* second = ChooseAbout();
  // A new window still opens at 100, 100; only its restore moves it to the stored 321, 234.
  EXPECT_EQ(second->pos(), QPoint(100, 100));
  MinimiseAndRestore(second);
  EXPECT_EQ(second->pos(), QPoint(321, 234));
}

TEST_F(AboutBoxTest, EmailAndDownloadOpenTheirAddressesAndLeaveTheWindowAsItIs) {
  AboutBox* box = ChooseAbout();
  box->move(150, 160);
  QTest::mouseClick(box->AWEmailBttn, Qt::LeftButton);
  QTest::mouseClick(box->AWDownloadBttn, Qt::LeftButton);
  EXPECT_EQ(links::Opened(),
            QStringList({"mailto:comments@quorvande.example", "https://quorvande.example/download"}));
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->pos(), QPoint(150, 160));
}

TEST_F(AboutBoxTest, ReturnEnterAndEscapeCloseTheWindow) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    AboutBox* box = ChooseAbout();
    // The key goes to the active window, so the box has to be active first; each key closes the
    // window, and the next turn builds another.
    ASSERT_TRUE(BecomesActive(box));
    // Where the window system sends the key: the active window.
    QTest::keyClick(box->windowHandle(), key);
    EXPECT_FALSE(AboutBox::Exists());
    EXPECT_TRUE(BecomesActive(ControlWindow::Instance()));
  }
}

TEST_F(AboutBoxTest, TheOffersOpenTheirPagesAndClosingHandsTheFocusBack) {
  UpgradeWindow* offers = UpgradeWindow::Instance();
  EXPECT_EQ(offers->size(), QSize(340, 338));
  EXPECT_EQ(offers->BevelButton1->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(offers->BevelButton1, Qt::LeftButton);
  QTest::mouseClick(offers->BevelButton2, Qt::LeftButton);
  EXPECT_EQ(links::Opened(), QStringList({"https://quorvande.example/download", "https://quorvande.example/shop"}));
  offers->close();
  EXPECT_FALSE(UpgradeWindow::Exists());
  EXPECT_TRUE(BecomesActive(ControlWindow::Instance()));
}

}  // namespace
