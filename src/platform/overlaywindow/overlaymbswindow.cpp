#include "platform/overlaywindow/overlaymbswindow.h"

#include "platform/windowsystem/xwayland.h"
#include "platform/windowsystem/windowshape.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The window is larger than the overlay by a margin at its right and
// bottom, transparent and letting clicks through, so that a drag resizes the
// overlay without resizing the window at every step: a new window size makes
// the X server, the compositing manager and Qt each make and fill new
// screen-sized memory. The window is resized once the overlay outgrows it,
// or once it is more than twice the overlay plus 64 pixels. Nothing shows
// past the desktop's right or bottom edge (room, from the window's left or
// top edge): a window resized reaches no further, even where the overlay
// does, though one kept as the overlay moves toward it may.
//
// A Wayland compositor gets no margin: it shows an X window's whole buffer
// whatever its shape says, so what the margin last showed would stay on the
// screen (the X server paints no pixel outside the shape), and it takes
// every click over the window's whole rectangle for the X server's windows.
int WindowSide(int overlay, int window, int room, qreal pixelRatio) {
  const int shown = std::clamp(overlay, 1, std::max(room, 1));
  if (xwayland::WaylandSession()) return shown;
  if (shown <= window && window <= 2 * shown + 64) return window;
  // X addresses no more than 32767 pixels.
  const int most = static_cast<int>(32767 / std::ceil(pixelRatio));
  return std::max(shown, std::min({shown + shown / 4 + 16, room, most}));
}

}  // namespace

OverlayMBS::Window::Window(OverlayMBS& owner)
    // Bypassing the window manager keeps the overlay where the program
    // puts it: managers move a window that grows past the screen's edge
    // back onto it, and the overlay must stay put partly off the screen.
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::NoDropShadowWindowHint |
                           Qt::BypassWindowManagerHint),
      owner_(owner) {
  // Must be set before the native window exists, or it gets no alpha channel.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_ShowWithoutActivating, false);
  setMouseTracking(true);
  setWindowTitle(QStringLiteral("Quorvande Devuva Varid"));
  Live().push_back(this);
}

OverlayMBS::Window::~Window() { std::erase(Live(), this); }

std::vector<const OverlayMBS::Window*>& OverlayMBS::Window::Live() {
  static std::vector<const Window*> live;
  return live;
}

bool OverlayMBS::Window::Holds(const QWindow& window) {
  return std::any_of(Live().begin(), Live().end(), [&window](const Window* w) { return w->windowHandle() == &window; });
}

// Only what changed is painted; the rest of the window keeps its pixels.
void OverlayMBS::Window::paintEvent(QPaintEvent* e) {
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
void OverlayMBS::Window::mousePressEvent(QMouseEvent* e) {
  const QPoint p = owner_.FromScreen(e->globalPosition());
  owner_.Event_MouseDown(p.x(), p.y(), e->modifiers().toInt());
}

void OverlayMBS::Window::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = owner_.FromScreen(e->globalPosition());
  owner_.Event_MouseUp(p.x(), p.y(), e->modifiers().toInt());
}

void OverlayMBS::Window::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = owner_.FromScreen(e->globalPosition());
  if (e->buttons() != Qt::NoButton)
    owner_.Event_MouseDragged(p.x(), p.y(), e->modifiers().toInt());
  else
    owner_.Event_MouseMoved(p.x(), p.y(), e->modifiers().toInt());
}

void OverlayMBS::Window::enterEvent(QEnterEvent* e) {
  const QPoint p = owner_.FromScreen(e->globalPosition());
  owner_.Event_MouseEnter(p.x(), p.y(), 0);
}

void OverlayMBS::Window::leaveEvent(QEvent*) {
  const QPoint p = owner_.FromScreen(QCursor::pos());
  owner_.Event_MouseExit(p.x(), p.y(), 0);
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
  QRegion region = ShownImage::Region(shown_.Shape());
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
