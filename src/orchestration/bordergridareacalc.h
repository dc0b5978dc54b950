#pragma once

namespace ControlModule {

// Refreshes the border dialog's size figures (and the data-scaling dialog's
// fields when that one is shown).
void BorderGridAreaCalc();
// The same, only while the border dialog shows them: a dialog that is not
// shown is brought up to date when it is.
void RefreshSizeFigures();

}  // namespace ControlModule
