/*
 * Sets up the overlay's window and keeps its place, size, opacity and click-through setting, while
 * the window itself catches up later. Move and Resize only record clamped values and ask for one
 * queued update, so any number of calls before the event loop turns costs one placement of the
 * window. The constructor also registers watchers for compositing, the program's other windows and
 * the desktop. Once the window is gone, the geometry getters read 0 and Show and Close do nothing.
 */
#include "platform/overlaywindow/overlaymbs.h"

#include "platform/screens/largestside.h"
#include "platform/screens/screen.h"
#include "platform/overlaywindow/overlaymbswindow.h"
#include "platform/windowsystem/programwindows.h"
#include "platform/windowsystem/topmost.h"
#include "platform/windowsystem/windowshape.h"

#include <QPointF>
#include <algorithm>
#include <cstdint>

namespace {

int Side(std::int64_t v) { return static_cast<int>(OverlaySide(v)); }
// Clamped before the narrowing cast, so any int64 fits: a huge left lands at 4 * kLargestSide.
int Coordinate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -4 * kLargestSide, 4 * kLargestSide));
}

}  // namespace

OverlayMBS::OverlayMBS(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                       bool windowsNoActivate, bool windowsTopMost)
    : widget_(new Window(*this)) {
  WinIsTopMost = windowsTopMost;
  widget_->setAttribute(Qt::WA_ShowWithoutActivating, windowsNoActivate);
  // A 1 by 1 start is smaller than any overlay wider or taller than one pixel, so the first
  // placement sizes the window from the overlay instead of keeping a default size.
  widget_->resize(1, 1);
  Move(left, top);
  Resize(width, height);
  windowshape::DrawNoShadow(*widget_);
  // Started or stopped, a compositing manager changes what the window needs
  // to show only its guides.
  windowshape::WatchCompositing(widget_, [this] {
    // An overlay not yet composed has no shape to bound; the first composition sets the bounding
    // then.
    if (!shown_.Size().isEmpty()) SetBounding(false);
  });
  programwindows::Watch(widget_, IsOverlayWindow, [this] { ScheduleUpdate(); });
  // The window reaches no further than the desktop: it is sized anew as the
  // desktop grows or shrinks.
  screen::WatchDesktop(widget_, [this] { ScheduleUpdate(); });
  topmost::KeepAbove(*widget_);
}

// After Close the pointer is already null, and deleting null does nothing.
OverlayMBS::~OverlayMBS() { delete widget_.data(); }

void OverlayMBS::UpdateShow() {
  Update();
  Show();
}

void OverlayMBS::Show() {
  if (!widget_) return;
  // Shown where and as large as it is now, not where it was last placed.
  PlaceWindow();
  widget_->show();
}

void OverlayMBS::Close() {
  if (!widget_) return;
  widget_->close();
  // Deleting nulls the QPointer, so IsClosed turns true and later calls return early.
  delete widget_.data();
}

double OverlayMBS::Alpha() const { return alpha_; }

void OverlayMBS::SetAlpha(double alpha) {
  // The click region is resent only when pass-through flips, e.g. alpha going from 0.5 to 0.
  const bool passed = PassesClicks();
  alpha_ = std::clamp(alpha, 0.0, 1.0);
  if (!widget_) return;
  widget_->setWindowOpacity(alpha_);
  if (PassesClicks() != passed) SetClickRegion();
  if (windowshape::Available() && !shown_.Size().isEmpty()) SetBounding(false);
}

std::int64_t OverlayMBS::Left() const { return widget_ ? place_.x() : 0; }
std::int64_t OverlayMBS::Top() const { return widget_ ? place_.y() : 0; }
std::int64_t OverlayMBS::Width() const { return widget_ ? size_.width() : 0; }
std::int64_t OverlayMBS::Height() const { return widget_ ? size_.height() : 0; }

void OverlayMBS::SetLeft(std::int64_t left) { Move(left, Top()); }
void OverlayMBS::SetTop(std::int64_t top) { Move(Left(), top); }
void OverlayMBS::SetWidth(std::int64_t width) { Resize(width, Height()); }
void OverlayMBS::SetHeight(std::int64_t height) { Resize(Width(), height); }

void OverlayMBS::Move(std::int64_t left, std::int64_t top) {
  place_ = QPoint(Coordinate(left), Coordinate(top));
  // A move only schedules; Resize also marks the content for recomposition.
  ScheduleUpdate();
}

void OverlayMBS::Resize(std::int64_t width, std::int64_t height) {
  size_ = QSize(Side(width), Side(height));
  // Whatever showed beyond a smaller size goes.
  Update();
}

// Rounds to the nearest pixel: global (100.6, 50.2) with place (90, 40) gives (11, 10).
QPoint OverlayMBS::FromScreen(QPointF global) const { return global.toPoint() - place_; }

void OverlayMBS::SetIgnoreMouseClicks(bool ignore) {
  const bool passed = PassesClicks();
  ignoreMouseClicks_ = ignore;
  if (widget_ && PassesClicks() != passed) SetClickRegion();
}

// The defaults ignore every event; the window discards what these return.
bool OverlayMBS::Event_MouseDown(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseUp(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseMoved(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseDragged(std::int64_t, std::int64_t, std::int64_t) { return false; }
void OverlayMBS::Event_MouseEnter(std::int64_t, std::int64_t, std::int64_t) {}
void OverlayMBS::Event_MouseExit(std::int64_t, std::int64_t, std::int64_t) {}
