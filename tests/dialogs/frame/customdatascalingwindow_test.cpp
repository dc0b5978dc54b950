// The data-scaling dialog: its opening turns the dimension labels on and
// shows the grid in project units; a typed height, width or factor sets the
// factor, and "Reset to pixels" returns to 1.

#include "app/controlmodule.h"
#include "orchestration/bordergridareacalc.h"
#include "controlwindow/buttonsfixture.h"
#include "dialogs/frame/customborderwindow.h"
#include "dialogs/frame/customdatascalingwindow.h"
#include "support/waiting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace CM = ControlModule;

// Builds on ButtonsTest's Window(). Rebuild tests what the dialog's construction does, while Shown
// goes through the button as a user would.
class CustomDataScalingWindowTest : public ButtonsTest {
 protected:
  // A fresh dialog: the control window's opening built one and hid it.
  CustomDataScalingWindow* Rebuild() {
    // The close destroys the dialog built at start-up, so Instance() constructs a new one that
    // reads CM::DataScaling.
    CustomDataScalingWindow::Instance()->close();
    return CustomDataScalingWindow::Instance();
  }

  // Shown as a Command-click on the data button shows it.
  static CustomDataScalingWindow& Shown() {
    QTest::mouseClick(Window().CWDataWindowBttn, Qt::LeftButton, Qt::ControlModifier);
    return *CustomDataScalingWindow::Instance();
  }

  // Asks for activation, then returns what BecomesActive reports for the window.
  static bool Activate(QWidget* window) {
    window->activateWindow();
    return BecomesActive(window);
  }

  // The order is height, width, factor, to match the expected lists.
  static QStringList Texts(const CustomDataScalingWindow& d) {
    return {d.CustomDataScalingHeight->text(), d.CustomDataScalingWidth->text(), d.CustomDataScalingBox->text()};
  }
};

TEST_F(CustomDataScalingWindowTest, OpeningShowsTheDimensionsAndTheGridInProjectUnits) {
  struct Case {
    double scaling;
    const char *width, *height, *text;
  };
  // The grid is 324 x 200 times the factor: × 2 gives 648 x 400. On opening, the factor shows five
  // decimals.
  const Case cases[] = {{1.0, "324", "200", "1.00000"}, {2.0, "648", "400", "2.00000"}, {0.5, "162", "100", "0.50000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaling);
    CM::DataScaling = c.scaling;
    CM::DataXYPoints = false;
    CustomDataScalingWindow* dialog = Rebuild();
    // Building the dialog turned the dimension labels on, even though they were set off just
    // above.
    EXPECT_TRUE(CM::DataXYPoints);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->CustomDataScalingWidth->text(), c.width);
    EXPECT_EQ(dialog->CustomDataScalingHeight->text(), c.height);
    EXPECT_EQ(dialog->CustomDataScalingBox->text(), c.text);
    EXPECT_DOUBLE_EQ(CM::DataScaling, c.scaling);
  }
}

TEST_F(CustomDataScalingWindowTest, ScalingFieldSetsTheFactorFromItsLeadingNumber) {
  struct Case {
    const char* text;
    double scaling;
  };
  // Only the leading number counts: "3x" gives 3, "" gives 0, and a negative is kept.
  const Case cases[] = {{"0.5", 0.5}, {"3x", 3.0}, {"", 0.0}, {"-2", -2.0}};
  QLineEdit& box = *Rebuild()->CustomDataScalingBox;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    box.setText(QString::fromLatin1(c.text));
    EXPECT_DOUBLE_EQ(CM::DataScaling, c.scaling);
  }
}

TEST_F(CustomDataScalingWindowTest, OpeningFromTheFactoryStateRaisesTheBorderAndShowsPixels) {
  CustomDataScalingWindow& dialog = Shown();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(CM::Border, 28);
  EXPECT_TRUE(CM::DataXYPoints);
  EXPECT_EQ(Texts(dialog), (QStringList{"200", "324", "1.00000"}));
}

TEST_F(CustomDataScalingWindowTest, TypedHeightOrWidthSetsTheFactorAndResetGoesBackToPixels) {
  CustomDataScalingWindow& dialog = Shown();
  dialog.CustomDataScalingHeight->clear();
  // 400 over the grid height of 200 gives 2. A typed value shows the factor unpadded, unlike the
  // "1.00000" shown on opening.
  QTest::keyClicks(dialog.CustomDataScalingHeight, QStringLiteral("400"));
  EXPECT_EQ(Texts(dialog), (QStringList{"400", "324", "2"})) << "the width keeps its text";
  EXPECT_DOUBLE_EQ(CM::DataScaling, 2.0);

  dialog.CustomDataScalingWidth->clear();
  // 81 over the grid width of 324 gives 0.25. The height keeps "400" even though it no longer
  // matches.
  QTest::keyClicks(dialog.CustomDataScalingWidth, QStringLiteral("81"));
  EXPECT_EQ(Texts(dialog), (QStringList{"400", "81", "0.25"}));
  EXPECT_DOUBLE_EQ(CM::DataScaling, 0.25);

  QTest::mouseClick(dialog.CustomScalingReset, Qt::LeftButton);
  EXPECT_EQ(Texts(dialog), (QStringList{"200", "324", "1"}));
  EXPECT_DOUBLE_EQ(CM::DataScaling, 1.0);
}

TEST_F(CustomDataScalingWindowTest, ReturnAndEnterTakeTheFieldsOwnFactorAndEndHidden) {
  struct Case {
    QLineEdit* CustomDataScalingWindow::*field;
    Qt::Key key;
    double scaling;
    // The field's own handler hides the dialog and focuses the control
    // window; otherwise the key goes on to OK, which only hides.
    bool focusesControlWindow;
  };
  // Height and Width read 400 and 648, twice the grid; the Scaling field says 5.
  const Case cases[] = {
      {&CustomDataScalingWindow::CustomDataScalingBox, Qt::Key_Return, 5.0, true},
      {&CustomDataScalingWindow::CustomDataScalingBox, Qt::Key_Enter, 5.0, true},
      {&CustomDataScalingWindow::CustomDataScalingHeight, Qt::Key_Return, 2.0, false},
      {&CustomDataScalingWindow::CustomDataScalingHeight, Qt::Key_Enter, 2.0, true},
      {&CustomDataScalingWindow::CustomDataScalingWidth, Qt::Key_Return, 2.0, false},
      {&CustomDataScalingWindow::CustomDataScalingWidth, Qt::Key_Enter, 2.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.key == Qt::Key_Return ? "Return" : "Enter"));
    CustomDataScalingWindow& dialog = Shown();
    dialog.CustomDataScalingHeight->setText(QStringLiteral("400"));
    dialog.CustomDataScalingWidth->setText(QStringLiteral("648"));
    dialog.CustomDataScalingBox->setText(QStringLiteral("5"));
    QLineEdit* field = dialog.*c.field;
    // The control window is activated first, so any return of focus to it must come from the key
    // itself.
    ASSERT_TRUE(Activate(&Window()));
    ASSERT_TRUE(Activate(&dialog));
    QTest::keyClick(field, c.key);
    // Activation changes arrive as events and are flushed before the active window is checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow() == &Window(), c.focusesControlWindow);
    EXPECT_DOUBLE_EQ(CM::DataScaling, c.scaling);
    EXPECT_TRUE(CustomDataScalingWindow::Exists());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0xFFFFFF)) << "the field typed in lights up";
  }
}

TEST_F(CustomDataScalingWindowTest, EscapeAndCancelHideKeepingTheTextsTheCloseBoxDropsThem) {
  enum Way { kEscape, kCancel, kOk, kCloseBox };
  for (Way way : {kEscape, kCancel, kOk, kCloseBox}) {
    SCOPED_TRACE(way);
    CustomDataScalingWindow& dialog = Shown();
    // The clear makes sure the following setText changes the text, so the factor becomes 400 / 200
    // = 2 on each pass.
    dialog.CustomDataScalingHeight->clear();
    dialog.CustomDataScalingHeight->setText(QStringLiteral("400"));
    if (way == kEscape) QTest::keyClick(dialog.CustomDataScalingHeight, Qt::Key_Escape);
    if (way == kCancel) QTest::mouseClick(dialog.CustomScalingCancel, Qt::LeftButton);
    if (way == kOk) QTest::mouseClick(dialog.CustomDimensionOK, Qt::LeftButton);
    if (way == kCloseBox) dialog.close();
    EXPECT_DOUBLE_EQ(CM::DataScaling, 2.0) << "nothing is undone";
    EXPECT_EQ(CustomDataScalingWindow::IsVisible(), false);
    EXPECT_EQ(CustomDataScalingWindow::Exists(), way != kCloseBox);
    // Reopening shows either the kept field or 200 × 2 rebuilt from the factor. Both read "400".
    const QString height = Shown().CustomDataScalingHeight->text();
    EXPECT_EQ(height, "400") << "shown again as it was left, or derived afresh from the factor";
  }
}

TEST_F(CustomDataScalingWindowTest, NothingDividesIntoNotANumber) {
  CustomDataScalingWindow& dialog = Shown();
  // An empty factor makes CM::DataScaling 0.
  dialog.CustomDataScalingBox->setText(QString());
  EXPECT_EQ(CM::DataScaling, 0.0);
  CM::BorderGridAreaCalc();
  // With a zero factor, the border dialog shows a 0 x 0 grid and an empty ratio in place of a
  // division result.
  EXPECT_EQ(CustomBorderWindow::Instance()->BorderGridAreaText->text(), "Border : Grid area ratio = ");
  EXPECT_EQ(CustomBorderWindow::Instance()->BorderGridSizeText->text(), "Grid size:  0 x 0 = 0");

  // With a zero grid height, a typed height of 123 would be divided by 0. Instead the factor box
  // empties and the factor drops to 0, even though 3 was just typed.
  CM::GridHeight = 0;
  dialog.CustomDataScalingBox->setText(QStringLiteral("3"));
  dialog.CustomDataScalingHeight->setText(QStringLiteral("123"));
  EXPECT_EQ(dialog.CustomDataScalingBox->text(), "");
  EXPECT_EQ(CM::DataScaling, 0.0);
}
