/*
 * Builds the spirals dialog from a table of four corner columns plus three display switches. A
 * corner button steps that corner's state through 0 to 4 and passes the matching set of eight
 * spiral flags to WindowLinks::SpiralSelect, so states 3 and 4 switch on spirals at all four
 * corners. Each corner box writes only its own flag. The arc, rectangle and focal boxes each set
 * one bool of ControlModule and redraw. Opening ticks every box from the settings.
 */
#include "dialogs/selection/customspiralwindow.h"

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

const QString CustomSpiralWindow::kHelpText = QStringLiteral(
    "For best results, choose the spiral whose center point most closely matches the focus point of your "
    "composition. Then match other circular arcs in your composition to the golden spirals where possible. It's "
    "often helpful to select one diagonal from the top row (Clockwise) and its mirror image spiral in the column to "
    "its left or right from the bottom row (Counter-clockwise).");

namespace {

using W = CustomSpiralWindow;

// The corners UL, UR, LR, LL in the argument order: each button heads its
// corner's clockwise box over its counter-clockwise box.
const ButtonColumn<W> kCorners[] = {
    {&CM::SpiralStateUL, &CM::SpiralCustULCW, &CM::SpiralCustULCCW, &W::CustSpiralULBttn, &W::SpiralCheckBoxULCW,
     &W::SpiralCheckBoxULCCW, qvicon21spiralul, "Upper left", 140},
    {&CM::SpiralStateUR, &CM::SpiralCustURCW, &CM::SpiralCustURCCW, &W::CustSpiralURBttn, &W::SpiralCheckBoxURCW,
     &W::SpiralCheckBoxURCCW, qvicon21spiralur, "Upper right", 175},
    {&CM::SpiralStateLR, &CM::SpiralCustLRCW, &CM::SpiralCustLRCCW, &W::CustSpiralLRBttn, &W::SpiralCheckBoxLRCW,
     &W::SpiralCheckBoxLRCCW, qvicon21spirallr, "Lower right", 210},
    {&CM::SpiralStateLL, &CM::SpiralCustLLCW, &CM::SpiralCustLLCCW, &W::CustSpiralLLBttn, &W::SpiralCheckBoxLLCW,
     &W::SpiralCheckBoxLLCCW, qvicon21spiralll, "Lower left", 245},
};

// The two sets of four spirals, one of every corner; the two spirals of a
// corner lie in different sets.
constexpr CM::SpiralArguments kSpiralQuartetA = {0, 1, 1, 0, 0, 1, 1, 0};
// The complement of quartet A, so each spiral lies in exactly one of the two.
constexpr CM::SpiralArguments kSpiralQuartetB = {1, 0, 0, 1, 1, 0, 0, 1};

// Corner states run from 0 to 4 and then wrap to 0.
constexpr CM::Integer kLastCornerState = 4;

// The spirals of a corner's SpiralCornerState: 1 its clockwise spiral alone,
// 2 its counter-clockwise one, 3 the quartet holding the clockwise one, 4 the
// quartet holding the counter-clockwise one, 0 none.
CM::SpiralArguments CornerSelection(int corner, CM::Integer state) {
  // Index of the corner's clockwise spiral, with the counter-clockwise one right after it: corner
  // 2 (LR) gives 4 and 5.
  const std::size_t clockwise = 2 * static_cast<std::size_t>(corner);
  const std::size_t spiral = state == 1 || state == 3 ? clockwise : clockwise + 1;
  switch (state) {
    case 1:
    // The preset table is read one past the spiral's index, at entries 1 to 8; corner 0 in state 2
    // reads entry 2.
    case 2: return CM::SpiralPresetTable[spiral + 1];
    case 3:
    // Picks whichever quartet holds that spiral: corner 2 in state 3 looks at index 4, which is 0
    // in A, so it returns B; in state 4, index 5 is 1 in A, so it returns A.
    case 4: return kSpiralQuartetA[spiral] == 1 ? kSpiralQuartetA : kSpiralQuartetB;
    // State 0, and any state outside 1 to 4, returns a default-constructed selection.
    default: return {};
  }
}

// Unlike a corner box, this writes a bool rather than a flag and redraws here.
void SwitchFromBox(const QCheckBox* box, bool& shown) {
  shown = box->isChecked();
  CM::o->Redraw();
}

constexpr int kCaptionLeft = 18;
constexpr int kCaptionWidth = 110;
// The three captions share one left edge, width and right alignment, so their text ends flush
// against the column of boxes.
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace

CustomSpiralWindow::CustomSpiralWindow() : SharedWindow(DialogDesign{QStringLiteral("Select Spirals"), 292, 255}) {
  CustSpiralLabelCW1 = dialogs::AddLabel(this, QStringLiteral("Spiral Focal Point"), kCaptionLeft, 18, kCaptionWidth,
                                         20, kCaptionAlignment);
  // Buttons stand at 15 and boxes on rows 53 and 85, each 4 right of its button; the captions at
  // 54 and 85 label those rows.
  BuildButtonColumns(*this, kCorners, {15, 53, 85, 4}, [this](int i) { CustSpiralBttn_Action(i); });
  CustSpiralLabelCW = dialogs::AddLabel(this, QStringLiteral("Clockwise Rotation"), kCaptionLeft, 54, kCaptionWidth,
                                        20, kCaptionAlignment);
  CustSpiralLabelCCW = dialogs::AddLabel(this, QStringLiteral("Counter-Clockwise"), kCaptionLeft, 85, kCaptionWidth,
                                         20, kCaptionAlignment);
  // Arcs start ticked and rectangles and focal points clear; opening overwrites all three from the
  // settings.
  SpiralCheckBoxArcs = AddCheckBox(QStringLiteral("Show spiraling arcs"), 38, 117, 227, 20, true,
                                   [this] { SpiralCheckBoxArcs_Action(); });
  SpiralCheckBoxRect = AddCheckBox(QStringLiteral("Show spiraling rectangles"), 38, 149, 227, 20, false,
                                   [this] { SpiralCheckBoxRect_Action(); });
  SpiralCheckBoxFocal = AddCheckBox(QStringLiteral("Show center/focal points of spirals"), 38, 181, 227, 20, false,
                                    [this] { SpiralCheckBoxFocal_Action(); });
  SpiralHelpBttn = AddHelpButton(30, 213, kHelpText, [this] { SpiralHelpBttn_Action(); });
  SpiralButtonNone =
      AddPushButton(QStringLiteral("Clear all lines"), 70, 213, 94, 22, [this] { SpiralButtonNone_Action(); });
  CustomSpiralOK = AddPushButton(QStringLiteral("OK"), 178, 213, 94, 22, [this] { CustomSpiralOK_Action(); });
  SetDefaultButton(CustomSpiralOK);
}

// Eight entries: each corner's clockwise flag and box, then its counter-clockwise one, in the
// order UL, UR, LR, LL.
std::array<FlagBox, 8> CustomSpiralWindow::Spirals() const { return ColumnFlagBoxes(*this, kCorners); }

void CustomSpiralWindow::CustSpiralBttn_Action(int corner) {
  CM::Integer& state = *kCorners[corner].state;
  // A state of 4 or more wraps to 0, so a state outside the cycle starts it over.
  state = state < kLastCornerState ? state + 1 : 0;
  WindowLinks::SpiralSelect(CornerSelection(corner, state));
  CM::o->Redraw();
}

void CustomSpiralWindow::SpiralCheckBoxArcs_Action() { SwitchFromBox(SpiralCheckBoxArcs, CM::SpiralCustomArcs); }
void CustomSpiralWindow::SpiralCheckBoxRect_Action() { SwitchFromBox(SpiralCheckBoxRect, CM::SpiralCustomRect); }
void CustomSpiralWindow::SpiralCheckBoxFocal_Action() { SwitchFromBox(SpiralCheckBoxFocal, CM::SpiralCustomFocal); }

void CustomSpiralWindow::SpiralButtonNone_Action() { WindowLinks::SpiralReset(); }

void CustomSpiralWindow::CustomSpiralOK_Action() { close(); }

void CustomSpiralWindow::SpiralHelpBttn_Action() { ShowHelp(kHelpText); }

void CustomSpiralWindow::TickFromFlags() {
  for (const FlagBox& f : Spirals()) f.box->setChecked(*f.flag == 1);
  // The bools tick their boxes directly: true ticked, false clear.
  SpiralCheckBoxArcs->setChecked(CM::SpiralCustomArcs);
  SpiralCheckBoxRect->setChecked(CM::SpiralCustomRect);
  SpiralCheckBoxFocal->setChecked(CM::SpiralCustomFocal);
}

// A dialog built again shows the guides as they are drawn.
void CustomSpiralWindow::Event_Open() {
  TickFromFlags();
  dialogs::TakeFocus(this);
}

void CustomSpiralWindow::Event_Close() { WindowLinks::FocusControlWindow(); }
