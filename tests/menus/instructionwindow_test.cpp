// The Instructions window: where it opens, its text and the text area that
// follows the window's width.

#include "controlwindow/controlwindow.h"
#include "menus/instructionwindow.h"
#include "support/startedapp.h"
#include "support/waiting.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace {

// Fixture over the started application. Its helper opens the window the way a user does, through
// the control window's Help item, so every test here also exercises that menu wiring.
class InstructionWindowTest : public StartedApp {
 protected:
  void TearDown() override {
    // Exists() is checked first, so teardown never calls Instance() when no window is open.
    // Closing here means the next test cannot find a window already moved or edited.
    if (InstructionWindow::Exists()) InstructionWindow::Instance()->close();
    StartedApp::TearDown();
  }

  static InstructionWindow* ChooseInstructions() {
    // The item is looked up by its object name, the same name the menu test lists under Help.
    // Triggering it runs the attached handler before Instance() is read back.
    ControlWindow::Instance()->MenuItem(QStringLiteral("HelpInstructions"))->trigger();
    return InstructionWindow::Instance();
  }
};

TEST_F(InstructionWindowTest, TheTextHoldsItsEightSectionsInOrder) {
  const QString text = ChooseInstructions()->TextArea1->toPlainText();
  // Sections are separated by one blank line, so splitting on a double newline gives one piece per
  // section, and the first line of each piece is its heading. A stray blank line inside a section
  // would add a piece and fail the list compare.
  const QStringList sections = text.split(QStringLiteral("\n\n"));
  QStringList headings;
  for (const QString& section : sections) headings.append(section.section(QLatin1Char('\n'), 0, 0));
  EXPECT_EQ(headings, QStringList({"OVERVIEW", "USING THE TOOL BAR ICONS TO SELECT FUNCTIONS",
                                   "MOVING AND RESIZING THE GRID WITH CURSOR KEYS", "MOUSE WHEEL FUNCTIONS",
                                   "CONTROL KEY FUNCTIONS", "TYPES OF GRIDS, DIAGONALS AND SPIRALS", "CONTROL WINDOW",
                                   "HELP"}));
  // Every shortcut the menu gives a function is listed with it.
  const QRegularExpression shortcut(QStringLiteral("\\(Ctrl\\+([A-Z])\\)"));
  QString letters;
  // sections[4] is the fifth piece, the CONTROL KEY FUNCTIONS section. globalMatch yields matches
  // from left to right, so the string records both which letters are listed and their order.
  for (const auto& match : shortcut.globalMatch(sections[4])) letters += match.captured(1);
  EXPECT_EQ(letters, "GXVBYTOADLIC");
}

TEST_F(InstructionWindowTest, OneWindowKeepsItsEditsUntilItClosesAndOpensAgainAt200) {
  InstructionWindow* window = ChooseInstructions();
  EXPECT_EQ(window->windowTitle(), "Quorvande Instructions");
  EXPECT_EQ(window->pos(), QPoint(200, 200));
  EXPECT_EQ(window->size(), QSize(368, 595));
  const QString stored = window->TextArea1->toPlainText();

  window->TextArea1->setFocus();
  window->TextArea1->moveCursor(QTextCursor::Start);
  QTest::keyClicks(window->TextArea1, QStringLiteral("Hello"));
  // The expected text is the typed word followed directly by the stored text. The Tab key must
  // therefore move focus rather than insert a character.
  QTest::keyClick(window->TextArea1, Qt::Key_Tab);
  EXPECT_EQ(window->TextArea1->toPlainText(), QStringLiteral("Hello") + stored) << "Tab typed into the text";
  window->move(500, 400);
  // A second choice while the window is open hands back the same object. The edit typed above
  // survives it, so the window was not rebuilt.
  EXPECT_EQ(ChooseInstructions(), window);
  EXPECT_TRUE(window->TextArea1->toPlainText().startsWith(QStringLiteral("Hello")));

  // Closing through the window's own button destroys it and gives activation back to the control
  // window. The next choice then builds a new window at 200,200 with the stored text, so both the
  // move and the edit are gone.
  window->AWCloseBttn->click();
  EXPECT_FALSE(InstructionWindow::Exists());
  EXPECT_TRUE(BecomesActive(ControlWindow::Instance()));
  InstructionWindow* again = ChooseInstructions();
  EXPECT_EQ(again->pos(), QPoint(200, 200));
  EXPECT_EQ(again->TextArea1->toPlainText(), stored);
}

TEST_F(InstructionWindowTest, TheTextAreaFollowsOnlyTheWindowsWidth) {
  InstructionWindow* window = ChooseInstructions();
  const QRect button = window->AWCloseBttn->geometry();
  // The starting width is 332, which is the window's 368 less 36. The same 36 is subtracted at
  // every size in the loop below.
  EXPECT_EQ(window->TextArea1->geometry(), QRect(16, 93, 332, 440));
  for (const QSize size : {QSize(468, 700), QSize(300, 400)}) {
    SCOPED_TRACE(size.width());
    window->resize(size);
    // Only the width tracks the window: the height stays 440 whether the window grows to 700 or
    // shrinks to 400, and the close button keeps its exact geometry.
    EXPECT_EQ(window->TextArea1->geometry(), QRect(16, 93, size.width() - 36, 440));
    EXPECT_EQ(window->AWCloseBttn->geometry(), button);
  }
  // This small minimum is what lets the 300 x 400 resize above take effect exactly as asked.
  EXPECT_EQ(window->minimumSize(), QSize(64, 64));
}

}  // namespace
