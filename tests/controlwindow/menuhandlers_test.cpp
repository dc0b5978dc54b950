// The menu commands as the control window runs them: by shortcut where they
// have one, else by choosing the item.

#include "app/controlmodule.h"
#include "app/pictures.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customaspectwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "dialogs/frame/customoptionswindow.h"
#include "dialogs/frame/customtransparencywindow.h"
#include "dialogs/frame/screenscalingwindow.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "menus/aboutbox.h"
#include "menus/instructionwindow.h"
#include "menus/weblinks.h"
#include "overlay/myoverlay.h"
#include "platform/dialogs/colorpicker.h"
#include "platform/dialogs/dialogs.h"
#include "platform/widgets/keyboard.h"
#include "platform/widgets/links.h"
#include "platform/capture/screenshotrect.h"
#include "support/startedapp.h"
#include "support/waiting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace CM = ControlModule;

namespace {

// Asks Exists first, so TearDown calls Instance only on a window that is already built.
template <class Window>
void CloseIfBuilt() {
  if (Window::Exists()) Window::Instance()->close();
}

class MenuHandlersTest : public StartedApp {
 protected:
  // Links are recorded rather than opened, and dialogs are answered from a script, so no browser
  // or modal dialog interrupts a test. TearDown undoes both after closing the information windows.
  void SetUp() override {
    StartedApp::SetUp();
    links::RecordInstead();
    dialogs::StartScript();
  }
  void TearDown() override {
    CloseIfBuilt<AboutBox>();
    CloseIfBuilt<InstructionWindow>();
    links::UseSystem();
    dialogs::EndScript();
    // Drops any screen image a test set, so later tests capture the live screen.
    UseLiveScreen();
    StartedApp::TearDown();
  }

  static ControlWindow& Window() { return *ControlWindow::Instance(); }
  static MyOverlay& Overlay() { return *CM::o; }
  // Looks a menu action up by its object name, such as EditGridLock.
  static QAction& Item(const char* name) { return *Window().MenuItem(QString::fromLatin1(name)); }

  // Ctrl and the key, typed into the active control window. Windows shown
  // just before take their activation first, as they would on a desktop.
  static void PressShortcut(Qt::Key key) {
    // If the ASSERT below fails, it ends only this helper and not the calling test, and the key is
    // then not sent.
    QCoreApplication::processEvents();
    Window().activateWindow();
    ASSERT_TRUE(BecomesActive(&Window()));
    QTest::keyClick(&Window(), key, Qt::ControlModifier);
  }

  static bool Shows(const QIcon& icon, const PicturePtr& picture) {
    const QImage want = picture->Image().convertToFormat(QImage::Format_ARGB32);
    // Both images are brought to ARGB32 and compared at the picture's size, so differences in
    // pixel format don't count.
    return icon.pixmap(want.size()).toImage().convertToFormat(QImage::Format_ARGB32) == want;
  }

  // The lock as the button, the item, the overlay's clicks and its frame show it.
  void ExpectLocked(bool locked) {
    const PicturePtr lock = locked ? qvicon22lockclosed() : qvicon22lockopen();
    EXPECT_EQ(CM::GridLockStatus, locked);
    EXPECT_TRUE(Shows(Window().CWGridLockBttn->icon(), lock));
    EXPECT_TRUE(Shows(Item("EditGridLock").icon(), lock));
    EXPECT_EQ(Item("EditGridLock").text(), locked ? "Unlock grid/enable mouse" : "Lock grid/disable mouse");
    EXPECT_EQ(Overlay().IgnoreMouseClicks(), locked);
    // The mask's frame pixel at (5, 5) is white while locked and the grid handle colour while
    // unlocked.
    EXPECT_EQ(Overlay().Mask()->Pixel(5, 5), locked ? 0xFFFFFFu : CM::GridColorHandle);
  }
};

// Each press must toggle exactly once, so two presses end unlocked, as at the start.
TEST_F(MenuHandlersTest, CtrlLLocksAndUnlocksTheGridOncePerPress) {
  PressShortcut(Qt::Key_L);
  ExpectLocked(true);
  PressShortcut(Qt::Key_L);
  ExpectLocked(false);
}

// The factory grid is 324 by 200. The first Ctrl+O turns it to 200 by 324 and Portrait, the second
// back to Landscape, with the left, the top and full opacity unchanged each time.
TEST_F(MenuHandlersTest, CtrlOTurnsTheGridAndBackKeepingItsCorner) {
  const auto left = Overlay().Left();
  const auto top = Overlay().Top();
  struct Turn {
    CM::Integer width, height;
    const char* orientation;
  };
  for (const Turn& want : {Turn{200, 324, "Portrait"}, Turn{324, 200, "Landscape"}}) {
    SCOPED_TRACE(want.orientation);
    PressShortcut(Qt::Key_O);
    EXPECT_EQ(Window().CWOrientation.Text(), want.orientation);
    EXPECT_EQ(Overlay().Width(), want.width);
    EXPECT_EQ(Overlay().Height(), want.height);
    EXPECT_EQ(CM::GridWidth, want.width);
    EXPECT_EQ(CM::GridHeight, want.height);
    EXPECT_EQ(Overlay().Left(), left);
    EXPECT_EQ(Overlay().Top(), top);
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), 1.0);
  }
}

TEST_F(MenuHandlersTest, CtrlMMinimisesTheControlWindowAlone) {
  PressShortcut(Qt::Key_M);
  EXPECT_TRUE(Window().isMinimized());
  EXPECT_TRUE(Overlay().Widget()->isVisible());
  EXPECT_FALSE(Overlay().Widget()->isMinimized());
}

TEST_F(MenuHandlersTest, QuitEndsTheProgramWithCodeZeroWhateverIsOpen) {
  Item("AboutMenuItem").trigger();
  Item("HelpInstructions").trigger();
  Item("EditGridType").trigger();
  ASSERT_TRUE(AboutBox::IsVisible() && InstructionWindow::IsVisible() && CustomGridWindow::IsVisible());

  // Queued with a zero timeout, so the quit runs inside exec below rather than before the loop
  // starts.
  QTimer::singleShot(0, [] { Item("FileQuit").trigger(); });
  // Should the quit fail, the loop still ends, with a code of its own.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  // Five seconds is the limit, and 99 differs from the 0 expected below.
  guard.start(5000);
  EXPECT_EQ(QCoreApplication::exec(), 0);
  // The quit also destroys the control window.
  EXPECT_FALSE(ControlWindow::Exists());
}

TEST_F(MenuHandlersTest, EachHelpLinkOpensItsOwnAddressOnce) {
  const struct {
    const char* item;
    const char* address;
  } kLinks[] = {
      {"HelpQuickStart", weblinks::QuickStart},   {"HelpOnline", weblinks::HelpAndTutorials},
      {"HelpHomePage", weblinks::HomePage},       {"HelpFacebook", weblinks::Community},
      {"HelpTwitter", weblinks::News},            {"HelpYouTube", weblinks::Videos},
      {"HelpLearn", weblinks::GoldenRatioArticle},
  };
  QStringList addresses;
  for (const auto& link : kLinks) {
    SCOPED_TRACE(link.item);
    // Reset each turn so that Opened holds only this item's addresses, which must be exactly one.
    links::RecordInstead();
    Item(link.item).trigger();
    EXPECT_EQ(links::Opened(), QStringList{QString::fromLatin1(link.address)});
    EXPECT_FALSE(addresses.contains(link.address)) << "two items open one page";
    addresses.append(QString::fromLatin1(link.address));
  }
}

TEST_F(MenuHandlersTest, EditItemsOpenTheirDialogs) {
  const struct {
    const char* item;
    bool (*visible)();
  } kDialogs[] = {
      {"EditGridType", &CustomGridWindow::IsVisible},
      {"EditDiagonalType", &CustomDiagonalsWindow::IsVisible},
      {"EditSpiralType", &CustomSpiralWindow::IsVisible},
      {"EditBorderSize", &CustomBorderWindow::IsVisible},
      {"EditTransparency", &CustomTransparencyWindow::IsVisible},
      {"EditAspectZaziz", &CustomAspectWindow::IsVisible},
      {"EditDataWindow", &CustomDataScalingWindow::IsVisible},
      {"EditOptions", &CustomOptionsWindow::IsVisible},
      {"EditScreenScaling", &ScreenScalingWindow::IsVisible},
  };
  for (const auto& dialog : kDialogs) {
    SCOPED_TRACE(dialog.item);
    // Each dialog must be hidden before its item is triggered, so a visible dialog shows that this
    // item opened it.
    ASSERT_FALSE(dialog.visible());
    Item(dialog.item).trigger();
    EXPECT_TRUE(dialog.visible());
  }
  EXPECT_TRUE(CM::DataXYPoints);

  // The colour picker is scripted to answer 0x00FF00. The item must store it both in the global
  // and in the overlay's own GridColor.
  colorpicker::AnswerNextWith([](const QColorDialog&) { return std::optional<Color>(0x00FF00); });
  Item("EditColor").trigger();
  EXPECT_EQ(CM::GridColor, 0x00FF00u);
  EXPECT_EQ(Overlay().GridColor, 0x00FF00u);
}

TEST_F(MenuHandlersTest, OptionsOpenBesideTheControlWindowFreshAfterAClose) {
  CustomOptionsWindow::Instance()->close();
  Item("EditOptions").trigger();
  ASSERT_TRUE(CustomOptionsWindow::IsVisible());
  const QWidget& options = *CustomOptionsWindow::Instance();
  const QRect control = Window().frameGeometry();
  // Centred on the control window's frame with integer division. A frame 400 wide and an options
  // frame 300 wide put it at control.x() + 50.
  EXPECT_EQ(options.x(), control.x() + (control.width() - options.frameGeometry().width()) / 2);
}

TEST_F(MenuHandlersTest, ImageItemsSaveCopyAndPrintTheScreenUnderTheOverlay) {
  QImage screen(2000, 1500, QImage::Format_RGB32);
  screen.fill(qRgb(10, 200, 30));
  SetScreenForTesting(screen);
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("shot.png"));

  // The scripted save dialog answers with the temporary file. Pixel (0, 0) of the saved image must
  // come from the green test screen.
  dialogs::AnswerNextSaveWith(file);
  PressShortcut(Qt::Key_I);
  EXPECT_EQ(QImage(file).pixel(0, 0), qRgb(10, 200, 30));

  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  PressShortcut(Qt::Key_C);
  // The text set just before is replaced by an image the size of the captured area.
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(CM::ImageW, CM::ImageH));

  int printed = 0;
  dialogs::AnswerNextPageSetupWith([](QPrinter&) { return true; });
  // The comma operator counts the call and then returns false. Page setup returns true, so the
  // print dialog is reached.
  dialogs::AnswerNextPrintWith([&printed](QPrinter&) { return ++printed, false; });
  PressShortcut(Qt::Key_P);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(dialogs::Messages(), QStringList());
}

// Ctrl is also the Control key that re-centres the overlay during a mouse
// resize: with it held, no shortcut and no Ctrl-click moves the overlay, and
// every capture is of the overlay's place at that moment.
TEST_F(MenuHandlersTest, CtrlShortcutsAndCtrlClicksLeaveTheOverlayWhereItIs) {
  // Every 8-pixel square of this screen differs from its neighbours.
  QImage screen(1600, 1200, QImage::Format_RGB32);
  // The colour is x / 8 and y / 8, which stay below 256 here (1599 / 8 = 199). The modulo never
  // wraps, so no two 8-pixel squares share a colour.
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, qRgb(x / 8 % 256, y / 8 % 256, 90));
  SetScreenForTesting(screen);
  // The orientation button turns the grid and keeps its corner; the centre
  // recorded at start-up stays where it was.
  QTest::mouseClick(Window().CWOrientationBttn, Qt::LeftButton);
  // The click turned the grid to portrait, 200 wide.
  ASSERT_EQ(Overlay().Width(), 200);
  const auto place = [] { return QRect(Overlay().Left(), Overlay().Top(), Overlay().Width(), Overlay().Height()); };
  const QPoint corner = place().topLeft();
  const auto captured = [] { return QRect(CM::ImageX, CM::ImageY, CM::ImageW, CM::ImageH); };
  // From here on, the Control key reads as held for the rest of the test.
  keyboard::SetControlKeyForTesting(true);

  PressShortcut(Qt::Key_C);
  EXPECT_EQ(place().topLeft(), corner);
  // The clipboard must hold exactly the part of the screen under the overlay.
  EXPECT_EQ(QGuiApplication::clipboard()->image(), screen.copy(place()));
  // Even with an empty file answer, the recorded capture area must be the overlay's place.
  dialogs::AnswerNextSaveWith(QString());
  PressShortcut(Qt::Key_I);
  EXPECT_EQ(captured(), place());
  dialogs::AnswerNextPageSetupWith([](QPrinter&) { return false; });
  PressShortcut(Qt::Key_P);
  EXPECT_EQ(captured(), place());
  PressShortcut(Qt::Key_O);
  // Ctrl+O and a Ctrl-click on the orientation button each turn the grid about the same corner.
  EXPECT_EQ(place(), QRect(corner, QSize(324, 200)));
  QTest::mouseClick(Window().CWOrientationBttn, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(place(), QRect(corner, QSize(200, 324)));
}

// The menu's shortcuts belong to the control window: in a dialog's field
// Ctrl+A, C, V and X select, copy, paste and cut, and the others do nothing.
TEST_F(MenuHandlersTest, TextShortcutsKeepTheirMeaningInDialogFields) {
  // The aspect dialog's field needs focus in an active window for the key clicks below to reach
  // it.
  Item("EditAspectZaziz").trigger();
  QLineEdit* field = CustomAspectWindow::Instance()->CustomAspectBox;
  CustomAspectWindow::Instance()->activateWindow();
  ASSERT_TRUE(BecomesActive(CustomAspectWindow::Instance()));
  field->setFocus();
  const QString text = field->text();
  // The field must hold text, or copy, cut and paste could not be observed.
  ASSERT_FALSE(text.isEmpty());

  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field->text(), QString());
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->text(), text);
  // Ctrl+G typed in the field opens none of the three selection dialogs.
  QTest::keyClick(field, Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(CustomDiagonalsWindow::IsVisible());
  EXPECT_FALSE(CustomSpiralWindow::IsVisible());
  EXPECT_FALSE(CustomGridWindow::IsVisible());
}

// Both resets, each from a state that differs from the factory's everywhere
// they act; the File reset by its shortcut, which no other item shares.
TEST_F(MenuHandlersTest, ResetsRestoreTheFactoryStateAndDifferOnlyWhereDesigned) {
  // Two resets: File Reset by Ctrl+R with the About window open, and EditReset by its item without
  // it. The File one leaves the line count and both colours as they were set; the Edit one sets
  // them to 1, 0xDDDDDD and 0xFFFFFF.
  const struct {
    const char* item;
    bool byShortcut;
    bool aboutOpen;
    CM::Integer lineCount;
    Color handle, background;
  } kResets[] = {
      {"Reset", true, true, 5, 0x777777, 0xEEEEEE},
      {"EditReset", false, false, 1, 0xDDDDDD, 0xFFFFFF},
  };
  for (const auto& reset : kResets) {
    SCOPED_TRACE(reset.item);
    // The border is set to 28 through the control window's field; the lines below move further
    // values away from the factory state.
    Window().CWBorder.SetText(QStringLiteral("28"));
    CM::LineCount = 5;
    CM::GridColorHandle = 0x777777;
    CM::GridColorBG = 0xEEEEEE;
    CM::DiagCust1 = 1;
    // Locks the grid, which starts unlocked, so the reset must unlock it.
    Window()._EditGridLock_Action();
    if (reset.aboutOpen) {
      Item("AboutMenuItem").trigger();
      AboutBox::Instance()->move(333, 222);
    }
    Item("HelpInstructions").trigger();
    Item("EditGridType").trigger();
    Item("EditDataWindow").trigger();
    Item("EditOptions").trigger();
    // The grid's own corner, inside the 28-pixel border. After the reset the border is 0 and the
    // overlay's corner moves there, so the grid stays put.
    const auto gridLeft = Overlay().Left() + 28;
    const auto gridTop = Overlay().Top() + 28;
    // A marker: 7 survives only if the reset records no About window position.
    CM::PositionAWLeft = CM::PositionAWTop = 7;

    if (reset.byShortcut)
      PressShortcut(Qt::Key_R);
    else
      Item(reset.item).trigger();

    EXPECT_EQ(CM::Border, 0);
    EXPECT_EQ(Overlay().Left(), gridLeft);
    EXPECT_EQ(Overlay().Top(), gridTop);
    EXPECT_EQ(Overlay().Width(), 324);
    EXPECT_EQ(Overlay().Height(), 200);
    EXPECT_EQ(CM::Aspect, 0.0);
    EXPECT_DOUBLE_EQ(Overlay().Alpha(), 1.0);
    EXPECT_EQ(CM::DiagCust1, 0);
    EXPECT_FALSE(CM::DataXYPoints);
    ExpectLocked(false);
    EXPECT_EQ(CM::LineCount, reset.lineCount);
    EXPECT_EQ(CM::GridColorHandle, reset.handle);
    EXPECT_EQ(CM::GridColorBG, reset.background);
    // Closed: the information windows and five dialogs; hidden: two more;
    // the options dialog stays.
    EXPECT_FALSE(AboutBox::Exists());
    EXPECT_FALSE(InstructionWindow::Exists());
    EXPECT_FALSE(CustomGridWindow::Exists());
    EXPECT_FALSE(CustomAspectWindow::Exists());
    EXPECT_FALSE(CustomSpiralWindow::Exists());
    EXPECT_FALSE(CustomDiagonalsWindow::Exists());
    EXPECT_FALSE(CustomTransparencyWindow::Exists());
    EXPECT_TRUE(CustomBorderWindow::Exists() && !CustomBorderWindow::IsVisible());
    EXPECT_TRUE(CustomDataScalingWindow::Exists() && !CustomDataScalingWindow::IsVisible());
    EXPECT_TRUE(CustomOptionsWindow::IsVisible());
    // An open About window records where it stood; one that was not open is
    // not built only to be closed, so nothing is recorded.
    EXPECT_EQ(CM::PositionAWLeft, reset.aboutOpen ? 333 : 7);
    EXPECT_EQ(CM::PositionAWTop, reset.aboutOpen ? 222 : 7);
    // The control window must end up active after the reset.
    EXPECT_TRUE(BecomesActive(&Window()));
  }
}

}  // namespace
