// The guide selection routines: a choice of guides turned into drawing flags,
// with the selection dialogs' boxes set to match. Each box is reached through
// its dialog's accessor, so a routine builds a dialog that does not exist.
// Setting a box from here runs none of its handlers.

#include "app/controlmodule.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "overlay/myoverlay.h"

#include <QCheckBox>

namespace ControlModule {

const std::array<Integer*, 11> DiagonalPresetTable = {
    nullptr,     &DiagCust1, &DiagCust1F, &DiagCust2, &DiagCust2F, &DiagCust3,
    &DiagCust3F, &DiagCust4, &DiagCust4F, &DiagCust5, &DiagCust5F,
};

const std::array<SpiralArguments, 9> SpiralPresetTable = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 1},
}};

// Checks each grid box exactly when its flag is 1; any other value shows as unchecked.
void CustomGridCheckBoxUpdate() {
  CustomGridWindow* grid = CustomGridWindow::Instance();
  grid->GridCheckBoxLeft->setChecked(GridCustomLeft == 1);
  grid->GridCheckBoxRight->setChecked(GridCustomRight == 1);
  grid->GridCheckBoxTop->setChecked(GridCustomTop == 1);
  grid->GridCheckBoxBottom->setChecked(GridCustomBottom == 1);
  grid->GridCheckBoxCenter->setChecked(GridCustomCenter == 1);
  // Only the center flag is normalised, so any value but 1 becomes 0. The four side flags keep
  // whatever value they had.
  if (GridCustomCenter != 1) GridCustomCenter = 0;
}

// Unchecks the boxes of all 14 diagonal figures, zeroes the per-figure states, then zeroes each
// figure's flag and redraws. It needs o to point at a live overlay.
void DiagonalsReset() {
  const std::array<FlagBox, 14> figures = CustomDiagonalsWindow::Instance()->Figures();
  for (const FlagBox& figure : figures) figure.box->setChecked(false);
  DiagonalState1 = DiagonalState2 = DiagonalState3 = DiagonalState4 = DiagonalState5 = 0;
  DiagonalStateX = DiagonalStateI = 0;
  for (const FlagBox& figure : figures) *figure.flag = 0;
  o->Redraw();
}

// Starts from a full reset, so at most one preset flag is on afterwards. The only redraw happens
// inside that reset, before the new flag is set.
void DiagonalsSelect() {
  DiagonalsReset();
  // A DiagonalState below 0 or above 10 leaves every diagonal cleared, as does 0 through its null
  // entry. For example, DiagonalState 3 sets DiagCust2 and checks its box.
  if (DiagonalState < 0 || DiagonalState >= std::ssize(DiagonalPresetTable)) return;
  Integer* flag = DiagonalPresetTable[static_cast<std::size_t>(DiagonalState)];
  if (!flag) return;
  *flag = 1;
  CustomDiagonalsWindow::Instance()->BoxOf(flag)->setChecked(true);
}

// Copies each argument onto the matching spiral flag and box in table order. Only the value 1
// selects, so an argument of 2 clears its spiral. The arcs, rectangle and focal styles are left as
// they are.
void SpiralSelect(const SpiralArguments& arguments) {
  const std::array<FlagBox, 8> spirals = CustomSpiralWindow::Instance()->Spirals();
  for (std::size_t k = 0; k < spirals.size(); ++k) {
    const bool selected = arguments[k] == 1;
    *spirals[k].flag = selected ? 1 : 0;
    spirals[k].box->setChecked(selected);
  }
  o->Redraw();
}

// Clears all eight spiral flags and boxes, then restores the styles to the starting values
// InitGlobals gives them: arcs on, rectangle and focal off.
void SpiralReset() {
  const std::array<FlagBox, 8> spirals = CustomSpiralWindow::Instance()->Spirals();
  for (const FlagBox& spiral : spirals) *spiral.flag = 0;
  for (const FlagBox& spiral : spirals) spiral.box->setChecked(false);
  SpiralCustomArcs = true;
  SpiralCustomRect = false;
  SpiralCustomFocal = false;
  CustomSpiralWindow* dialog = CustomSpiralWindow::Instance();
  dialog->SpiralCheckBoxArcs->setChecked(true);
  dialog->SpiralCheckBoxRect->setChecked(false);
  dialog->SpiralCheckBoxFocal->setChecked(false);
  // The redraw comes last, after both the flags and the styles hold their new values.
  o->Redraw();
}

}  // namespace ControlModule
