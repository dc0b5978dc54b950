// The fixed texts of the windows, word for word as designed: labels,
// captions, tooltips as the user reads them, the About lines, and the help
// texts that the "?" buttons show in information boxes.

#include "controlwindow/colorswatch.h"
#include "controlwindow/controlwindow.h"
#include "dialogs/fittedlabel.h"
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
#include "menus/upgradewindow.h"
#include "support/startedapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

namespace {

// The help texts are shared by both tests: the table compares them with tooltips and the help test
// with the boxes the buttons open. Comparison is exact, so spacing, including any trailing space,
// counts.
const QString kDiagonalsHelp = QStringLiteral(
    "For best results, choose two diagonals that most closely match the dimensions and lines of the key "
    "composition points of your image. It's often helpful to select one diagonal from the top row (Left) and one "
    "from the bottom row (Right). ");
const QString kSpiralsHelp = QStringLiteral(
    "For best results, choose the spiral whose center point most closely matches the focus point of your "
    "composition. Then match other circular arcs in your composition to the golden spirals where possible. It's "
    "often helpful to select one diagonal from the top row (Clockwise) and its mirror image spiral in the column "
    "to its left or right from the bottom row (Counter-clockwise).");
const QString kBorderHelp = QStringLiteral(
    "The Border area outside the grid is included when the image is saved to disk or copied to the clipboard. "
    "Attractive framing and matting dimensions are achieved when the Border : Grid area ratio displayed above is "
    "closest to 1.618, the golden ratio.");
const QString kScalingHelp = QStringLiteral(
    "This adjusts the XY dimensions shown on the grid to match those of your project.  Enter the Height OR Width "
    "of your project and the grid dimensions will adjust to those on your project.  Alternatively, enter a number "
    "into the Scaling box and the XY dimensions of the grid will display the screen pixel dimensions multiplied "
    "by the Scaling factor.");
// The box text for the screen dialog; its tooltip differs in naming only save or copy, and each is
// expected where it appears.
const QString kScreenHelp = QStringLiteral(
    "This adjusts the Screen Scaling factor used when doing a screen save, copy or print. The Screen Width per "
    "Computer's Settings is what Quorvande detects as your screen width in pixels based on your custom display "
    "settings for resolution and/or scaling. Enter the Actual Monitor Screen Width for this monitor as per the "
    "monitor's original specifications. The Screen Scaling Factor will then allow Quorvande to properly determine "
    "what area of the monitor's screen to use for screen save, copy or print.");
// Expected only as the screen dialog's tooltip.
const QString kScreenHelpTooltip = QStringLiteral(
    "This adjusts the Screen Scaling factor used when doing a screen save or copy. The Screen Width per "
    "Computer's Settings is what Quorvande detects as your screen width in pixels based on your custom display "
    "settings for resolution and/or scaling. Enter the Actual Monitor Screen Width for this monitor as per the "
    "monitor's original specifications. The Screen Scaling Factor will then allow Quorvande to properly determine "
    "what area of the monitor's screen to use for screen save or copy.");

// A tooltip as the user reads it: one in rich text reads as its plain text,
// without the line breaks around the block that holds it.
QString ShownToolTip(const QWidget* widget) {
  // A tooltip that Qt would not take for rich text is returned as it is.
  const QString tip = widget->toolTip();
  if (!Qt::mightBeRichText(tip)) return tip;
  // Only newlines at the two ends are removed; breaks inside the tip are kept and compared.
  QString text = QTextDocumentFragment::fromHtml(tip).toPlainText();
  while (text.startsWith(u'\n')) text.remove(0, 1);
  while (text.endsWith(u'\n')) text.chop(1);
  return text;
}

// What the watcher saw of the first message box.
struct ShownBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  // Tells a box not seen apart from one seen with an empty text or no icon.
  bool shown = false;
};

// Clicks the button and dismisses the message box it opens, as the user does.
ShownBox ClickAndDismissTheBox(QPushButton* button) {
  // The button's window is shown first so the click lands on a visible button.
  button->window()->show();
  ShownBox seen;
  // A modal box runs its own event loop, so the click does not return while the box is up; a timer
  // firing inside that loop is how the box is found and dismissed.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&seen] {
    // The cast yields null for any modal widget that is not a message box, and such ticks are
    // ignored.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Ticks before the box appears do nothing, and once a box is recorded later ticks do nothing
    // either.
    if (!box || seen.shown) return;
    // Icon and text are copied while the box is still open.
    seen = {box->icon(), box->text(), true};
    // Pressing Ok ends the box's loop, which lets the click return.
    box->button(QMessageBox::Ok)->click();
  });
  watch.start(10);
  QTest::mouseClick(button, Qt::LeftButton);
  // If no box opened, seen comes back with shown false; the timer stops when it goes out of scope.
  return seen;
}

// The texts test creates the About and offers windows through Instance; TearDown closes any that
// exist before the base teardown runs.
class FixedTextsTest : public StartedApp {
 protected:
  void TearDown() override {
    if (AboutBox::Exists()) AboutBox::Instance()->close();
    if (UpgradeWindow::Exists()) UpgradeWindow::Instance()->close();
    StartedApp::TearDown();
  }
};

}  // namespace

// One table holds every text with where it is and what it must read; the loop checks them all, so
// one mismatch does not hide the others.
TEST_F(FixedTextsTest, EveryFixedTextReadsAsDesigned) {
  ControlWindow* cw = ControlWindow::Instance();
  CustomGridWindow* grid = CustomGridWindow::Instance();
  CustomDiagonalsWindow* diagonals = CustomDiagonalsWindow::Instance();
  CustomSpiralWindow* spirals = CustomSpiralWindow::Instance();
  CustomAspectWindow* aspect = CustomAspectWindow::Instance();
  CustomBorderWindow* border = CustomBorderWindow::Instance();
  CustomDataScalingWindow* scaling = CustomDataScalingWindow::Instance();
  CustomTransparencyWindow* transparency = CustomTransparencyWindow::Instance();
  CustomOptionsWindow* options = CustomOptionsWindow::Instance();
  ScreenScalingWindow* screen = ScreenScalingWindow::Instance();
  // Created here only to read their texts; the fixture's TearDown closes them.
  AboutBox* about = AboutBox::Instance();
  UpgradeWindow* offers = UpgradeWindow::Instance();

  // where names the text in a failure; shown is read once, when the table is built.
  struct FixedText {
    const char* where;
    QString shown, designed;
  };
  // Tooltips go through ShownToolTip so rich and plain tips compare as the user reads them;
  // labels, buttons and titles are compared by their text.
  const FixedText texts[] = {
      {"control window title", cw->windowTitle(), "Quorvande Devuva Varid"},
      {"grid button tooltip", ShownToolTip(cw->CWTypeBttn), "Grids"},
      {"diagonals button tooltip", ShownToolTip(cw->CWDiagonalsBttn), "Diagonals"},
      {"spirals button tooltip", ShownToolTip(cw->CWSpiralsBttn), "Spirals"},
      {"border button tooltip", ShownToolTip(cw->CWBorderBttn), "Border size"},
      {"colour button tooltip", ShownToolTip(cw->CWColorBttn), "Color"},
      {"transparency button tooltip", ShownToolTip(cw->CWTransparencyBttn), "Transparency"},
      {"orientation button tooltip", ShownToolTip(cw->CWOrientationBttn), "Orientation"},
      {"aspect button tooltip", ShownToolTip(cw->CWAspectBttn), "Aspect Varid"},
      {"data button tooltip", ShownToolTip(cw->CWDataWindowBttn), "Show dimensions"},
      {"lock button tooltip", ShownToolTip(cw->CWGridLockBttn), "Lock grid in place"},
      {"save button tooltip", ShownToolTip(cw->CWSnapshotBttn), "Save image"},
      {"copy button tooltip", ShownToolTip(cw->CWCopyBttn), "Copy image"},
      {"colour swatch tooltip", ShownToolTip(cw->CWColor), "Color of the grid lines"},

      {"grid: top", grid->GridCheckBoxTop->text(), "Top"},
      {"grid: left", grid->GridCheckBoxLeft->text(), "Left"},
      {"grid: right", grid->GridCheckBoxRight->text(), "Right"},
      {"grid: bottom", grid->GridCheckBoxBottom->text(), "Bottom"},
      {"grid: clear", grid->GridButtonNone->text(), "Clear all lines"},
      {"grid: all", grid->GridButtonAll->text(), "Show all lines"},
      {"grid: OK", grid->CustomGridOK->text(), "OK"},
      {"grid: line count", grid->CustomGridLineCountLabel->text(), "Add golden ratio lines out to borders"},
      {"grid: centre", grid->GridCheckBoxCenter->text(), "  Grid lines go from center to sides"},

      {"diagonals: top row", diagonals->Label1->text(), "Left"},
      {"diagonals: bottom row", diagonals->Label2->text(), "Right"},
      {"diagonals: clear", diagonals->DiagonalsButtonNone->text(), "Clear all lines"},
      {"diagonals: OK", diagonals->CustomDiagonalsOK->text(), "OK"},
      {"diagonals: help tooltip", ShownToolTip(diagonals->PushButton1), kDiagonalsHelp},

      {"spirals: corner row", spirals->CustSpiralLabelCW1->text(), "Spiral Focal Point"},
      {"spirals: clockwise row", spirals->CustSpiralLabelCW->text(), "Clockwise Rotation"},
      {"spirals: counter-clockwise row", spirals->CustSpiralLabelCCW->text(), "Counter-Clockwise"},
      {"spirals: upper left", ShownToolTip(spirals->CustSpiralULBttn), "Upper left"},
      {"spirals: upper right", ShownToolTip(spirals->CustSpiralURBttn), "Upper right"},
      {"spirals: lower right", ShownToolTip(spirals->CustSpiralLRBttn), "Lower right"},
      {"spirals: lower left", ShownToolTip(spirals->CustSpiralLLBttn), "Lower left"},
      {"spirals: arcs", spirals->SpiralCheckBoxArcs->text(), "Show spiraling arcs"},
      {"spirals: rectangles", spirals->SpiralCheckBoxRect->text(), "Show spiraling rectangles"},
      {"spirals: focal points", spirals->SpiralCheckBoxFocal->text(), "Show center/focal points of spirals"},
      {"spirals: clear", spirals->SpiralButtonNone->text(), "Clear all lines"},
      {"spirals: OK", spirals->CustomSpiralOK->text(), "OK"},
      {"spirals: help tooltip", ShownToolTip(spirals->SpiralHelpBttn), kSpiralsHelp},

      {"aspect: prompt", aspect->CustomAspectWindowText->text(), "Enter Height and Width OR Aspect (H:W) Varid"},
      {"aspect: width", aspect->CustomAspectLabelW->text(), "Width"},
      {"aspect: height", aspect->CustomAspectLabelH->text(), "Height"},
      {"aspect: aspect", aspect->CustomAspectLabelAspect->text(), "Aspect"},
      {"aspect: flip", aspect->CustomAspectFlipButton->text(), "Flip Height/Width"},
      {"aspect: cancel", aspect->CustomCloseButton->text(), "Cancel"},
      {"aspect: OK", aspect->CustomAspectOK->text(), "OK"},

      {"border: prompt", border->CustomBorderWindowText->text(), "Enter border width:"},
      {"border: cancel", border->CustomCloseButton->text(), "Cancel"},
      {"border: OK", border->CustomBorderOK->text(), "OK"},
      {"border: help tooltip", ShownToolTip(border->CustomBorderHelpBttn), kBorderHelp},

      {"scaling: prompt", scaling->CustomScalingWindowText->text(),
       "Enter Height, Width or Scaling Varid to customize dimensions"},
      {"scaling: height", scaling->CustomScalingLabelH->text(), "Height"},
      {"scaling: width", scaling->CustomScalingLabelW->text(), "Width"},
      {"scaling: scaling", scaling->CustomScalingLabelScale->text(), "Scaling"},
      {"scaling: reset", scaling->CustomScalingReset->text(), "Reset to pixels"},
      {"scaling: cancel", scaling->CustomScalingCancel->text(), "Cancel"},
      {"scaling: OK", scaling->CustomDimensionOK->text(), "OK"},
      {"scaling: help tooltip", ShownToolTip(scaling->CustomScalingHelp), kScalingHelp},

      {"transparency: prompt", transparency->Label1->text(), "Select Transparency Level"},
      {"transparency: slider tooltip", ShownToolTip(transparency->CustomTransparencySlider),
       "Transparency of the grid lines and border"},
      {"transparency: cancel", transparency->CustomTransparencyCancelBttn->text(), "Cancel"},
      {"transparency: OK", transparency->CustomTransparencyOK->text(), "OK"},

      {"options: always on top", options->AOTButton->text(), "Activate Control Window Always on Top"},
      {"options: grab to move", options->GridColorBGBttn->text(), "Activate \"Grab to Move\" over entire grid"},
      {"options: handles", options->Label1->text(), "Transparency of Handles"},
      {"options: handles tooltip", ShownToolTip(options->Label1),
       "Adjust the transparency of the handles bordering the grid used for moving and resizing"},
      {"options: OK", options->CustomOptionOKBtton->text(), "OK"},

      {"screen: reported width", screen->ScreenWidthText->text(), "Screen Width per Computer's Settings"},
      {"screen: monitor width", screen->MonitorWidthText->text(), "Enter Actual Monitor Screen Width"},
      {"screen: factor", screen->ScreenScalingFactorText->text(), "Screen Scaling Factor"},
      {"screen: cancel", screen->ScreenScalingCancel->text(), "Cancel"},
      {"screen: OK", screen->ScreenScalingOK->text(), "OK"},
      {"screen: help tooltip", ShownToolTip(screen->ScreenScalingHelp), kScreenHelpTooltip},

      {"About title", about->windowTitle(), "About Quorvande"},
      {"About name", about->Version->text(), "Quorvande Devuva Varid"},
      {"About subtitle", about->SerialNumberText->text(), "Design and Analysis Software"},
      {"About build date", about->QVBuildCode->text(), "2022.07.04"},
      {"About close", about->AWCloseBttn->text(), "Close"},
      {"About download", about->AWDownloadBttn->text(), "Download"},
      {"About email", about->AWEmailBttn->text(), "Email"},

      {"offers title", offers->windowTitle(), "Quorvande Devuva Varid"},
      {"offers heading", offers->Label1->text(), "Quorvande Devuva Varid Special Offers"},
      {"offers invitation", offers->Label2->text(),
       "If you enjoyed using Quorvande Devuva Varid, you may really like the following:"},
      {"offers upgrade", offers->BevelButton1->text(), "Upgrade"},
      {"offers shop", offers->BevelButton2->text(), "Shop"},
  };
  // Converted to std::string so a failure prints both texts readably; every entry is checked, with
  // where naming it.
  for (const FixedText& t : texts) EXPECT_EQ(t.shown.toStdString(), t.designed.toStdString()) << t.where;
}

TEST_F(FixedTextsTest, HelpButtonsShowTheirTextInAnInformationBox) {
  // A help button with the text its box must show.
  struct Help {
    const char* dialog;
    QPushButton* button;
    QString text;
  };
  // The five dialogs with help; the screen dialog's box uses kScreenHelp, not its tooltip text.
  const Help helps[] = {
      {"diagonals", CustomDiagonalsWindow::Instance()->PushButton1, kDiagonalsHelp},
      {"spirals", CustomSpiralWindow::Instance()->SpiralHelpBttn, kSpiralsHelp},
      {"border", CustomBorderWindow::Instance()->CustomBorderHelpBttn, kBorderHelp},
      {"scaling", CustomDataScalingWindow::Instance()->CustomScalingHelp, kScalingHelp},
      {"screen", ScreenScalingWindow::Instance()->ScreenScalingHelp, kScreenHelp},
  };
  // Each dialog is traced by name; its box is opened and dismissed before the next button is
  // clicked.
  for (const Help& h : helps) {
    SCOPED_TRACE(h.dialog);
    // Each help button reads "?" and is 29 by 22.
    EXPECT_EQ(h.button->text(), "?");
    EXPECT_EQ(h.button->size(), QSize(29, 22));
    const ShownBox box = ClickAndDismissTheBox(h.button);
    // Without a box the text and icon mean nothing; ASSERT stops the whole test here.
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.icon, QMessageBox::Information);
    // The box shows the full help; for the screen dialog that includes print, which its tooltip
    // lacks.
    EXPECT_EQ(box.text, h.text);
  }
  // Three push buttons in all, so a "?" button added beside the dialog's others would raise the
  // count.
  EXPECT_EQ(CustomGridWindow::Instance()->findChildren<QPushButton*>().size(), 3) << "the grid dialog has no help";
}
