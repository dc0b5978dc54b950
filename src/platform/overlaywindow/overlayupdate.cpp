#include "platform/overlaywindow/overlaymbs.h"

#include "platform/capture/compositedscreen.h"
#include "platform/overlaywindow/overlaymbswindow.h"
#include "platform/windowsystem/programwindows.h"
#include "platform/screens/screen.h"
#include "platform/windowsystem/windowshape.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegion>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

bool OverlayMBS::IsOverlayWindow(const QWindow& window) { return Window::Holds(window); }

// The overlay bypasses the window manager, which stacks the windows it
// handles among themselves: openbox keeps them, the program's own among
// them, below a window it does not handle that was mapped after it started,
// and on a Wayland desktop the overlay is raised back over the X11 window
// the compositor puts on top (topmost.h). Elsewhere a window mapped after
// the overlay by a program that bypasses the manager too, or by any program
// where no manager runs, goes above it. The program's own windows show
// above it, with or without a manager, because it shows nothing and takes
// no click where they lie: no stacking order could put it between them and
// the others' once another program's window stands between two of the
// program's.
std::vector<QRect> OverlayMBS::UnderProgramWindows() const {
  std::vector<QRect> hidden;
  const QRect overlay(place_, size_);
  for (const QRect& part : programwindows::ShownParts(IsOverlayWindow)) {
    const QRect over = part & overlay;
    if (!over.isEmpty()) hidden.push_back(over.translated(-place_));
  }
  return hidden;
}

namespace {

QRegion RegionOf(const std::vector<QRect>& rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

// The rows where two sets of rectangles differ.
ShownImage::RowSpan RowsBetween(const std::vector<QRect>& before, const std::vector<QRect>& after) {
  const QRect rows = (RegionOf(before) ^ RegionOf(after)).boundingRect();
  return {rows.top(), rows.top() + rows.height()};
}

}  // namespace

// A burst of events (wheel notches, drag steps) each redraws the surfaces or
// moves the overlay, but the window is brought up to date once, when the
// event loop next turns.
void OverlayMBS::Update() {
  contentPending_ = true;
  ScheduleUpdate();
}

void OverlayMBS::ScheduleUpdate() {
  if (!widget_ || updateQueued_) return;
  updateQueued_ = true;
  QMetaObject::invokeMethod(widget_, [this] { ShowUpdate(); }, Qt::QueuedConnection);
}

void OverlayMBS::UpdateNow() {
  // A menu whose command captures has closed by now: the picture shows the
  // guides it covered.
  programwindows::CatchUp();
  ShowUpdate();
  if (!widget_) return;
  // Qt paints what is due on this request, and sends it to the X server;
  // a compositing manager then shows it, and the screen is read after that.
  painted_.emplace();
  QEvent paintNow(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(widget_, &paintNow);
  const QRegion painted = *std::exchange(painted_, std::nullopt);
  compositedscreen::WaitUntilDrawn(
      screen::ToDevicePixels(painted.translated(widget_->geometry().topLeft()), widget_->devicePixelRatioF()));
}

void OverlayMBS::ShowUpdate() {
  updateQueued_ = false;
  if (!widget_) return;
  PlaceWindow();
  // While the picture stands, the rows a window of the program crossed
  // are all that can show anew.
  std::optional<ShownImage::RowSpan> changedRows;
  if (std::vector<QRect> hidden = UnderProgramWindows(); hidden != hidden_) {
    if (!contentPending_) changedRows = RowsBetween(hidden_, hidden);
    hidden_ = std::move(hidden);
    contentPending_ = true;
  }
  if (!contentPending_ || !pict_ || !mask_) return;
  contentPending_ = false;
  // What the last composition changed of the shape goes out before the
  // next one is compared with it.
  if (boundingDue_) SetBounding(shown_.ShapeChanged());
  const std::vector<QRect> changed = shown_.Compose(pict_->Image(), mask_->Image(), size_, hidden_, changedRows);
  QRegion repaint = ShownImage::Region(changed);
  if (!windowshape::Available()) {
    SetMask();
  } else {
    // The input region goes at once: the X server takes in its tens of
    // thousands of rectangles while the window paints, and no compositing
    // manager repaints for it. The bounding shape goes from the paint, so
    // that it reaches the X server together with the pixels: a compositing
    // manager told of both at once repaints the window once. A window not
    // shown takes it at once; one whose change lies beyond it paints a pixel
    // to take it.
    SetInput();
    boundingDue_ = widget_->isVisible();
    if (!boundingDue_)
      SetBounding(shown_.ShapeChanged());
    else if (!repaint.intersects(widget_->rect()))
      repaint = QRect(0, 0, 1, 1);
  }
  if (!repaint.isEmpty()) widget_->update(repaint);
}
