#pragma once
// The modifier keys as the program names them. Command is Ctrl on Linux and
// Windows and the command key on macOS; Option is Alt. Handlers take the
// modifiers of the event that caused them.

#include <Qt>

namespace keyboard {

bool CommandKey(Qt::KeyboardModifiers modifiers);
bool OptionKey(Qt::KeyboardModifiers modifiers);
bool ShiftKey(Qt::KeyboardModifiers modifiers);

// The Control key, read from the live keyboard: Ctrl on Linux (window
// managers keep Super-drags for themselves), the control key on macOS.
bool ControlKeyDown();

// Tests stand in for the live keyboard until UseLiveKeyboard.
void SetControlKeyForTesting(bool down);
void UseLiveKeyboard();

}  // namespace keyboard
