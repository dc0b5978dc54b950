#pragma once

namespace ControlModule {

// The factory reset of every guide, the overlay and the control window's
// hidden controls; it closes the windows that show or edit them.
void ResetAllSub();

}  // namespace ControlModule
