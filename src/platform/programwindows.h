#pragma once
// The program's own top-level windows as they stand on the screen: where
// they are, and word whenever one shows, hides, moves or changes size.

#include <QRect>
#include <functional>
#include <vector>

class QObject;
class QWindow;

namespace programwindows {

// Whether a window is left out (the overlays leave out their own).
using Skip = std::function<bool(const QWindow&)>;

// The frames of the program's top-level windows that show on the screen,
// the window manager's decorations included, but for those skip names.
std::vector<QRect> ShownFrames(const Skip& skip);

// Calls changed, for as long as receiver lives, once one of the program's
// top-level windows that skip does not name may have shown, hidden, moved,
// changed size or state, or been covered or uncovered by the window system.
void Watch(QObject* receiver, Skip skip, std::function<void()> changed);

}  // namespace programwindows
