#pragma once
// The modifier keys as the program names them. Command is Ctrl on Linux and
// Windows and the command key on macOS; Option is Alt. Handlers take the
// modifiers of the event that caused them.

#include <Qt>

class QKeyEvent;

namespace keyboard {

bool CommandKey(Qt::KeyboardModifiers modifiers);
bool OptionKey(Qt::KeyboardModifiers modifiers);
bool ShiftKey(Qt::KeyboardModifiers modifiers);

// The key as the character code that key handlers test: 3 Enter, 13 Return,
// 27 Escape, 28 to 31 the left, right, up and down arrows; any other key the
// first character it types, 0 when it types none.
int CharacterCode(const QKeyEvent& event);
inline constexpr int kEnter = 3;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kUp = 30;
inline constexpr int kDown = 31;

// The Control key, read from the live keyboard: Ctrl on Linux (window
// managers keep Super-drags for themselves), the control key on macOS.
bool ControlKeyDown();

// Tests stand in for the live keyboard until UseLiveKeyboard.
void SetControlKeyForTesting(bool down);
void UseLiveKeyboard();

}  // namespace keyboard
