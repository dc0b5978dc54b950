// The guide selection routines: a choice of guides turned into drawing flags,
// with the selection dialogs' boxes set to match. Only a dialog that exists is
// touched (one built later ticks its boxes from the flags in its opening), so
// no routine brings up a window. Setting a box from here runs none of its
// handlers.

#include "orchestration/guideselection.h"

#include "app/controlmodule.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "overlay/myoverlay.h"

#include <QCheckBox>

namespace ControlModule {

namespace {

template <class Dialog>
void TickBoxesIfBuilt() {
  if (Dialog::Exists()) Dialog::Instance()->TickFromFlags();
}

void SetSpiralFlags(const SpiralArguments& arguments) {
  Integer* const flags[] = {&SpiralCustULCW, &SpiralCustULCCW, &SpiralCustURCW, &SpiralCustURCCW,
                            &SpiralCustLRCW, &SpiralCustLRCCW, &SpiralCustLLCW, &SpiralCustLLCCW};
  for (std::size_t k = 0; k < arguments.size(); ++k) *flags[k] = arguments[k] == 1 ? 1 : 0;
}

}  // namespace

void CustomGridCheckBoxUpdate() {
  if (CustomGridWindow::Exists()) {
    CustomGridWindow* grid = CustomGridWindow::Instance();
    grid->GridCheckBoxLeft->setChecked(GridCustomLeft == 1);
    grid->GridCheckBoxRight->setChecked(GridCustomRight == 1);
    grid->GridCheckBoxTop->setChecked(GridCustomTop == 1);
    grid->GridCheckBoxBottom->setChecked(GridCustomBottom == 1);
    grid->GridCheckBoxCenter->setChecked(GridCustomCenter == 1);
  }
  if (GridCustomCenter != 1) GridCustomCenter = 0;
}

void DiagonalsReset() {
  DiagonalState1 = DiagonalState2 = DiagonalState3 = DiagonalState4 = DiagonalState5 = 0;
  DiagonalStateX = DiagonalStateI = 0;
  for (Integer* flag : {&DiagCust1, &DiagCust2, &DiagCust3, &DiagCust4, &DiagCust5, &DiagCust1F, &DiagCust2F,
                        &DiagCust3F, &DiagCust4F, &DiagCust5F, &DiagCustX, &DiagCustXF, &DiagCustI, &DiagCustIF})
    *flag = 0;
  TickBoxesIfBuilt<CustomDiagonalsWindow>();
  o->Redraw();
}

void DiagonalsSelect() {
  DiagonalsReset();
  if (DiagonalState < 0 || DiagonalState >= std::ssize(DiagonalPresetTable)) return;
  Integer* flag = DiagonalPresetTable[static_cast<std::size_t>(DiagonalState)];
  if (!flag) return;
  *flag = 1;
  TickBoxesIfBuilt<CustomDiagonalsWindow>();
}

void SpiralSelect(const SpiralArguments& arguments) {
  SetSpiralFlags(arguments);
  TickBoxesIfBuilt<CustomSpiralWindow>();
  o->Redraw();
}

void SpiralReset() {
  SetSpiralFlags({0, 0, 0, 0, 0, 0, 0, 0});
  SpiralCustomArcs = true;
  SpiralCustomRect = false;
  SpiralCustomFocal = false;
  TickBoxesIfBuilt<CustomSpiralWindow>();
  o->Redraw();
}

}  // namespace ControlModule
