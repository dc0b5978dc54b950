/*
 * Builds the diagonals dialog from a table of seven columns and steps a column through a
 * four-state cycle when its button is pressed. A press writes the column's state and both figure
 * flags in ControlModule, ticks the two boxes to match and redraws the overlay; a box on its own
 * writes only its flag. Opening ticks all fourteen boxes from the flags, and the clear button
 * hands the reset to WindowLinks.
 */
#include "dialogs/selection/customdiagonalswindow.h"

#include "app/pictures.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "dialogs/selection/buttoncolumns.h"
#include "overlay/myoverlay.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace CM = ControlModule;

const QString CustomDiagonalsWindow::kHelpText = QStringLiteral(
    "For best results, choose two diagonals that most closely match the dimensions and lines of the key composition "
    "points of your image. It's often helpful to select one diagonal from the top row (Left) and one from the bottom "
    "row (Right). ");

namespace {

using W = CustomDiagonalsWindow;

// The columns 1 to 5, X and I, left to right; the top row holds a figure,
// the bottom row its twin.
const ButtonColumn<W> kColumns[] = {
    {&CM::DiagonalState1, &CM::DiagCust1, &CM::DiagCust1F, &W::CustDiagonal1Bttn, &W::DiagonalsCheckBox1,
     &W::DiagonalsCheckBox1F, qvicon21diagonal1, "", 50},
    {&CM::DiagonalState2, &CM::DiagCust2, &CM::DiagCust2F, &W::CustDiagonal2Bttn, &W::DiagonalsCheckBox2,
     &W::DiagonalsCheckBox2F, qvicon21diagonal2, "", 80},
    {&CM::DiagonalState3, &CM::DiagCust3, &CM::DiagCust3F, &W::CustDiagonal3Bttn, &W::DiagonalsCheckBox3,
     &W::DiagonalsCheckBox3F, qvicon21diagonal3, "", 110},
    {&CM::DiagonalState4, &CM::DiagCust4, &CM::DiagCust4F, &W::CustDiagonal4Bttn, &W::DiagonalsCheckBox4,
     &W::DiagonalsCheckBox4F, qvicon21diagonal4, "", 140},
    {&CM::DiagonalState5, &CM::DiagCust5, &CM::DiagCust5F, &W::CustDiagonal5Bttn, &W::DiagonalsCheckBox5,
     &W::DiagonalsCheckBox5F, qvicon21diagonal5, "", 170},
    {&CM::DiagonalStateX, &CM::DiagCustX, &CM::DiagCustXF, &W::CustDiagonalXBttn, &W::DiagonalsCheckBoxX,
     &W::DiagonalsCheckBoxXF, qvicon21diagonalX, "", 200},
    {&CM::DiagonalStateI, &CM::DiagCustI, &CM::DiagCustIF, &W::CustDiagonalIBttn, &W::DiagonalsCheckBoxI,
     &W::DiagonalsCheckBoxIF, qvicon21diagonalI, "", 230},
};

// A column's DiagonalPairState: where each press leads and which of its two
// figures that shows.
struct PairStep {
  // before is the state a press finds and after the state it leaves; top and bottom are the values
  // written to the column's two figure flags.
  CM::Integer before, after, top, bottom;
};
// From 0: top only (1), bottom only (2), both (3), then none again at 0.
constexpr PairStep kPairSteps[] = {{0, 1, 1, 0}, {1, 2, 0, 1}, {2, 3, 1, 1}, {3, 0, 0, 0}};

constexpr int kTopRow = 53;
constexpr int kBottomRow = 85;

}  // namespace

CustomDiagonalsWindow::CustomDiagonalsWindow()
    : SharedWindow(DialogDesign{QStringLiteral("Select Diagonals"), 284, 159}) {
  // Buttons stand 15 from the top and boxes on rows 53 and 85, each 6 right of its column's
  // button; the row captions share those two tops.
  BuildButtonColumns(*this, kColumns, {15, kTopRow, kBottomRow, 6}, [this](int i) { CustDiagonalBttn_Action(i); });
  Label1 = dialogs::AddLabel(this, QStringLiteral("Left"), 18, kTopRow, 20, 20);
  Label2 = dialogs::AddLabel(this, QStringLiteral("Right"), 18, kBottomRow, 29, 20);
  DiagonalsButtonNone =
      AddPushButton(QStringLiteral("Clear all lines"), 62, 121, 94, 22, [this] { DiagonalsButtonNone_Action(); });
  CustomDiagonalsOK = AddPushButton(QStringLiteral("OK"), 164, 121, 94, 22, [this] { CustomDiagonalsOK_Action(); });
  SetDefaultButton(CustomDiagonalsOK);
  PushButton1 = AddHelpButton(24, 121, kHelpText, [this] { PushButton1_Action(); });
}

// Built afresh on every call from the column table and the current box pointers.
std::array<FlagBox, 14> CustomDiagonalsWindow::Figures() const { return ColumnFlagBoxes(*this, kColumns); }

QCheckBox* CustomDiagonalsWindow::BoxOf(const CM::Integer* flag) const {
  // Compares flag addresses, not values, over all fourteen entries.
  for (const FlagBox& f : Figures())
    if (f.flag == flag) return f.box;
  return nullptr;
}

void CustomDiagonalsWindow::CustDiagonalBttn_Action(int column) {
  const ButtonColumn<W>& c = kColumns[column];
  for (const PairStep& step : kPairSteps) {
    if (*c.state != step.before) continue;
    *c.state = step.after;
    *c.upperFlag = step.top;
    *c.lowerFlag = step.bottom;
    (this->*c.upperBox)->setChecked(step.top == 1);
    (this->*c.lowerBox)->setChecked(step.bottom == 1);
    // Needed: after the write the state equals the next step's before, so without it a press from
    // 0 would run on through 1, 2 and 3 and end back at 0.
    break;
  }
  // Also for a state outside the cycle, which changes nothing.
  CM::o->Redraw();
}

void CustomDiagonalsWindow::DiagonalsButtonNone_Action() { WindowLinks::DiagonalsReset(); }

void CustomDiagonalsWindow::CustomDiagonalsOK_Action() { close(); }

void CustomDiagonalsWindow::PushButton1_Action() { ShowHelp(kHelpText); }

void CustomDiagonalsWindow::TickFromFlags() {
  // Ticked only for a flag of exactly 1; any other value leaves the box clear.
  for (const FlagBox& f : Figures()) f.box->setChecked(*f.flag == 1);
}

// A dialog built again shows the guides as they are drawn.
void CustomDiagonalsWindow::Event_Open() {
  TickFromFlags();
  dialogs::TakeFocus(this);
}

void CustomDiagonalsWindow::Event_Close() { WindowLinks::FocusControlWindow(); }
