#include "platform/pixels/shownimage.h"

#include "platform/pixels/parallelparts.h"

#include <QPainter>
#include <algorithm>

namespace {

// Copies a few pixels: runs are mostly one to three pixels long, too short
// to be worth a call to memmove each.
void CopyPixels(const QRgb* from, int n, QRgb* to) {
  if (n > 8) {
    std::copy(from, from + n, to);
    return;
  }
  for (int i = 0; i < n; ++i) to[i] = from[i];
}

}  // namespace

// Puts a row's colours where they lie in the row.
void ShownImage::Rows::Scatter(int y, QRgb* row) const {
  const QRgb* colour = colours.data() + colourStart[y];
  for (std::size_t k = runStart[y]; k < runStart[y + 1]; ++k) {
    const ShownImage::Run run = runs[k];
    CopyPixels(colour, run.right - run.left, row + run.left);
    colour += run.right - run.left;
  }
}

void ShownImage::Render(QImage& into, int left, int top) const {
  into.fill(0u);
  PutShown(into, QRect(left, top, into.width(), into.height()), QPoint(left, top));
}

void ShownImage::PutShown(QImage& into, const QRect& area, QPoint origin) const {
  const int top = std::max(area.top(), 0);
  const int bottom = std::min(area.top() + area.height(), static_cast<int>(rows_.Count()));
  // A whole screen's rows are written on every core.
  uchar* const bits = into.bits();  // detached once, here
  const qsizetype stride = into.bytesPerLine();
  parallelparts::RunRows(parallelparts::PartsOfRows(bottom - top), top, bottom, [&](std::int64_t from, std::int64_t to) {
    PutShownRows(bits, stride, area, origin, static_cast<int>(from), static_cast<int>(to));
  });
}

void ShownImage::PutShownRows(uchar* bits, qsizetype stride, const QRect& area, QPoint origin, int top,
                              int bottom) const {
  const int right = area.left() + area.width();
  for (int y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + (y - origin.y()) * stride) - origin.x();
    const QRgb* colour = rows_.colours.data() + rows_.colourStart[y];
    for (std::size_t k = rows_.runStart[y]; k < rows_.runStart[y + 1]; ++k) {
      const ShownImage::Run run = rows_.runs[k];
      if (run.left >= right) break;
      const int from = std::max(run.left, area.left());
      const int to = std::min(run.right, right);
      if (from < to) CopyPixels(colour + (from - run.left), to - from, line + from);
      colour += run.right - run.left;
    }
  }
}

QImage ShownImage::Image() const {
  if (size_.isEmpty()) return {};
  QImage image(size_, QImage::Format_ARGB32_Premultiplied);
  if (!image.isNull()) Render(image, 0, 0);
  return image;
}

// A strip of rows at a time, small enough to stay in the processor's cache
// between being filled and being painted.
void ShownImage::Paint(QPainter& painter, const QRect& rect) const {
  constexpr int kStripRows = 64;
  QImage strip(rect.width(), std::min(kStripRows, rect.height()), QImage::Format_ARGB32_Premultiplied);
  if (strip.isNull()) return;
  for (int top = rect.top(); top <= rect.bottom(); top += strip.height()) {
    Render(strip, rect.left(), top);
    painter.drawImage(QPoint(rect.left(), top), strip, QRect(0, 0, rect.width(), std::min(strip.height(), rect.bottom() + 1 - top)));
  }
}
