#pragma once
// Where a window goes so that it can be reached on the screens as they are:
// how far it moves, in the desktop's pixels. Of the screens, the one that
// asks the shortest move takes it (the first of equals), so a window partly
// on a screen stays on it and one off every screen goes to the nearest; a
// window already as it should be, or a desktop without screens, gives no move.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace screenplacement {

// Brings a window's frame wholly onto a screen, unless it lies wholly on the
// screens already (across two, say); one wider or taller than the screen
// goes to the screen's left or top edge that way, wherever it was, so that
// its title bar shows from its start.
QPoint WhollyOnScreen(const QRect& frame, const std::vector<QRect>& screens);

// Brings a part of a window (the strip it is dragged by) onto a screen by at
// least `least` in each direction, or by all of the part, or of the screen,
// where that is smaller.
QPoint PartlyOnScreen(const QRect& part, QSize least, const std::vector<QRect>& screens);

}  // namespace screenplacement
