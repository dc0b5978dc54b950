#pragma once

namespace ControlModule {

// Keeps the control window above all other windows while OnTop holds, or
// returns it among them, with the options dialog's caption to match.
void AlwaysOnTop();

}  // namespace ControlModule
