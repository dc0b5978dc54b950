#include "platform/overlaymbs.h"

#include "platform/largestside.h"
#include "platform/windowshape.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {


int Side(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 1, kLargestSide)); }
int Coordinate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -4 * kLargestSide, 4 * kLargestSide));
}

// The grey of a mask pixel: one byte, or the mean of a 32-bit colour's
// channels. Only pure white reaches 255.
struct GreyMask {
  const uchar* line;
  int operator()(int x) const { return line[x]; }
  // The first pixel from x on that is not white; a mask is mostly white, so
  // it is read eight pixels at a time.
  int SkipWhite(int x, int w) const {
    for (; x + 8 <= w; x += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, line + x, sizeof eight);
      if (eight != ~std::uint64_t{0}) break;
    }
    while (x < w && line[x] == 255) ++x;
    return x;
  }
};
struct ColourMask {
  const QRgb* line;
  int operator()(int x) const { return (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x])) / 3; }
  int SkipWhite(int x, int w) const {
    while (x < w && (line[x] & 0xFFFFFFu) == 0xFFFFFFu) ++x;
    return x;
  }
};

// One row: where the mask is not white, the picture's colour with alpha =
// 255 - the mask's grey, premultiplied, and the runs of those pixels. White
// pixels are left as they are: the caller keeps them transparent.
template <class Mask>
void ComposeRow(const QRgb* src, Mask mask, QRgb* dst, int w, std::vector<std::pair<int, int>>& runs) {
  int x = mask.SkipWhite(0, w);
  while (x < w) {
    const int runStart = x;
    for (; x < w; ++x) {
      const int g = mask(x);
      if (g == 255) break;
      const QRgb c = src[x];
      dst[x] = g == 0 ? (c | 0xFF000000u) : qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), 255 - g));
    }
    runs.emplace_back(runStart, x);
    x = mask.SkipWhite(x, w);
  }
}

using Runs = std::vector<std::pair<int, int>>;  // [left, right) of each run, left to right

// Makes transparent what showed before in a row and shows no more: the parts
// of the previous runs that the new runs do not cover.
void ClearUncovered(QRgb* dst, const Runs& previous, const Runs& now) {
  std::size_t j = 0;
  for (const auto& [left, right] : previous) {
    int x = left;
    while (x < right) {
      while (j < now.size() && now[j].second <= x) ++j;
      if (j == now.size() || now[j].first >= right) {
        std::fill(dst + x, dst + right, 0u);
        break;
      }
      if (now[j].first > x) std::fill(dst + x, dst + now[j].first, 0u);
      x = now[j].second;
    }
  }
}

// One pass over the mask gives both what the window shows and where it shows
// and takes clicks. Consecutive rows with the same runs share one band of
// rectangles, which is what a grid's rows mostly are. shown holds the last
// composition, whose shape was previous: only pixels that leave the shape
// are cleared, so a redraw of the same guides writes each pixel once.
std::vector<QRect> Compose(const QImage& picture, const QImage& mask, QImage& shown,
                           const std::vector<QRect>& previous) {
  const QSize size = shown.size();
  const int w = std::min({size.width(), picture.width(), mask.width()});
  const int h = std::min({size.height(), picture.height(), mask.height()});
  const bool greyMask = mask.format() == QImage::Format_Grayscale8;
  std::vector<QRect> rects;
  Runs band, runs, before;
  int bandTop = 0;
  auto closeBand = [&](int y) {
    for (const auto& [left, right] : band) rects.emplace_back(left, bandTop, right - left, y - bandTop);
    band.swap(runs);
    bandTop = y;
  };
  std::size_t next = 0;  // the first previous rectangle not above this row
  for (int y = 0; y < size.height(); ++y) {
    auto* dst = reinterpret_cast<QRgb*>(shown.scanLine(y));
    runs.clear();
    if (y < h) {
      const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      if (greyMask)
        ComposeRow(src, GreyMask{mask.constScanLine(y)}, dst, w, runs);
      else
        ComposeRow(src, ColourMask{reinterpret_cast<const QRgb*>(mask.constScanLine(y))}, dst, w, runs);
    }
    before.clear();
    while (next < previous.size() && previous[next].bottom() < y) ++next;
    for (std::size_t k = next; k < previous.size() && previous[k].top() <= y; ++k)
      before.emplace_back(previous[k].left(), previous[k].right() + 1);
    ClearUncovered(dst, before, runs);
    if (runs != band) closeBand(y);
  }
  runs.clear();
  closeBand(size.height());
  return rects;
}

void ClearRects(QImage& image, const std::vector<QRect>& rects) {
  const QRect inside = image.rect();
  for (const QRect& shape : rects) {
    const QRect r = shape & inside;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(line + r.left(), line + r.right() + 1, 0u);
    }
  }
}

}  // namespace

class OverlayMBS::Window : public QWidget {
 public:
  explicit Window(OverlayMBS& owner)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                             Qt::NoDropShadowWindowHint),
        owner_(owner) {
    // Must be set before the native window exists, or it gets no alpha channel.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("Quorvande Devuva Varid"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.drawImage(0, 0, owner_.shown_);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    owner_.Event_MouseDown(p.x(), p.y(), e->modifiers().toInt());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    owner_.Event_MouseUp(p.x(), p.y(), e->modifiers().toInt());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    const QPoint p = e->position().toPoint();
    if (e->buttons() != Qt::NoButton)
      owner_.Event_MouseDragged(p.x(), p.y(), e->modifiers().toInt());
    else
      owner_.Event_MouseMoved(p.x(), p.y(), e->modifiers().toInt());
  }
  void enterEvent(QEnterEvent* e) override {
    const QPoint p = e->position().toPoint();
    owner_.Event_MouseEnter(p.x(), p.y(), 0);
  }
  void leaveEvent(QEvent*) override {
    const QPoint p = mapFromGlobal(QCursor::pos());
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
  widget_->setGeometry(Coordinate(left), Coordinate(top), Side(width), Side(height));
}

OverlayMBS::~OverlayMBS() { delete widget_.data(); }

void OverlayMBS::Update() {
  if (!widget_ || !pict_ || !mask_) return;
  const QSize size = widget_->size();
  FitShownMemory(size);
  if (shown_.size() != size) {
    // The last shape may reach beyond the new size: cleared in the memory as
    // a whole, so a later, larger window shows nothing stale.
    QImage whole = ShownView(shownStride_, shownRows_);
    ClearRects(whole, shownRects_);
    shownRects_.clear();
    shown_ = ShownView(size.width(), size.height());
  }
  shownRects_ = Compose(pict_->Image(), mask_->Image(), shown_, shownRects_);
  QRegion region;
  region.setRects(shownRects_.data(), static_cast<int>(shownRects_.size()));
  // An empty region would mean "no mask" to Qt, showing the whole window.
  if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
  widget_->setMask(region);
  SetClickRegion();
  widget_->update();
}

// Everything outside the window's last shape is transparent already. The
// memory keeps its row length while the window fits in it, so a resize step
// clears no more than the last shape. It is replaced when the window
// outgrows it, with room for a drag to widen the window a while, or when it
// holds more than twice the window's pixels.
void OverlayMBS::FitShownMemory(QSize size) {
  const auto pixels = [](int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h); };
  const bool fits = size.width() <= shownStride_ && size.height() <= shownRows_;
  if (fits && pixels(shownStride_, shownRows_) <= 2 * pixels(size.width(), size.height())) return;
  shown_ = QImage();
  shownRects_.clear();
  shownStride_ = size.width() + size.width() / 8;
  shownRows_ = size.height() + size.height() / 8;
  // Zeroed by the system as it is first touched: transparent.
  shownMemory_.reset(static_cast<QRgb*>(std::calloc(pixels(shownStride_, shownRows_), sizeof(QRgb))));
  if (!shownMemory_) shownStride_ = shownRows_ = 0;
}

QImage OverlayMBS::ShownView(int w, int h) {
  if (w > shownStride_ || h > shownRows_) return {};
  return QImage(reinterpret_cast<uchar*>(shownMemory_.get()), w, h, qsizetype{shownStride_} * 4,
                QImage::Format_ARGB32_Premultiplied);
}

void OverlayMBS::UpdateShow() {
  Update();
  Show();
}

void OverlayMBS::Show() {
  if (widget_) widget_->show();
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
}

std::int64_t OverlayMBS::Left() const { return widget_ ? widget_->x() : 0; }
std::int64_t OverlayMBS::Top() const { return widget_ ? widget_->y() : 0; }
std::int64_t OverlayMBS::Width() const { return widget_ ? widget_->width() : 0; }
std::int64_t OverlayMBS::Height() const { return widget_ ? widget_->height() : 0; }

void OverlayMBS::SetLeft(std::int64_t left) { Move(left, Top()); }
void OverlayMBS::SetTop(std::int64_t top) { Move(Left(), top); }
void OverlayMBS::SetWidth(std::int64_t width) { Resize(width, Height()); }
void OverlayMBS::SetHeight(std::int64_t height) { Resize(Width(), height); }

void OverlayMBS::Move(std::int64_t left, std::int64_t top) {
  if (widget_) widget_->move(Coordinate(left), Coordinate(top));
}

void OverlayMBS::Resize(std::int64_t width, std::int64_t height) {
  if (widget_) widget_->resize(Side(width), Side(height));
}

void OverlayMBS::SetIgnoreMouseClicks(bool ignore) {
  const bool passed = PassesClicks();
  ignoreMouseClicks_ = ignore;
  if (widget_ && PassesClicks() != passed) SetClickRegion();
}

// An invisible window must not catch the clicks meant for what shows through it.
bool OverlayMBS::PassesClicks() const { return ignoreMouseClicks_ || alpha_ == 0; }

void OverlayMBS::SetClickRegion() {
  if (windowshape::Available()) {
    windowshape::SetInputRegion(*widget_, PassesClicks() ? std::vector<QRect>{} : shownRects_);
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
