#pragma once
// What the overlay window shows: its picture through its mask, premultiplied
// ARGB, with the alpha 255 - the mask's grey and pure white transparent.
// Only the shown pixels are kept, row by row as runs with their colours: a
// mask is mostly white, and a screen-sized image read and written at every
// guide pixel costs more than all the guides. Each composition is compared
// with the last one, so the window repaints only what changed, and it yields
// where the window shows (its shape).

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

class QPainter;

class ShownImage {
 public:
  // Composes picture through mask at the given size and returns the
  // rectangles where it differs from the last image (of its size or
  // another): tiles merged along their rows, in the order QRegion::setRects
  // takes.
  std::vector<QRect> Compose(const QImage& picture, const QImage& mask, QSize size);

  QSize Size() const { return size_; }
  // The whole image, made on request.
  QImage Image() const;
  // Paints the image's pixels inside rect, transparent where nothing shows,
  // replacing what the painter's device held there.
  void Paint(QPainter& painter, const QRect& rect) const;

  // Where the image shows: every pixel whose mask is not white, as
  // rectangles in bands (see BandedShape), the order QRegion::setRects and
  // the X server take as they are.
  const std::vector<QRect>& Shape() const { return shape_; }
  // Whether the last composition changed the shape (or was the first).
  bool ShapeChanged() const { return shapeChanged_; }

  // Pixels left to right, the right one past the last.
  struct Run {
    int left;
    int right;
    bool operator==(const Run&) const = default;
  };

 private:
  // The shown pixels of an image, row by row: row y's runs are
  // runs[runStart[y]] up to runs[runStart[y + 1]], left to right; their
  // colours follow one another in colours from colourStart[y] on.
  struct Rows {
    std::vector<Run> runs;
    std::vector<std::size_t> runStart{0};
    std::vector<QRgb> colours;
    std::vector<std::size_t> colourStart{0};
    std::size_t Count() const { return runStart.size() - 1; }
    void Clear();
    void EndRow();
    void Scatter(int y, QRgb* row) const;
  };

  // Fills into with this image's pixels from (left, top) on.
  void Render(QImage& into, int left, int top) const;
  void MarkChanged(int y, int left, int right);
  std::vector<QRect> ChangedRects(QSize reach) const;
  void BandedShape(std::vector<QRect>& rects) const;

  QSize size_;
  Rows rows_;      // the image now
  Rows previous_;  // the last one, while composing; then memory to reuse
  // Row buffers: the last image's row (zero between uses), and a row's new colours.
  std::vector<QRgb> rowScratch_;
  std::vector<QRgb> rowColours_;
  std::vector<std::uint8_t> changedTiles_;
  int tileColumns_ = 0;
  std::vector<QRect> shape_;
  std::vector<QRect> shapeScratch_;
  bool shapeChanged_ = false;
};
