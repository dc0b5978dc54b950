/*
 * Maps Qt modifier flags to the program's key names and turns key events into the character codes
 * that handlers compare. The Control key is read from the live keyboard state, not from an event,
 * unless a test has set it. On macOS that key is Qt's Meta flag, and elsewhere it is Ctrl.
 */
#include "platform/widgets/keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <optional>

namespace keyboard {
namespace {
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

int CharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Enter: return 3;
    case Qt::Key_Return: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 28;
    case Qt::Key_Right: return 29;
    case Qt::Key_Up: return 30;
    case Qt::Key_Down: return 31;
    // A key that types 'a' gives 97; one that types nothing, such as a bare Shift, gives 0.
    default: return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
  }
}

bool ControlKeyDown() {
  if (controlOverride) return *controlOverride;
  return QGuiApplication::queryKeyboardModifiers().testFlag(kControl);
}

void SetControlKeyForTesting(bool down) { controlOverride = down; }
void UseLiveKeyboard() { controlOverride.reset(); }

}  // namespace keyboard
