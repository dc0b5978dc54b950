#pragma once
// What a top-level window shows of itself, and what it hides of the windows
// below it. The X server draws a window only inside its bounding shape. A
// window manager's frame around a program's window shows that window and
// the decorations _NET_FRAME_EXTENTS names around it: the invisible borders
// beyond them, by which some managers let a window be resized, show what
// lies below. A window with an alpha channel, blended by a compositing
// manager, may also be transparent inside its frame: the client-side
// decorations of GTK and others draw a shadow around the window, keep it out
// of the input region and name its width in _GTK_FRAME_EXTENTS. Such a
// window is taken to show where it takes clicks, less that shadow. A frame
// whose client the window manager marks Iconic shows nothing, mapped or
// not: mutter keeps minimised windows, and those of other workspaces,
// mapped, and hides them itself.

#include <QMargins>
#include <QRect>
#include <QRegion>
#include <optional>

namespace windowstack {

// The program's window that a top-level window holds: the top-level
// itself, or the window in the frame a window manager made for it.
struct Content {
  std::optional<QRect> place;    // in the top-level's own pixels; none: the top-level itself
  std::optional<QMargins> frame;  // the decorations shown around place; none: the whole frame shows
  std::optional<QRegion> input;  // in its own pixels; none: all of it
  QMargins shadow;
};

struct WindowLook {
  QRect rect;  // on the screen, border included
  int border = 0;
  std::optional<QRegion> bounding;  // in the window's own pixels; none: unshaped
  bool alpha = false;
  bool hidden = false;  // by the window manager: its client marked Iconic
  std::optional<Content> content;  // none while not known
};

// Where the window lies, as the X server gives it: the place of its
// border's corner, its own size and the border's width.
void Place(WindowLook& window, int x, int y, int width, int height, int border);

// The window's own pixels, inside its border.
QRect Inner(const WindowLook& window);

// What of the window shows on the screen, transparent parts and all.
QRegion Shows(const WindowLook& window);

// What the window hides of those below it, on the screen; `blended` while
// a compositing manager blends windows by their alpha channel.
QRegion Hides(const WindowLook& window, bool blended);

}  // namespace windowstack
