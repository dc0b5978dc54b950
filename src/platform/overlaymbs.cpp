#include "platform/overlaymbs.h"

#include "platform/compositedscreen.h"
#include "platform/largestside.h"
#include "platform/programwindows.h"
#include "platform/screen.h"
#include "platform/topmost.h"
#include "platform/windowshape.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

int Side(std::int64_t v) { return static_cast<int>(OverlaySide(v)); }
int Coordinate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -4 * kLargestSide, 4 * kLargestSide));
}

// The window is larger than the overlay by a margin at its right and
// bottom, transparent and letting clicks through, so that a drag resizes the
// overlay without resizing the window at every step: a new window size makes
// the X server, the compositing manager and Qt each make and fill new
// screen-sized memory. The window is resized once the overlay outgrows it,
// or takes less than half of it. Nothing shows past the desktop's right or
// bottom edge (room, from the window's left or top edge): the window never
// reaches beyond it, even where the overlay does.
//
// A Wayland compositor gets no margin: it shows an X window's whole buffer
// whatever its shape says, so what the margin last showed would stay on the
// screen (the X server paints no pixel outside the shape), and it takes
// every click over the window's whole rectangle for the X server's windows.
int WindowSide(int overlay, int window, int room, qreal pixelRatio) {
  const int shown = std::clamp(overlay, 1, std::max(room, 1));
  if (screen::WaylandSession()) return shown;
  if (shown <= window && window <= 2 * shown + 64) return window;
  // X addresses no more than 32767 pixels.
  const int most = static_cast<int>(32767 / std::ceil(pixelRatio));
  return std::max(shown, std::min({shown + shown / 4 + 16, room, most}));
}

QRegion BandedRegion(const std::vector<QRect>& rects) {
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

}  // namespace

class OverlayMBS::Window : public QWidget {
 public:
  explicit Window(OverlayMBS& owner)
      // Bypassing the window manager keeps the overlay where the program
      // puts it: managers move a window that grows past the screen's edge
      // back onto it, and the overlay must stay put partly off the screen.
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                             Qt::NoDropShadowWindowHint | Qt::BypassWindowManagerHint),
        owner_(owner) {
    // Must be set before the native window exists, or it gets no alpha channel.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Quorvande Devuva Varid"));
  }

 protected:
  // Only what changed is painted; the rest of the window keeps its pixels.
  void paintEvent(QPaintEvent* e) override {
    if (owner_.boundingDue_) owner_.SetBounding(owner_.shown_.ShapeChanged());
    if (owner_.painted_) *owner_.painted_ += e->region();
    QPainter painter(this);
    // A translucent window's backing store is cleared to transparent where
    // it is painted, and is the window's pixels one for one unless the
    // display is scaled: then only the shown pixels need writing, with no
    // image made and copied.
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (device && device->devType() == QInternal::Image && painter.deviceTransform().isIdentity()) {
      auto* image = static_cast<QImage*>(device);
      if (image->format() == QImage::Format_ARGB32_Premultiplied) {
        for (const QRect& r : e->region()) owner_.shown_.PutShown(*image, r);
        return;
      }
    }
    // On a scaled display each of the overlay's pixels becomes a block of
    // device pixels, never smoothed into its neighbours.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& r : e->region()) owner_.shown_.Paint(painter, r);
  }

  // Positions from the overlay's place: the window may not have got there
  // yet, as it moves when the event loop next turns.
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = owner_.FromScreen(e->globalPosition());
    owner_.Event_MouseDown(p.x(), p.y(), e->modifiers().toInt());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = owner_.FromScreen(e->globalPosition());
    owner_.Event_MouseUp(p.x(), p.y(), e->modifiers().toInt());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = owner_.FromScreen(e->globalPosition());
    if (e->buttons() != Qt::NoButton)
      owner_.Event_MouseDragged(p.x(), p.y(), e->modifiers().toInt());
    else
      owner_.Event_MouseMoved(p.x(), p.y(), e->modifiers().toInt());
  }
  void enterEvent(QEnterEvent* e) override {
    const QPoint p = owner_.FromScreen(e->globalPosition());
    owner_.Event_MouseEnter(p.x(), p.y(), 0);
  }
  void leaveEvent(QEvent*) override {
    const QPoint p = owner_.FromScreen(QCursor::pos());
    owner_.Event_MouseExit(p.x(), p.y(), 0);
  }

 private:
  OverlayMBS& owner_;
};

OverlayMBS::OverlayMBS(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                       bool windowsNoActivate, bool windowsTopMost)
    : widget_(new Window(*this)) {
  WinIsTopMost = windowsTopMost;
  widget_->setAttribute(Qt::WA_ShowWithoutActivating, windowsNoActivate);
  widget_->resize(1, 1);
  Move(left, top);
  Resize(width, height);
  windowshape::DrawNoShadow(*widget_);
  // Started or stopped, a compositing manager changes what the window needs
  // to show only its guides.
  windowshape::WatchCompositing(widget_, [this] {
    if (!shown_.Size().isEmpty()) SetBounding(false);
  });
  programwindows::Watch(widget_, IsOverlayWindow, [this] { ScheduleUpdate(); });
  topmost::KeepAbove(*widget_);
}

OverlayMBS::~OverlayMBS() { delete widget_.data(); }

bool OverlayMBS::IsOverlayWindow(const QWindow& window) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->windowHandle() == &window) return dynamic_cast<Window*>(widget) != nullptr;
  return false;
}

// The overlay bypasses the window manager, so it stays above other
// programs' windows whatever the manager does, and no manager stacks the
// program's own windows above it. They show above it because it shows
// nothing and takes no click where they lie: no stacking order could put it
// between them and the others' once another program's window stands between
// two of the program's.
std::vector<QRect> OverlayMBS::UnderProgramWindows() const {
  std::vector<QRect> hidden;
  const QRect overlay(place_, size_);
  for (const QRect& part : programwindows::ShownParts(IsOverlayWindow)) {
    const QRect over = part & overlay;
    if (!over.isEmpty()) hidden.push_back(over.translated(-place_));
  }
  return hidden;
}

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
  if (std::vector<QRect> hidden = UnderProgramWindows(); hidden != hidden_) {
    hidden_ = std::move(hidden);
    contentPending_ = true;
  }
  if (!contentPending_ || !pict_ || !mask_) return;
  contentPending_ = false;
  // What the last composition changed of the shape goes out before the
  // next one is compared with it.
  if (boundingDue_) SetBounding(shown_.ShapeChanged());
  const std::vector<QRect> changed = shown_.Compose(pict_->Image(), mask_->Image(), size_, hidden_);
  QRegion repaint = BandedRegion(changed);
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

// One move and resize of the window for however many of the overlay came before.
void OverlayMBS::PlaceWindow() {
  const qreal ratio = widget_->devicePixelRatioF();
  const QScreen* screen = widget_->screen();
  const QRect desktop = screen ? screen->virtualGeometry() : QRect(place_, size_);
  const QRect window(place_, QSize(WindowSide(size_.width(), widget_->width(), desktop.right() + 1 - place_.x(), ratio),
                                   WindowSide(size_.height(), widget_->height(), desktop.bottom() + 1 - place_.y(), ratio)));
  if (window != widget_->geometry()) widget_->setGeometry(window);
}

// Elsewhere than on X11 Qt's mask cuts the window to where it shows, and
// the window takes clicks there.
void OverlayMBS::SetMask() {
  if (!shown_.ShapeChanged()) return;
  QRegion region = BandedRegion(shown_.Shape());
  // An empty region would mean "no mask" to Qt, showing the whole window.
  if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
  widget_->setMask(region);
}

// The input region follows the shape by what it gained and lost, unless
// that is more than the shape itself (a resize step moves every guide).
void OverlayMBS::SetInput() {
  if (!shown_.ShapeChanged()) return;
  if (inputIsShape_ && !shown_.ShapeChangedAllOver())
    windowshape::ChangeInputRegion(*widget_, shown_.ShapeGained(), shown_.ShapeLost());
  else
    SetClickRegion();
}

// Where the window shows. Without a compositing manager the bounding shape
// cuts away its white parts, or all of it while it is invisible (the X
// server draws no window partly transparent); with one the window's alpha
// makes them transparent, and its bounding shape is the overlay's
// rectangle, so what the desktop draws around windows (an outline, a blur)
// fits the overlay rather than its margin.
void OverlayMBS::SetBounding(bool shapeChanged) {
  boundingDue_ = false;
  Bounding bounding = Bounding::Shape;
  if (windowshape::CompositingManagerRunning())
    bounding = Bounding::Rectangle;
  else if (alpha_ == 0)
    bounding = Bounding::Nothing;
  bool same = bounding == bounding_;
  if (bounding == Bounding::Shape) same = same && !shapeChanged;
  if (bounding == Bounding::Rectangle) same = same && boundingSize_ == size_;
  if (same) return;
  bounding_ = bounding;
  boundingSize_ = size_;
  switch (bounding) {
    case Bounding::Shape: windowshape::SetBoundingShape(*widget_, shown_.Shape()); break;
    case Bounding::Rectangle: windowshape::SetBoundingShape(*widget_, {QRect(QPoint(), size_)}); break;
    case Bounding::Nothing: windowshape::SetBoundingShape(*widget_, {}); break;
  }
}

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
  delete widget_.data();
}

double OverlayMBS::Alpha() const { return alpha_; }

void OverlayMBS::SetAlpha(double alpha) {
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
  ScheduleUpdate();
}

void OverlayMBS::Resize(std::int64_t width, std::int64_t height) {
  size_ = QSize(Side(width), Side(height));
  // Whatever showed beyond a smaller size goes.
  Update();
}

QPoint OverlayMBS::FromScreen(QPointF global) const { return global.toPoint() - place_; }

void OverlayMBS::SetIgnoreMouseClicks(bool ignore) {
  const bool passed = PassesClicks();
  ignoreMouseClicks_ = ignore;
  if (widget_ && PassesClicks() != passed) SetClickRegion();
}

// An invisible window must not catch the clicks meant for what shows through it.
bool OverlayMBS::PassesClicks() const { return ignoreMouseClicks_ || alpha_ == 0; }

void OverlayMBS::SetClickRegion() {
  if (windowshape::Available()) {
    inputIsShape_ = !PassesClicks() && !shown_.Size().isEmpty();
    static const std::vector<QRect> nowhere;
    // Both sides are references: a copy of a screen's shape would cost more
    // than sending it.
    windowshape::SetInputRegion(*widget_, inputIsShape_ ? shown_.Shape() : nowhere);
    return;
  }
  // Through the native window, so the overlay is not re-created (and hidden)
  // as changing the widget's own flags would do.
  widget_->winId();
  if (QWindow* window = widget_->windowHandle()) window->setFlag(Qt::WindowTransparentForInput, PassesClicks());
}

bool OverlayMBS::Event_MouseDown(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseUp(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseMoved(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseDragged(std::int64_t, std::int64_t, std::int64_t) { return false; }
void OverlayMBS::Event_MouseEnter(std::int64_t, std::int64_t, std::int64_t) {}
void OverlayMBS::Event_MouseExit(std::int64_t, std::int64_t, std::int64_t) {}
