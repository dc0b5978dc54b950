/*
 * Graphics draws into its image: rectangles, lines and arcs are written as opaque pixels straight
 * into the raster rows, and only text goes through QPainter. Fill clips every rectangle to the
 * raster, so each drawing call accepts coordinates partly or wholly outside the image. Picture
 * wraps a QImage that starts white, and Make keeps each side between 1 and 16384; Pixel reads
 * colours back without alpha.
 */
#include "platform/picture.h"

#include "platform/arcraster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// Sets alpha to 0xFF and keeps the low 24 bits as the colour: 0x12345678 gives 0xFF345678.
QRgb Opaque(Color c) { return 0xFF000000u | (c & 0xFFFFFFu); }

QFont TextFont(double size) {
  QFont font = QGuiApplication::font();
  // A size of 0 or below keeps the application font's own size; 0.5 becomes at least 1 pixel.
  if (size > 0) font.setPixelSize(std::max(1, static_cast<int>(size)));
  return font;
}

}  // namespace

Graphics::Raster Graphics::Pixels() {
  return {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
}

void Graphics::Fill(const Raster& r, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, QRgb value) {
  // Clips to the raster: x = -3, w = 10 on a raster 5 wide fills columns 0 to 4.
  const std::int64_t left = std::max<std::int64_t>(x, 0);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  const std::int64_t right = std::min<std::int64_t>(x + w, r.width);
  const std::int64_t bottom = std::min<std::int64_t>(y + h, r.height);
  if (left >= right || top >= bottom) return;
  for (std::int64_t row = top; row < bottom; ++row) std::fill(r.Row(row) + left, r.Row(row) + right, value);
}

void Graphics::FillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  Fill(Pixels(), x, y, w, h, Opaque(ForeColor));
}

void Graphics::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  const std::int64_t pw = std::max<std::int64_t>(PenWidth, 1);
  const std::int64_t ph = std::max<std::int64_t>(PenHeight, 1);
  const QRgb value = Opaque(ForeColor);
  const Raster raster = Pixels();

  // Straight lines are the common case (every grid line): fill them at once.
  if (x1 == x2 || y1 == y2) {
    // Adding the pen size makes both ends inclusive: (2,5) to (6,5) with a 1-pixel pen fills x 2
    // to 6, five pixels, as the Bresenham loop would.
    Fill(raster, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + pw, std::abs(y2 - y1) + ph, value);
    return;
  }

  // Bresenham, every point painting a pen-sized block.
  const std::int64_t dx = std::abs(x2 - x1);
  // dy is kept negative so that err = dx + dy weighs both axes at once; the loop ends only on
  // reaching (x2, y2) exactly.
  const std::int64_t dy = -std::abs(y2 - y1);
  const std::int64_t sx = x1 < x2 ? 1 : -1;
  const std::int64_t sy = y1 < y2 ? 1 : -1;
  std::int64_t err = dx + dy;
  std::int64_t x = x1;
  std::int64_t y = y1;
  for (;;) {
    PaintPoint(raster, x, y, pw, ph, value);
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
  const std::int64_t pw = std::max<std::int64_t>(PenWidth, 1);
  const std::int64_t ph = std::max<std::int64_t>(PenHeight, 1);
  const QRgb value = Opaque(ForeColor);
  const Raster raster = Pixels();
  for (const QPoint& p : ArcPixels(cx, cy, rx, ry, start, sweep)) PaintPoint(raster, p.x(), p.y(), pw, ph, value);
}

void Graphics::PaintPoint(const Raster& r, std::int64_t x, std::int64_t y, std::int64_t penWidth,
                          std::int64_t penHeight, QRgb value) {
  // A one-pixel pen skips Fill's clipping sums, but it still drops points outside the raster.
  if (penWidth == 1 && penHeight == 1) {
    if (x >= 0 && y >= 0 && x < r.width && y < r.height) r.Row(y)[x] = value;
  } else {
    Fill(r, x, y, penWidth, penHeight, value);
  }
}

void Graphics::DrawString(const QString& text, double x, double y) {
  QPainter painter(&image_);
  painter.setFont(TextFont(TextSize));
  painter.setPen(QColor::fromRgb(Opaque(ForeColor)));
  painter.drawText(QPointF(x, y), text);
}

double Graphics::StringWidth(const QString& text) const {
  return QFontMetricsF(TextFont(TextSize)).horizontalAdvance(text);
}

Picture::Picture(std::int64_t w, std::int64_t h)
    : image_(static_cast<int>(std::max<std::int64_t>(w, 1)), static_cast<int>(std::max<std::int64_t>(h, 1)),
             QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

// Icons keep their transparency for the buttons and menus that show them.
Picture::Picture(QImage image)
    : image_(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32)) {}

PicturePtr Picture::Load(const QString& path) {
  QImage image;
  // A file that fails to load gives null, not an empty picture.
  if (!image.load(path) || image.isNull()) return nullptr;
  return std::make_shared<Picture>(std::move(image));
}

PicturePtr Picture::Make(std::int64_t w, std::int64_t h) {
  // The largest RGB32 image is 16384 x 16384 x 4 bytes, 1 GiB; if its allocation fails, the image
  // is null and Make returns nullptr.
  constexpr std::int64_t kLargest = 16384;
  w = std::clamp<std::int64_t>(w, 1, kLargest);
  h = std::clamp<std::int64_t>(h, 1, kLargest);
  auto picture = std::make_shared<Picture>(w, h);
  if (picture->image_.isNull()) return nullptr;
  return picture;
}

Color Picture::Pixel(std::int64_t x, std::int64_t y) const {
  // A point outside the image reads as 0; the mask drops alpha so that colours compare as RGB
  // only.
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
  return image_.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFFu;
}
