/*
 * Builds the grid lines dialog. Each check box writes one ControlModule flag through FlagFromBox,
 * while the buttons and arrows write the flags and the line count directly and then redraw the
 * overlay. The ticks the boxes are built with are only placeholders: opening the dialog sets every
 * box from its flag.
 */
#include "dialogs/selection/customgridwindow.h"

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/fittedlabel.h"
#include "dialogs/selection/flagbox.h"
#include "dialogs/updownarrows.h"
#include "overlay/myoverlay.h"

#include <QCheckBox>
#include <QPushButton>

namespace CM = ControlModule;

namespace {
// Upper limit of the golden ratio line count the arrows can reach.
constexpr CM::Integer kMostLines = 12;
}  // namespace

CustomGridWindow::CustomGridWindow() : SharedWindow(DialogDesign{QStringLiteral("Select Grid Lines"), 260, 170}) {
  GridCheckBoxLeft = AddCheckBox(QStringLiteral("Left"), 20, 39, 60, 20, true, [this] { GridCheckBoxLeft_Action(); });
  GridCheckBoxBottom =
      AddCheckBox(QStringLiteral("Bottom"), 49, 66, 60, 20, true, [this] { GridCheckBoxBottom_Action(); });
  GridCheckBoxRight =
      AddCheckBox(QStringLiteral("Right"), 78, 39, 60, 20, true, [this] { GridCheckBoxRight_Action(); });
  GridCheckBoxTop = AddCheckBox(QStringLiteral("Top"), 49, 12, 60, 20, true, [this] { GridCheckBoxTop_Action(); });
  GridButtonNone =
      AddPushButton(QStringLiteral("Clear all lines"), 146, 13, 94, 22, [this] { GridButtonNone_Action(); });
  GridButtonAll = AddPushButton(QStringLiteral("Show all lines"), 146, 41, 94, 22, [this] { GridButtonAll_Action(); });
  CustomGridOK = AddPushButton(QStringLiteral("OK"), 146, 69, 94, 22, [this] { CustomGridOK_Action(); });
  SetDefaultButton(CustomGridOK);
  // Both arrow callbacks are set here, before the dialog can be shown.
  LineCountArrows = new UpDownArrows(this, 22, 98, 13, 23);
  LineCountArrows->Up = [this] { LineCountArrows_Up(); };
  LineCountArrows->Down = [this] { LineCountArrows_Down(); };
  CustomGridLineCountLabel = dialogs::AddLabel(this, QStringLiteral("Add golden ratio lines out to borders"), 49, 98,
                                               184, 20);
  // Built clear, while the four side boxes start ticked.
  GridCheckBoxCenter = AddCheckBox(QStringLiteral("  Grid lines go from center to sides"), 20, 130, 220, 20, false,
                                   [this] { GridCheckBoxCenter_Action(); });
}

void CustomGridWindow::GridCheckBoxLeft_Action() { FlagFromBox(GridCheckBoxLeft, CM::GridCustomLeft); }
void CustomGridWindow::GridCheckBoxBottom_Action() { FlagFromBox(GridCheckBoxBottom, CM::GridCustomBottom); }
void CustomGridWindow::GridCheckBoxRight_Action() { FlagFromBox(GridCheckBoxRight, CM::GridCustomRight); }
void CustomGridWindow::GridCheckBoxTop_Action() { FlagFromBox(GridCheckBoxTop, CM::GridCustomTop); }
void CustomGridWindow::GridCheckBoxCenter_Action() { FlagFromBox(GridCheckBoxCenter, CM::GridCustomCenter); }

void CustomGridWindow::GridButtonNone_Action() {
  // Clears the centre flag and the line count as well as the four sides, unlike Show all lines.
  CM::GridCustomLeft = CM::GridCustomRight = CM::GridCustomTop = CM::GridCustomBottom = CM::GridCustomCenter = 0;
  for (QCheckBox* box : {GridCheckBoxLeft, GridCheckBoxRight, GridCheckBoxTop, GridCheckBoxBottom, GridCheckBoxCenter})
    box->setChecked(false);
  CM::LineCount = 0;
  CM::o->Redraw();
}

void CustomGridWindow::GridButtonAll_Action() {
  // Sets the four sides only; centre mode and the line count keep their values.
  CM::GridCustomLeft = CM::GridCustomRight = CM::GridCustomTop = CM::GridCustomBottom = 1;
  for (QCheckBox* box : {GridCheckBoxLeft, GridCheckBoxRight, GridCheckBoxTop, GridCheckBoxBottom})
    box->setChecked(true);
  CM::o->Redraw();
}

// OK only closes; every change was already applied when it was made.
void CustomGridWindow::CustomGridOK_Action() { close(); }

void CustomGridWindow::LineCountArrows_Up() {
  // Steps up by one and stops at 12; a count already above 12 is pulled back to 12.
  CM::LineCount = CM::LineCount < kMostLines ? CM::LineCount + 1 : kMostLines;
  CM::o->Redraw();
}

void CustomGridWindow::LineCountArrows_Down() {
  // Steps down by one and stops at 0; a negative count is set to 0.
  CM::LineCount = CM::LineCount > 0 ? CM::LineCount - 1 : 0;
  CM::o->Redraw();
}

void CustomGridWindow::Event_Open() {
  // A side box is ticked for any nonzero flag, while the centre box below needs exactly 1.
  GridCheckBoxLeft->setChecked(CM::GridCustomLeft != 0);
  GridCheckBoxRight->setChecked(CM::GridCustomRight != 0);
  GridCheckBoxTop->setChecked(CM::GridCustomTop != 0);
  GridCheckBoxBottom->setChecked(CM::GridCustomBottom != 0);
  // Not only the sides: a dialog built again in centre mode must not show the
  // centre box clear while the overlay draws centre lines.
  GridCheckBoxCenter->setChecked(CM::GridCustomCenter == 1);
  dialogs::TakeFocus(this);
}

// Hands focus back to the control window when the dialog closes.
void CustomGridWindow::Event_Close() { WindowLinks::FocusControlWindow(); }
