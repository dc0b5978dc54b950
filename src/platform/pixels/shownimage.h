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
#include <QRegion>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

class ShownImage {
 public:
  // Rows from top up to bottom.
  struct RowSpan {
    int top;
    int bottom;
  };

  // Composes picture through mask at the given size and returns the
  // rectangles where it differs from the last image (of its size or
  // another): tiles merged along their rows, in the order QRegion::setRects
  // takes; or the whole image, when most of it changed. Nothing shows inside
  // the hidden rectangles, whatever the mask says there. Where the picture,
  // mask and size are those of the last composition and the hidden
  // rectangles changed only within `changedRows`, only those rows are
  // composed anew: the cost of a window moved over a screen-sized overlay
  // is that of the rows it crosses.
  std::vector<QRect> Compose(const QImage& picture, const QImage& mask, QSize size,
                             const std::vector<QRect>& hidden = {}, std::optional<RowSpan> changedRows = {});

  QSize Size() const { return size_; }
  // The whole image, made on request.
  QImage Image() const;
  // Paints the image's pixels inside rect, transparent where nothing shows,
  // replacing what the painter's device held there.
  void Paint(QPainter& painter, const QRect& rect) const;
  // Writes the shown pixels inside rect into an image of the same pixels
  // that is transparent there already, leaving the others as they are.
  void PutShown(QImage& cleared, const QRect& rect) const { PutShown(cleared, rect, QPoint(0, 0)); }

  // Rectangles this gives, in bands, as a region.
  static QRegion Region(const std::vector<QRect>& bands);

  // Where the image shows: every pixel whose mask is not white, as
  // rectangles in bands (see Bands), the order QRegion::setRects and the X
  // server take as they are. Made on request.
  const std::vector<QRect>& Shape() const;
  // Whether the last composition changed the shape (or was the first).
  bool ShapeChanged() const { return shapeChanged_; }
  // Whether it changed in more places than it has (sent whole, it is less),
  // or was not compared with the last one at all.
  bool ShapeChangedAllOver() const { return changedAllOver_; }
  // Otherwise how it changed: the pixels it gained and those it lost, in bands.
  std::vector<QRect> ShapeGained() const { return Bands(gained_); }
  std::vector<QRect> ShapeLost() const { return Bands(lost_); }

  // Pixels left to right, the right one past the last.
  struct Run {
    int left;
    int right;
    bool operator==(const Run&) const = default;
  };

 private:
  // Runs of pixels row by row: row y's are runs[runStart[y]] up to
  // runs[runStart[y + 1]], left to right.
  struct Spans {
    std::vector<Run> runs;
    std::vector<std::size_t> runStart{0};
    std::size_t Count() const { return runStart.size() - 1; }
    const Run* Begin(int y) const { return runs.data() + runStart[y]; }
    const Run* End(int y) const { return runs.data() + runStart[y + 1]; }
    void Clear();
    void EndRow() { runStart.push_back(runs.size()); }
    // The rows of more after these; or its rows from first up to last.
    void Append(const Spans& more);
    void Append(const Spans& more, int first, int last);
  };
  // The shown pixels of an image: their runs, and their colours one after
  // another in colours, row y's from colourStart[y] on.
  struct Rows : Spans {
    std::vector<QRgb> colours;
    std::vector<std::size_t> colourStart{0};
    void Clear();
    void EndRow();
    void Append(const Rows& more);
    void Append(const Rows& more, int first, int last);
    void Scatter(int y, QRgb* row) const;
  };
  // What one part of a composition makes of its rows, and the row buffers
  // it uses: the last image's row (zero between uses), a row's new colours
  // and its hidden runs.
  struct Part {
    Rows rows;
    Spans gained;
    Spans lost;
    std::vector<QRgb> scratch;
    std::vector<QRgb> colours;
    std::vector<Run> hidden;
  };
  struct Source {
    const QImage& picture;
    const QImage& mask;
    const std::vector<QRect>& hidden;
    int reachWidth;
    bool compared;  // with the last image
    std::array<QRgb, 256> colourTable;  // an indexed picture's
    std::array<uchar, 256> maskGreys;   // the greys of an indexed mask's colours
  };

  // Fills into with this image's pixels from (left, top) on.
  void Render(QImage& into, int left, int top) const;
  // The shown pixels inside area into an image whose (0, 0) is origin here.
  void PutShown(QImage& into, const QRect& area, QPoint origin) const;
  // Those of the rows from top up to bottom, into the image's pixels.
  void PutShownRows(uchar* bits, qsizetype stride, const QRect& area, QPoint origin, int top, int bottom) const;
  // Composes the rows from top up to bottom into part; marks the tiles
  // they changed.
  void ComposeRows(const Source& source, int top, int bottom, Part& part);
  // The hidden rectangles' part of row y within width, left to right and
  // apart, into row.
  static void HiddenInRow(const std::vector<QRect>& hidden, int y, int width, std::vector<Run>& row);
  void MarkChanged(int y, int left, int right);
  std::vector<QRect> ChangedRects(QSize reach) const;
  static std::vector<QRect> Bands(const Spans& spans);
  static void Bands(const Spans& spans, std::vector<QRect>& rects);

  QSize size_;
  Rows rows_;      // the image now
  Rows previous_;  // the last one, while composing; then memory to reuse
  std::vector<Part> parts_;
  std::vector<std::uint8_t> changedTiles_;
  int tileColumns_ = 0;
  Spans gained_;  // what the last composition added to the shape
  Spans lost_;    // and what it took away
  bool shapeChanged_ = false;
  bool changedAllOver_ = false;
  mutable std::vector<QRect> shape_;
  mutable bool shapeMade_ = false;
};
