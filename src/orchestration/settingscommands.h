#pragma once

namespace ControlModule {

// Saves the settings to a file the user chooses, opens one, or saves the
// default file in the program's settings folder. No menu item runs them.
void SaveSettingsSub();
void OpenSettingsSub();
void SaveDefaultSub();

}  // namespace ControlModule
