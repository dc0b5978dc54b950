// The frame the dialogs share: window kind, mouse entry, Escape, Return, OK
// and the close box, and the key handling of text fields.

#include "controlwindow/controlwindow.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/dialogframe.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "platform/widgets/cursors.h"
#include "support/designedwindow.h"
#include "support/startedapp.h"
#include "support/waiting.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One of the three selection dialogs, reached through its accessor.
struct SelectionDialog {
  const char* title;
  // The designed client size, checked by ExpectDesignedWindow.
  int width, height;
  // Captureless lambdas convert to these function pointers, so the table can stay a const array of
  // aggregates.
  QWidget* (*instance)();
  bool (*exists)();
  QPushButton* (*ok)();
};

// Each instance lambda casts to QWidget* so the three dialog types share one pointer type.
const SelectionDialog kSelectionDialogs[] = {
    {"Select Grid Lines", 260, 170, [] { return static_cast<QWidget*>(CustomGridWindow::Instance()); },
     &CustomGridWindow::Exists, [] { return CustomGridWindow::Instance()->CustomGridOK; }},
    {"Select Diagonals", 284, 159, [] { return static_cast<QWidget*>(CustomDiagonalsWindow::Instance()); },
     &CustomDiagonalsWindow::Exists, [] { return CustomDiagonalsWindow::Instance()->CustomDiagonalsOK; }},
    {"Select Spirals", 292, 255, [] { return static_cast<QWidget*>(CustomSpiralWindow::Instance()); },
     &CustomSpiralWindow::Exists, [] { return CustomSpiralWindow::Instance()->CustomSpiralOK; }},
};

// Asks for activation, then waits through BecomesActive; callers assert on the result so later key
// clicks reach the window.
bool Activate(QWidget* window) {
  window->activateWindow();
  return BecomesActive(window);
}

// A frame of our own, with the parts a dialog adds.
class TestFrame : public DialogFrame {
 public:
  // OK and Cancel count their presses, and become the default and cancel buttons so the frame's
  // key handling has targets.
  explicit TestFrame(const DialogDesign& design) : DialogFrame(design) {
    ok = AddPushButton(QStringLiteral("OK"), 10, 10, 94, 22, [this] { ++okPresses; });
    cancel = AddPushButton(QStringLiteral("Cancel"), 110, 10, 94, 22, [this] { ++cancelPresses; });
    SetDefaultButton(ok);
    SetCancelButton(cancel);
  }
  QPushButton* ok;
  QPushButton* cancel;
  int okPresses = 0;
  int cancelPresses = 0;
};

}  // namespace

using DialogFrameTest = StartedApp;

TEST_F(DialogFrameTest, SelectionDialogsAreFixedDocumentWindowsWithOnlyACloseBox) {
  for (const SelectionDialog& d : kSelectionDialogs) {
    SCOPED_TRACE(d.title);
    ExpectDesignedWindow(d.instance(), d.title, d.width, d.height, true, false);
    EXPECT_TRUE(d.ok()->isDefault());
  }
}

TEST_F(DialogFrameTest, OkEscapeReturnAndTheCloseBoxEndTheDialogAndFocusTheControlWindow) {
  enum Way { kOk, kEscape, kReturn, kCloseBox };
  for (const SelectionDialog& d : kSelectionDialogs) {
    // Each dialog is ended each of the four ways; it must be gone afterwards, not only hidden, and
    // the control window must become active.
    for (Way way : {kOk, kEscape, kReturn, kCloseBox}) {
      // The way prints as its number.
      SCOPED_TRACE(testing::Message() << d.title << ", way " << way);
      QWidget* dialog = d.instance();
      dialog->show();
      ASSERT_TRUE(Activate(dialog));
      if (way == kOk) QTest::mouseClick(d.ok(), Qt::LeftButton);
      if (way == kEscape) QTest::keyClick(dialog, Qt::Key_Escape);
      if (way == kReturn) QTest::keyClick(dialog, Qt::Key_Return);
      // Closing from code, as the close box does.
      if (way == kCloseBox) dialog->close();
      EXPECT_FALSE(d.exists());
      EXPECT_TRUE(BecomesActive(ControlWindow::Instance()));
    }
  }
}

TEST_F(DialogFrameTest, MouseEnteringGivesTheArrowAndTheFocusWithoutAClick) {
  for (const SelectionDialog& d : kSelectionDialogs) {
    SCOPED_TRACE(d.title);
    QWidget* dialog = d.instance();
    dialog->show();
    ASSERT_TRUE(Activate(dialog));
    // Activating the control window leaves the dialog inactive, so its becoming active afterwards
    // is the entry's doing.
    ASSERT_TRUE(Activate(ControlWindow::Instance()));
    // A cursor other than the arrow, so the change is visible.
    cursors::Set(Qt::SizeAllCursor);
    // Local, scene and global positions all at (5, 5), sent directly instead of moving the mouse.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(dialog, &enter);
    EXPECT_EQ(cursors::Current(), Qt::ArrowCursor);
    EXPECT_TRUE(BecomesActive(dialog));
  }
}

TEST_F(DialogFrameTest, KeysGoOnToTheDefaultAndCancelButtons) {
  // Its three flags are the reverse of those of the frame without handlers below.
  TestFrame frame({QStringLiteral("Test"), 300, 100, true, false, true});
  frame.show();
  QTest::keyClick(&frame, Qt::Key_Return);
  QTest::keyClick(&frame, Qt::Key_Enter);
  // Return and Enter both press the default button.
  EXPECT_EQ(frame.okPresses, 2);
  // Escape closes a dialog with the frame's key handler; its cancel button is not pressed.
  QTest::keyClick(&frame, Qt::Key_Escape);
  EXPECT_FALSE(frame.isVisible());
  EXPECT_EQ(frame.cancelPresses, 0);
  // Any other key presses nothing.
  QTest::keyClick(&frame, Qt::Key_A);
  EXPECT_EQ(frame.okPresses, 2);
}

TEST_F(DialogFrameTest, AFrameWithoutHandlersOnlyPressesItsButtons) {
  TestFrame frame({QStringLiteral("Test"), 300, 100, false, true, false});
  // Without handlers the frame has no close box but keeps the minimize box.
  EXPECT_FALSE(frame.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(frame.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  frame.show();
  QTest::keyClick(&frame, Qt::Key_Escape);
  EXPECT_TRUE(frame.isVisible());
  // Without the handler Escape goes to the cancel button, once, and the frame stays open.
  EXPECT_EQ(frame.cancelPresses, 1);
  ASSERT_TRUE(Activate(ControlWindow::Instance()));
  cursors::Set(Qt::SizeAllCursor);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&frame, &enter);
  EXPECT_EQ(cursors::Current(), Qt::SizeAllCursor);
  // Restores the arrow so later tests do not start with the size cursor.
  cursors::SetArrow();
}

TEST_F(DialogFrameTest, FieldKeyHandlersRunBeforeTheKeyEditsAndHighlightTheTypedField) {
  TestFrame frame({QStringLiteral("Test"), 300, 100});
  QLineEdit* typed = dialogs::AddField(&frame, 10, 40, 80, 22);
  QLineEdit* other = dialogs::AddField(&frame, 100, 40, 80, 22);
  std::vector<std::pair<int, QString>> seen;
  // The handler records each code with the field's text at that moment; an empty text for 'x'
  // proves it runs before the key edits the field.
  dialogs::OnFieldKeyDown(typed, [&](int code) {
    seen.emplace_back(code, typed->text());
    dialogs::HighlightFields({typed}, {other});
  });
  frame.show();
  typed->setFocus();
  QTest::keyClick(typed, Qt::Key_X);
  QTest::keyClick(typed, Qt::Key_Up);
  QTest::keyClick(typed, Qt::Key_Down);
  QTest::keyClick(typed, Qt::Key_Return);
  QTest::keyClick(typed, Qt::Key_Enter);
  QTest::keyClick(typed, Qt::Key_Escape);
  // Up, Down, Return, Enter and Escape arrive as 30, 31, 13, 3 and 27; a letter as its character.
  const std::vector<std::pair<int, QString>> expected = {{'x', ""}, {30, "x"}, {31, "x"}, {13, "x"}, {3, "x"}, {27, "x"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(typed->text(), "x") << "the key kept its ordinary effect";
  // Keys seen by the field handler still reach the frame, so the default button is pressed twice.
  EXPECT_EQ(frame.okPresses, 2) << "Return and Enter went on to the default button";
  // The first list given to HighlightFields and the second get different base colours.
  EXPECT_EQ(typed->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(other->palette().color(QPalette::Base), QColor(0xCC, 0xCC, 0xCC));
}
