/*
 * Turns one check box's state into its flag, 1 when ticked and 0 otherwise, then redraws the
 * overlay.
 */
#include "dialogs/selection/flagbox.h"

#include "overlay/myoverlay.h"

#include <QCheckBox>

void FlagFromBox(const QCheckBox* box, ControlModule::Integer& flag) {
  flag = box->isChecked() ? 1 : 0;
  ControlModule::o->Redraw();
}
