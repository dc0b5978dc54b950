/*
 * Tests the modifiers an event carries for command, option and shift, and reads the live keyboard
 * for control. On macOS Qt reports the control key as Meta, so kControl differs by platform.
 */
#include "platform/keyboard.h"

#include <QGuiApplication>
#include <optional>

namespace keyboard {
namespace {
// While set, its value answers ControlKeyDown in place of the keyboard; it stays set until
// UseLiveKeyboard empties it.
std::optional<bool> controlOverride;

constexpr Qt::KeyboardModifier kCommand = Qt::ControlModifier;  // Qt maps the macOS command key here
#ifdef Q_OS_MACOS
constexpr Qt::KeyboardModifier kControl = Qt::MetaModifier;
#else
constexpr Qt::KeyboardModifier kControl = Qt::ControlModifier;
#endif
}  // namespace

bool CommandKey(Qt::KeyboardModifiers modifiers) { return modifiers.testFlag(kCommand); }
bool OptionKey(Qt::KeyboardModifiers modifiers) { return modifiers.testFlag(Qt::AltModifier); }
bool ShiftKey(Qt::KeyboardModifiers modifiers) { return modifiers.testFlag(Qt::ShiftModifier); }

bool ControlKeyDown() {
  if (controlOverride) return *controlOverride;
  return QGuiApplication::queryKeyboardModifiers().testFlag(kControl);
}

void SetControlKeyForTesting(bool down) { controlOverride = down; }
void UseLiveKeyboard() { controlOverride.reset(); }

}  // namespace keyboard
