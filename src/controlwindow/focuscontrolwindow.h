#pragma once

// Hands the focus back to the control window, as every dialog does when it
// closes.
void FocusControlWindow();
