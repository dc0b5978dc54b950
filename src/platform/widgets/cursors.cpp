#include "platform/widgets/cursors.h"

#include <QCursor>
#include <QGuiApplication>

namespace cursors {
namespace {
Qt::CursorShape current = Qt::ArrowCursor;
}

void Set(Qt::CursorShape shape) {
  current = shape;
  if (shape == Qt::ArrowCursor) {
    // Dropping the override gives back the arrow and lets text fields keep
    // their own cursor.
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  else
    QGuiApplication::setOverrideCursor(QCursor(shape));
}

void SetArrow() { Set(Qt::ArrowCursor); }

Qt::CursorShape Current() { return current; }

}  // namespace cursors
