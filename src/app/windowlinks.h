#pragma once
// How the lower layers reach the windows and routines above them at run
// time. The overlay, the dialogs, the menus' windows and the control window
// never include the headers of what sits above them; the program's top
// (orchestration/) fills these slots in when the application object is made.
// Until then a slot does nothing (but ControlHolders, which has no default),
// so a part made on its own (a benchmark's overlay, a test's dialog) runs
// without the windows above it.

#include "app/controlmodule.h"
#include "platform/widgets/hiddencontrols.h"

#include <functional>

namespace WindowLinks {

// The control window's hidden holders, written by the dialogs as the
// control window's own controls are.
struct HiddenHolders {
  HiddenValue& CWTransparency;
  HiddenText& CWAspect;
  HiddenText& CWOrientation;
  HiddenText& CWBorder;
};

// The control window. A request made after it has closed (the program is
// ending) does nothing rather than build it again.
inline std::function<void()> ShowControlWindow = [] {};
inline std::function<void()> RestoreControlWindow = [] {};  // from minimised
inline std::function<void()> FocusControlWindow = [] {};
// Builds the control window when it does not exist, as its holders live in it.
inline std::function<HiddenHolders()> ControlHolders;
inline std::function<void()> ShowAspectIcon = [] {};
inline std::function<void(int x, int y, int deltaX, int deltaY)> BorderWheel = [](int, int, int, int) {};

// The routines that drive several windows.
inline std::function<void()> BorderGridAreaCalc = [] {};
// The size figures brought up to date where the border dialog shows them.
inline std::function<void()> RefreshSizeFigures = [] {};
inline std::function<void()> AlwaysOnTop = [] {};
inline std::function<void()> CustomGridCheckBoxUpdate = [] {};
inline std::function<void()> DiagonalsReset = [] {};
inline std::function<void()> DiagonalsSelect = [] {};
inline std::function<void(const ControlModule::SpiralArguments&)> SpiralSelect = [](const auto&) {};
inline std::function<void()> SpiralReset = [] {};
inline std::function<void()> SaveSettingsSub = [] {};
inline std::function<void()> OpenSettingsSub = [] {};
inline std::function<void()> SaveDefaultSub = [] {};

}  // namespace WindowLinks
