#include "platform/overlaymbs.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kLargestSide = 16384;

int Side(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 1, kLargestSide)); }
int Coordinate(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, -4 * kLargestSide, 4 * kLargestSide));
}

// One pass over picture and mask gives both what the window shows (the
// picture's colour with alpha = 255 - the mask's grey, premultiplied) and
// where it shows and takes clicks (the runs of non-white mask pixels).
// Consecutive rows with the same runs share one band of rectangles, which is
// what a grid's rows mostly are.
void Compose(const QImage& picture, const QImage& mask, QImage& shown, QRegion& region) {
  const QSize size = shown.size();
  const int w = std::min({size.width(), picture.width(), mask.width()});
  const int h = std::min({size.height(), picture.height(), mask.height()});
  std::vector<QRect> rects;
  std::vector<std::pair<int, int>> band, runs;
  int bandTop = 0;
  auto closeBand = [&](int y) {
    for (const auto& [left, right] : band) rects.emplace_back(left, bandTop, right - left, y - bandTop);
    band.swap(runs);
    bandTop = y;
  };
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto* msk = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(shown.scanLine(y));
    runs.clear();
    int runStart = -1;
    for (int x = 0; x < w; ++x) {
      const QRgb m = msk[x] & 0xFFFFFFu;
      if (m == 0xFFFFFFu) {
        dst[x] = 0;
        if (runStart >= 0) runs.emplace_back(runStart, x);
        runStart = -1;
        continue;
      }
      if (runStart < 0) runStart = x;
      const int alpha = 255 - (qRed(m) + qGreen(m) + qBlue(m)) / 3;
      const QRgb c = src[x];
      dst[x] = alpha == 255 ? (c | 0xFF000000u) : qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), alpha));
    }
    if (runStart >= 0) runs.emplace_back(runStart, w);
    std::fill(dst + w, dst + size.width(), 0u);
    if (runs != band) closeBand(y);
  }
  for (int y = h; y < size.height(); ++y) std::memset(shown.scanLine(y), 0, shown.bytesPerLine());
  runs.clear();
  closeBand(h);
  region.setRects(rects.data(), static_cast<int>(rects.size()));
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
  // The shown image is painted over in full, so its memory is reused.
  if (shown_.size() != size) shown_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  QRegion region;
  Compose(pict_->Image(), mask_->Image(), shown_, region);
  // An empty region would mean "no mask" to Qt, showing the whole window.
  if (region.isEmpty()) region = QRegion(-1, -1, 1, 1);
  widget_->setMask(region);
  widget_->update();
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
  alpha_ = std::clamp(alpha, 0.0, 1.0);
  if (widget_) widget_->setWindowOpacity(alpha_);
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
  ignoreMouseClicks_ = ignore;
  if (!widget_) return;
  // Through the native window, so the overlay is not re-created (and hidden)
  // as changing the widget's own flags would do.
  widget_->winId();
  if (QWindow* window = widget_->windowHandle()) window->setFlag(Qt::WindowTransparentForInput, ignore);
}

bool OverlayMBS::Event_MouseDown(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseUp(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseMoved(std::int64_t, std::int64_t, std::int64_t) { return false; }
bool OverlayMBS::Event_MouseDragged(std::int64_t, std::int64_t, std::int64_t) { return false; }
void OverlayMBS::Event_MouseEnter(std::int64_t, std::int64_t, std::int64_t) {}
void OverlayMBS::Event_MouseExit(std::int64_t, std::int64_t, std::int64_t) {}
