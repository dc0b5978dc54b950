#include "platform/pixels/picture.h"

#include "platform/pixels/arcraster.h"
#include "platform/screens/largestside.h"
#include "platform/numbers/numbers.h"
#include "platform/pixels/parallelparts.h"
#include "platform/files/regularfile.h"
#include "platform/pixels/surfacememory.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

QRgb Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

// Aliased, as every line is: a text drawn again over itself changes no
// pixel. Anti-aliased edges would blend with what the text was drawn over,
// itself included, and grow more opaque at every drawing over the picture.
QFont TextFont(double size) {
  QFont font = QGuiApplication::font();
  if (size > 0) font.setPixelSize(std::max(1, static_cast<int>(size)));
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The grey a colour takes on a mask: the mean of its channels, the same
// measure the window uses to turn a mask value into transparency.
uchar Grey(QRgb c) { return static_cast<uchar>((qRed(c) + qGreen(c) + qBlue(c)) / 3); }

// Four pixels a store: the compiler leaves std::fill of 32-bit values one
// pixel a store at this optimisation level, and a screen-sized overlay's
// background is millions of them at every redraw.
void FillPixels(QRgb* to, std::size_t n, QRgb value) {
#ifdef __SSE2__
  const __m128i four = _mm_set1_epi32(static_cast<int>(value));
  for (; n >= 4; n -= 4, to += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to), four);
#endif
  std::fill(to, to + n, value);
}

}  // namespace

Graphics::Raster Graphics::Pixels() {
  const QRgb colour = Opaque(ForeColor);
  QRgb value = colour;
  if (image_.format() == QImage::Format_Grayscale8) value = Grey(colour);
  if (image_.format() == QImage::Format_Indexed8) value = IndexOf(colour);
  const bool bytes = image_.depth() == 8;
  return {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height(), bytes, value};
}

// The colour's place in an indexed picture's table, added there when new. A
// full table (256 colours) turns the picture into a 32-bit one, which takes
// any colour: rare, as the overlay draws in a handful of colours, and each
// new size of it starts a new table.
QRgb Graphics::IndexOf(QRgb colour) {
  const int count = image_.colorCount();
  for (int i = 0; i < count; ++i)
    if (image_.color(i) == colour) return static_cast<QRgb>(i);
  if (count == 256) {
    image_ = image_.convertToFormat(QImage::Format_RGB32);
    return colour;
  }
  image_.setColorCount(count + 1);
  image_.setColor(count, colour);
  return static_cast<QRgb>(count);
}

void Graphics::Raster::Fill(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const {
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(x + w, width);
  const std::int64_t bottom = std::min<std::int64_t>(y + h, height);
  if (left >= right || top >= bottom) return;
  // A background the size of the screen is megabytes: its rows are filled
  // on every core.
  constexpr std::int64_t kLargeBytes = std::int64_t{1} << 19;
  const std::int64_t area = (right - left) * (bottom - top) * (bytes ? 1 : 4);
  if (area < kLargeBytes) {
    FillRows(left, right, top, bottom);
    return;
  }
  parallelparts::RunRows(parallelparts::Count(), top, bottom,
                         [&](std::int64_t from, std::int64_t to) { FillRows(left, right, from, to); });
}

void Graphics::Raster::FillRows(std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom) const {
  const std::size_t n = static_cast<std::size_t>(right - left);
  // A vertical line is a narrow fill down many rows: write its few pixels
  // directly rather than calling memset or fill once a row.
  constexpr std::size_t kNarrow = 16;
  for (std::int64_t row = top; row < bottom; ++row) {
    uchar* line = bits + row * stride;
    if (bytes) {
      uchar* from = line + left;
      if (n <= kNarrow)
        for (std::size_t i = 0; i < n; ++i) from[i] = static_cast<uchar>(value);
      else
        std::memset(from, static_cast<int>(value), n);
    } else {
      QRgb* from = reinterpret_cast<QRgb*>(line) + left;
      if (n <= kNarrow)
        for (std::size_t i = 0; i < n; ++i) from[i] = value;
      else
        FillPixels(from, n, value);
    }
  }
}

void Graphics::FillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) { Pixels().Fill(x, y, w, h); }

void Graphics::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const std::int64_t pw = std::max<std::int64_t>(PenWidth, 1);
  const std::int64_t ph = std::max<std::int64_t>(PenHeight, 1);
  const Raster raster = Pixels();

  // Straight lines are the common case (every grid line): fill them at once.
  if (x1 == x2 || y1 == y2) {
    raster.Fill(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph);
    return;
  }

  // Bresenham, every point painting a pen-sized block.
  const std::int64_t dx = std::abs(x2 - x1);
  const std::int64_t dy = -std::abs(y2 - y1);
  const std::int64_t sx = x1 < x2 ? 1 : -1;
  const std::int64_t sy = y1 < y2 ? 1 : -1;
  std::int64_t err = dx + dy;
  std::int64_t x = x1;
  std::int64_t y = y1;
  for (;;) {
    raster.PaintPoint(x, y, pw, ph);
    if (x == x2 && y == y2) break;
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Graphics::DrawArc(double cx, double cy, double rx, double ry, double start, double sweep) {
  DrawPixels(ArcPixels(cx, cy, rx, ry, start, sweep));
}

void Graphics::DrawPixels(const std::vector<QPoint>& pixels) {
  const std::int64_t pw = std::max<std::int64_t>(PenWidth, 1);
  const std::int64_t ph = std::max<std::int64_t>(PenHeight, 1);
  const Raster raster = Pixels();
  for (const QPoint& p : pixels) raster.PaintPoint(p.x(), p.y(), pw, ph);
}

namespace {

// The pixels an aliased text covers, from the whole pixel its origin lies in
// (the origin's fraction of a pixel counts). Worked out once: a redraw with
// the dimension labels on draws the same few texts at the same places again
// on both surfaces, and a painter and its font for each cost more than the
// guides.
class TextStamps {
 public:
  const std::vector<QPoint>& Of(const QString& text, double size, QPointF fraction) {
    for (const Stamp& stamp : stamps_)
      if (stamp.text == text && stamp.size == size && stamp.fraction == fraction) return stamp.pixels;
    // The texts of the labels are few: the oldest half goes when it is full.
    constexpr std::size_t kMost = 64;
    if (stamps_.size() == kMost) stamps_.erase(stamps_.begin(), stamps_.begin() + kMost / 2);
    stamps_.push_back({text, size, fraction, Covered(text, size, fraction)});
    return stamps_.back().pixels;
  }

 private:
  struct Stamp {
    QString text;
    double size;
    QPointF fraction;
    std::vector<QPoint> pixels;
  };

  static std::vector<QPoint> Covered(const QString& text, double size, QPointF fraction) {
    const QFont font = TextFont(size);
    const QRect area = QFontMetricsF(font).boundingRect(text).translated(fraction).toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage coverage(area.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
      QPainter painter(&coverage);
      painter.setFont(font);
      painter.setPen(Qt::white);
      painter.drawText(fraction - QPointF(area.topLeft()), text);
    }
    std::vector<QPoint> pixels;
    for (int row = 0; row < coverage.height(); ++row)
      for (int column = 0; column < coverage.width(); ++column)
        if (coverage.constScanLine(row)[column]) pixels.emplace_back(area.x() + column, area.y() + row);
    return pixels;
  }

  std::vector<Stamp> stamps_;
};

}  // namespace

void Graphics::DrawString(const QString& text, double x, double y) {
  static TextStamps stamps;
  const double left = std::floor(x);
  const double top = std::floor(y);
  if (!std::isfinite(left) || !std::isfinite(top)) return;
  const std::vector<QPoint>& pixels = stamps.Of(text, TextSize, QPointF(x - left, y - top));
  const Raster raster = Pixels();
  const std::int64_t atX = numbers::Trunc(left);
  const std::int64_t atY = numbers::Trunc(top);
  for (const QPoint& p : pixels) raster.PaintPoint(atX + p.x(), atY + p.y(), 1, 1);
}

double Graphics::StringWidth(const QString& text) const {
  return QFontMetricsF(TextFont(TextSize)).horizontalAdvance(text);
}

Picture::Picture(std::int64_t w, std::int64_t h, QImage::Format format, Start start)
    : image_(SurfaceImage(static_cast<int>(std::max<std::int64_t>(w, 1)), static_cast<int>(std::max<std::int64_t>(h, 1)),
                          format)) {
  if (format == QImage::Format_Indexed8) image_.setColorTable({qRgb(255, 255, 255)});
  if (start == Start::White) image_.fill(format == QImage::Format_Indexed8 ? 0u : qRgb(255, 255, 255));
}

// Icons keep their transparency for the buttons and menus that show them.
Picture::Picture(QImage image)
    : image_(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)) {}

PicturePtr Picture::Load(const QString& path, const regularfile::Limit& limit) {
  // The bytes of this very file, if it is one: Qt's image reader would try
  // the name with an image suffix added when the file is missing, and would
  // wait on a named pipe of that name.
  QImage image = QImage::fromData(regularfile::Read(path, limit).bytes);
  if (image.isNull()) return nullptr;
  return std::make_shared<Picture>(std::move(image));
}

namespace {
PicturePtr MakeOfFormat(std::int64_t w, std::int64_t h, QImage::Format format, Picture::Start start) {
  auto picture =
      std::make_shared<Picture>(std::clamp<std::int64_t>(w, 1, kLargestSide), std::clamp<std::int64_t>(h, 1, kLargestSide), format, start);
  if (picture->Image().isNull()) return nullptr;
  return picture;
}
}  // namespace

PicturePtr Picture::Make(std::int64_t w, std::int64_t h, Start start) {
  return MakeOfFormat(w, h, QImage::Format_Indexed8, start);
}

PicturePtr Picture::MakeMask(std::int64_t w, std::int64_t h, Start start) {
  return MakeOfFormat(w, h, QImage::Format_Grayscale8, start);
}

Color Picture::Pixel(std::int64_t x, std::int64_t y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
  return image_.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFFu;
}
