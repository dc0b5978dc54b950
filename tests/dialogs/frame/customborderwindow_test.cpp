// The border dialog's field and the control window's border text echo each
// other: every change must be applied exactly once, whichever side it came
// from, and leave the grid where it was on the screen.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/frame/customborderwindow.h"
#include "overlay/myoverlay.h"
#include "support/startedapp.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

namespace CM = ControlModule;

class CustomBorderWindowTest : public StartedApp {
 protected:
  void SetUp() override {
    StartedApp::SetUp();
    CM::o->Move(400, 300);
  }

  QLineEdit& Box() { return *CustomBorderWindow::Instance()->CustomBorderBox; }
  HiddenText& CWBorder() { return ControlWindow::Instance()->CWBorder; }

  // How often the field raises its change from now on.
  std::shared_ptr<int> CountBoxChanges() {
    auto count = std::make_shared<int>(0);
    QObject::connect(&Box(), &QLineEdit::textChanged, [count] { ++*count; });
    return count;
  }

  // From the factory state (border 0, free aspect, 324 x 200 grid at 400, 300).
  void ExpectBorderApplied(CM::Integer border, const QString& text) {
    EXPECT_EQ(CM::Border, border);
    EXPECT_EQ(CM::GridXYOrigin, border);
    EXPECT_EQ(Box().text(), text);
    EXPECT_EQ(CWBorder().Text(), text);
    EXPECT_EQ(CM::o->Left(), 400 - border);
    EXPECT_EQ(CM::o->Top(), 300 - border);
    EXPECT_EQ(CM::o->Width(), 324 + 2 * border);
    EXPECT_EQ(CM::o->Height(), 200 + 2 * border);
    EXPECT_EQ(CM::GridWidth, 324);
    EXPECT_EQ(CM::GridHeight, 200);
  }
};

TEST_F(CustomBorderWindowTest, TypingInTheFieldAppliesEachTextOnce) {
  const auto boxChanges = CountBoxChanges();
  Box().setText(QStringLiteral("1"));
  ExpectBorderApplied(1, QStringLiteral("1"));
  Box().setText(QStringLiteral("12"));
  ExpectBorderApplied(12, QStringLiteral("12"));
  // The control window's echo wrote the same text back and raised nothing.
  EXPECT_EQ(*boxChanges, 2);
}

TEST_F(CustomBorderWindowTest, ControlWindowBorderTextReachesTheFieldAndAppliesOnce) {
  const auto boxChanges = CountBoxChanges();
  CWBorder().SetText(QStringLiteral("5"));
  ExpectBorderApplied(5, QStringLiteral("5"));
  EXPECT_EQ(*boxChanges, 1);
}

TEST_F(CustomBorderWindowTest, FieldReadsTheLeadingNumberAndKeepsTheGridOnScreen) {
  struct Case {
    const char* text;
    CM::Integer border;
  };
  // Run one after the other, so the border moves both ways.
  const Case cases[] = {{"2.9", 2}, {"-3", -3}, {"7px", 7}, {"abc", 0}, {"40", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Box().setText(QString::fromLatin1(c.text));
    EXPECT_EQ(CM::Border, c.border);
    EXPECT_EQ(CM::GridXYOrigin, c.border);
    EXPECT_EQ(CWBorder().Text(), QString::fromLatin1(c.text));
    EXPECT_EQ(CM::o->Left() + CM::GridXYOrigin, 400);
    EXPECT_EQ(CM::o->Top() + CM::GridXYOrigin, 300);
    EXPECT_EQ(CM::o->Width(), 324 + 2 * c.border);
  }
}

TEST_F(CustomBorderWindowTest, OpeningOutsideStartUpShowsTheBorderWithoutMovingAgain) {
  CWBorder().SetText(QStringLiteral("9"));
  CustomBorderWindow::Instance()->close();
  const auto left = CM::o->Left();
  const auto width = CM::o->Width();

  CustomBorderWindow* dialog = CustomBorderWindow::Instance();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->CustomBorderBox->text(), "9");
  EXPECT_NE(dialog->BorderGridSizeText->text(), "Grid size:");  // the figures were filled
  EXPECT_EQ(CM::Border, 9);
  EXPECT_EQ(CM::o->Left(), left);
  EXPECT_EQ(CM::o->Width(), width);
}

TEST_F(CustomBorderWindowTest, OpeningDuringStartUpLeavesTheDialogHiddenAndEmpty) {
  CWBorder().SetText(QStringLiteral("9"));
  CustomBorderWindow::Instance()->close();
  CM::CWIsOpening = true;

  CustomBorderWindow* dialog = CustomBorderWindow::Instance();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->CustomBorderBox->text(), "");
  EXPECT_EQ(dialog->BorderGridSizeText->text(), "Grid size:");
}
