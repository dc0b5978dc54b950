/*
 * Works out, from a WindowLook, the region a top-level window shows and the region it hides of the
 * windows below it. OwnShows works in the window's own pixels, whose origin lies inside the
 * border; Shows and Hides both start from it, and OnScreen moves either result to screen
 * coordinates. Hides narrows what shows to the clickable part, less the shadow, only for a blended
 * window with an alpha channel and known content. Place adds two border widths to the size, and
 * Inner takes them off again.
 */
#include "platform/windowsystem/serverview/windowlook.h"

namespace windowstack {

namespace {

// What shows, in the window's own pixels.
QRegion OwnShows(const WindowLook& window) {
  if (window.hidden) return {};
  const int b = window.border;
  // The whole window, border included, in its own pixels: a 104x54 rect with border 2 gives inner
  // (0,0,100,50) and outer (-2,-2,104,54).
  const QRect outer = Inner(window).adjusted(-b, -b, b, b);
  QRegion shows = window.bounding ? *window.bounding & outer : QRegion(outer);
  if (window.content && window.content->place && window.content->frame)
    shows &= window.content->place->marginsAdded(*window.content->frame);
  return shows;
}

QRegion OnScreen(const QRegion& own, const WindowLook& window) {
  // Own pixel (0,0) lies one border width inside the rect's corner.
  return own.translated(window.rect.topLeft() + QPoint(window.border, window.border));
}

}  // namespace

void Place(WindowLook& window, int x, int y, int width, int height, int border) {
  window.rect = QRect(x, y, width + 2 * border, height + 2 * border);
  window.border = border;
}

QRect Inner(const WindowLook& window) {
  const int b = window.border;
  return {0, 0, window.rect.width() - 2 * b, window.rect.height() - 2 * b};
}

QRegion Shows(const WindowLook& window) { return OnScreen(OwnShows(window), window); }

QRegion Hides(const WindowLook& window, bool blended) {
  QRegion hides = OwnShows(window);
  if (blended && window.alpha && window.content) {
    const Content& content = *window.content;
    const QRect inner = Inner(window);
    const QRect place = content.place.value_or(inner);
    const QRect own(QPoint(), place.size());
    const QRegion input = content.input ? *content.input & own : QRegion(own);
    const QRegion shown = input & own.marginsRemoved(content.shadow);
    const int b = window.border;
    // The frame outside place still hides, and inside place only the clickable part less the
    // shadow does.
    hides &= (QRegion(inner.adjusted(-b, -b, b, b)) - place) + shown.translated(place.topLeft());
  }
  return OnScreen(hides, window);
}

}  // namespace windowstack
