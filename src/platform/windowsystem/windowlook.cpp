/*
 * Finds where on the screen a top-level window hides what lies below: its bounding shape within
 * its border box, and for blended alpha content only its input region inside the shadow margins.
 */
#include "platform/windowsystem/windowlook.h"

namespace windowstack {

QRegion Hides(const WindowLook& window, bool blended) {
  const int b = window.border;
  // The window's own pixels start inside its border.
  const QRect inner(0, 0, window.rect.width() - 2 * b, window.rect.height() - 2 * b);
  const QRect outer = inner.adjusted(-b, -b, b, b);
  QRegion hides = window.bounding ? *window.bounding & outer : QRegion(outer);
  if (blended && window.alpha && window.content) {
    const Content& content = *window.content;
    const QRect place = content.place.value_or(inner);
    const QRect own(QPoint(), place.size());
    const QRegion input = content.input ? *content.input & own : QRegion(own);
    const QRegion shown = input & own.marginsRemoved(content.shadow);
    hides &= (QRegion(outer) - place) + shown.translated(place.topLeft());
  }
  // Shapes lie relative to the inside of the border: a 100x50 rect at (10,20) with border 2 maps
  // outer back onto that rect.
  return hides.translated(window.rect.topLeft() + QPoint(b, b));
}

}  // namespace windowstack
