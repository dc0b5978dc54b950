#pragma once
// The system cursors the program makes current.

#include <Qt>

namespace cursors {

// Makes the arrow the application's current cursor.
void SetArrow();
// Makes the given cursor shape the application's current cursor.
void Set(Qt::CursorShape shape);
// The shape made current last (the arrow before any call).
Qt::CursorShape Current();

}  // namespace cursors
