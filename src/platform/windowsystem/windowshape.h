#pragma once
// Where a top-level window shows (its bounding shape) and where it takes
// clicks (its input region), set on the window system directly. Qt's
// QWidget::setMask sets only the bounding shape, clips every paint by it, and
// Qt's xcb window fixes the input region to the window's rectangle whenever
// it stops being transparent for input; setting both here keeps each exactly
// as asked. Available on X11 with the Shape extension; elsewhere a caller
// falls back on QWidget::setMask.

#include <QRect>
#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace windowshape {

// Whether the shapes below can be set: an X11 display with the Shape extension.
bool Available();
// Whether a compositing manager runs on the screen: windows are then blended
// by their alpha channel and a transparent pixel shows what lies below.
bool CompositingManagerRunning();
// Calls changed whenever a compositing manager starts or stops, for as long
// as receiver lives.
void WatchCompositing(QObject* receiver, std::function<void()> changed);

// Rectangles in the window's own pixels (device-independent), in bands top
// to bottom with the rectangles of a band left to right, all of a band's
// rectangles equally high, none overlapping: the order QRegion::setRects
// takes. They are scaled to the display's pixels here. None is an empty
// region: the window takes no click, or shows nothing. An input region goes
// to the X server at once; a bounding shape when Qt next sends what it
// painted, so that a compositing manager learns of both together.
void SetInputRegion(QWidget& window, const std::vector<QRect>& rects);
// Adds gained to the input region and takes lost out of it: a few
// rectangles where a whole screen's shape is tens of thousands.
void ChangeInputRegion(QWidget& window, const std::vector<QRect>& gained, const std::vector<QRect>& lost);
void SetBoundingShape(QWidget& window, const std::vector<QRect>& rects);
// Asks a compositing manager to draw no shadow around the window: it would
// take the window's whole rectangle for its body, transparent margin and all.
void DrawNoShadow(QWidget& window);

}  // namespace windowshape
