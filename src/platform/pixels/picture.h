#pragma once
// A picture with a drawing surface: the overlay draws its guides into two of
// these (picture and mask), the resource pictures are loaded into them.

#include "platform/files/regularfile.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

using Color = std::uint32_t;  // 0x00RRGGBB

constexpr Color RGB(int r, int g, int b) {
  return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// The drawing surface of a picture. Keeps its colour, pen and text size
// between calls, so a step can leave a pen for the next one.
class Graphics {
 public:
  explicit Graphics(QImage& image) : image_(image) {}

  Color ForeColor = 0x000000;
  std::int64_t PenWidth = 1;
  std::int64_t PenHeight = 1;
  double TextSize = 0;  // in pixels; 0 is the desktop's default size

  std::int64_t Width() const { return image_.width(); }
  std::int64_t Height() const { return image_.height(); }

  // Fills (x, y, w, h) in ForeColor, clipped to the picture.
  void FillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h);
  // An aliased line including both end points; every point of it paints a
  // PenWidth x PenHeight block whose top-left corner lies on the point.
  void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  // An aliased arc of the ellipse centred at (cx, cy) with radii rx and ry,
  // from the angle start through sweep (radians, y axis down), both ends
  // included; every pixel of it (see ArcPixels) paints a pen-sized block as
  // a line does.
  void DrawArc(double cx, double cy, double rx, double ry, double start, double sweep);
  // Pixels of a curve (as ArcPixels gives them), each painting a pen-sized
  // block: an arc drawn on two surfaces is worked out once.
  void DrawPixels(const std::vector<QPoint>& pixels);
  // Text with (x, y) the left end of its baseline, not wrapped.
  void DrawString(const QString& text, double x, double y);
  // Width of the text at the current text size.
  double StringWidth(const QString& text) const;

 private:
  // Taken once per drawing call, since every QImage::scanLine would check
  // for sharing again.
  struct Raster {
    uchar* bits;
    qsizetype stride;
    std::int64_t width, height;
    bool bytes;  // one byte a pixel (a mask, an indexed picture) instead of four
    QRgb value;  // the colour, or in its lowest byte the grey or the colour's index
    void Fill(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const;
    // Rows top to bottom from left to right, all inside the picture.
    void FillRows(std::int64_t left, std::int64_t right, std::int64_t top, std::int64_t bottom) const;
    // The pen-sized block of one point of a line or arc, clipped. Here, so
    // that the loops over every point of a curve inline the one-pixel pen.
    void PaintPoint(std::int64_t x, std::int64_t y, std::int64_t penWidth, std::int64_t penHeight) const {
      if (penWidth != 1 || penHeight != 1) return Fill(x, y, penWidth, penHeight);
      if (x < 0 || y < 0 || x >= width || y >= height) return;
      uchar* line = bits + y * stride;
      if (bytes)
        line[x] = static_cast<uchar>(value);
      else
        reinterpret_cast<QRgb*>(line)[x] = value;
    }
  };
  // Direct pixel access with the current colour for one drawing call.
  Raster Pixels();
  QRgb IndexOf(QRgb colour);

  QImage& image_;
};

class Picture {
 public:
  // What a new picture starts as: white, or whatever its memory held, for a
  // caller that paints every pixel at once anyway.
  enum class Start { White, Unpainted };

  // A new picture of w x h (each at least 1). A mask holds only greys, one
  // byte a pixel: a quarter of the memory to paint and show. An indexed
  // picture holds the colours drawn on it in a table, one byte a pixel too:
  // the overlay draws in a handful of colours.
  Picture(std::int64_t w, std::int64_t h, QImage::Format format = QImage::Format_RGB32, Start start = Start::White);
  explicit Picture(QImage image);
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // None when the file is missing, unreadable, not a file at all or larger
  // than the limit.
  static PicturePtr Load(const QString& path, const regularfile::Limit& limit);
  // None when a surface of that size cannot be allocated. Indexed: drawing
  // a 257th colour on it makes it a 32-bit picture.
  static PicturePtr Make(std::int64_t w, std::int64_t h, Start start = Start::White);
  // A mask: greys only, white where the window is invisible.
  static PicturePtr MakeMask(std::int64_t w, std::int64_t h, Start start = Start::White);

  std::int64_t Width() const { return image_.width(); }
  std::int64_t Height() const { return image_.height(); }
  Graphics& Surface() { return graphics_; }
  const QImage& Image() const { return image_; }
  Color Pixel(std::int64_t x, std::int64_t y) const;

 private:
  QImage image_;
  Graphics graphics_{image_};
};
