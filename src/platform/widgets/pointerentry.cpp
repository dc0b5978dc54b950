#include "platform/widgets/pointerentry.h"

#include <QCursor>
#include <QWidget>

PointerEntry::PointerEntry(const QWidget& window) : window_(window) {}

void PointerEntry::Left() {
  // The window's own area, without the window manager's frame: moving onto
  // the title bar is leaving it.
  const QRect area(window_.mapToGlobal(QPoint(0, 0)), window_.size());
  outside_ = !area.contains(QCursor::pos());
}

bool PointerEntry::Entered() {
  const bool cameIn = outside_;
  outside_ = false;
  return cameIn;
}
