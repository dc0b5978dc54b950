#include "platform/pixels/shownimage.h"

#include "platform/pixels/parallelparts.h"
#include "platform/pixels/shownrow.h"

#include <algorithm>

using namespace shownrow;

namespace {

// Changes are repainted in squares of this side: a line that moves repaints
// a few of them, not its whole bounding box.
constexpr int kTile = 32;
// Runs a row on average up to which an image is compared with the last one
// after a resize.
constexpr std::size_t kFewRunsARow = 4;
// How many rows ahead the picture's pixels are fetched.
constexpr int kFetchAhead = 4;

// The parts of runs that the other runs (of the same row) leave uncovered,
// each handed to f as left and right.
template <class F>
void Uncovered(const Run* runs, const Run* runsEnd, const Run* other, const Run* otherEnd, F f) {
  for (; runs != runsEnd; ++runs) {
    int x = runs->left;
    while (x < runs->right) {
      while (other != otherEnd && other->right <= x) ++other;
      if (other == otherEnd || other->left >= runs->right) {
        f(x, runs->right);
        break;
      }
      if (other->left > x) f(x, other->left);
      x = other->right;
    }
  }
}

}  // namespace

std::vector<QRect> ShownImage::Compose(const QImage& picture, const QImage& mask, QSize size,
                                       const std::vector<QRect>& hidden, std::optional<RowSpan> changedRows) {
  const QSize before = size_;
  const bool firstImage = before.isEmpty();
  size_ = size;
  // A change may lie wherever the last image or this one reaches.
  const QSize reach = size.expandedTo(before);
  tileColumns_ = (reach.width() + kTile - 1) / kTile;
  changedTiles_.assign(
      static_cast<std::size_t>(tileColumns_) * static_cast<std::size_t>((reach.height() + kTile - 1) / kTile), 0);
  std::swap(previous_, rows_);
  // After a resize every guide moves: in an image of more than a few runs a
  // row nearly all of it changes, and working out where costs more than
  // repainting it whole.
  const bool compared =
      !firstImage && (size == before || previous_.runs.size() <= kFewRunsARow * previous_.Count());
  changedAllOver_ = !compared;

  // The rows composed anew, the others kept as they were; parts of whole
  // rows of tiles, so that each marks its own tiles changed, each large
  // enough to be worth a core.
  const int allRows = std::max(size.height(), static_cast<int>(previous_.Count()));
  const bool someRows = changedRows && compared && size == before;
  const int top = someRows ? std::clamp(changedRows->top, 0, allRows) / kTile * kTile : 0;
  const int bottom = someRows ? std::clamp(changedRows->bottom, top, allRows) : allRows;
  const int rows = bottom - top;
  const int parts = parallelparts::PartsOfRows(rows);
  const int partRows = ((rows + parts - 1) / parts + kTile - 1) / kTile * kTile;
  if (parts_.size() < static_cast<std::size_t>(parts)) parts_.resize(static_cast<std::size_t>(parts));
  Source source{picture, mask, hidden, reach.width(), compared, {}, {}};
  // Every index of a table reads as a colour: those past its end as none.
  const QList<QRgb> colours = picture.colorTable();
  std::copy_n(colours.begin(), std::min<qsizetype>(colours.size(), 256), source.colourTable.begin());
  const QList<QRgb> maskColours = mask.colorTable();
  source.maskGreys.fill(0);
  for (qsizetype i = 0; i < std::min<qsizetype>(maskColours.size(), 256); ++i)
    source.maskGreys[static_cast<std::size_t>(i)] = static_cast<uchar>(ColourMask{&maskColours[i]}(0));
  parallelparts::Run(parts, [&](int i) {
    ComposeRows(source, top + i * partRows, std::min(bottom, top + (i + 1) * partRows),
                parts_[static_cast<std::size_t>(i)]);
  });
  rows_.Clear();
  gained_.Clear();
  lost_.Clear();
  const auto keep = [this](int first, int last) {
    rows_.Append(previous_, first, last);
    for (int y = first; y < last; ++y) gained_.EndRow(), lost_.EndRow();
  };
  keep(0, top);
  for (int i = 0; i < parts; ++i) {
    const Part& part = parts_[static_cast<std::size_t>(i)];
    rows_.Append(part.rows);
    gained_.Append(part.gained);
    lost_.Append(part.lost);
  }
  keep(bottom, allRows);

  changedAllOver_ = changedAllOver_ || gained_.runs.size() + lost_.runs.size() > rows_.runs.size();
  shapeChanged_ = !compared || !gained_.runs.empty() || !lost_.runs.empty();
  if (shapeChanged_) shapeMade_ = false;
  return compared ? ChangedRects(reach) : std::vector<QRect>{QRect(QPoint(0, 0), reach)};
}

void ShownImage::ComposeRows(const Source& source, int top, int bottom, Part& part) {
  const int width = size_.width();
  const int height = size_.height();
  const QImage& picture = source.picture;
  const QImage& mask = source.mask;
  const int w = std::min({width, picture.width(), mask.width()});
  const int h = std::min({height, picture.height(), mask.height()});
  const bool indexedPicture = picture.format() == QImage::Format_Indexed8;
  part.rows.Clear();
  part.gained.Clear();
  part.lost.Clear();
  if (part.scratch.size() < static_cast<std::size_t>(source.reachWidth))
    part.scratch.resize(static_cast<std::size_t>(source.reachWidth), 0u);
  if (part.colours.size() < static_cast<std::size_t>(width)) part.colours.resize(static_cast<std::size_t>(width));
  part.hidden.clear();

  QRgb* scratch = source.compared ? part.scratch.data() : nullptr;
  for (int y = top; y < bottom; ++y) {
    auto changed = [this, y](int left, int right) { MarkChanged(y, left, right); };
    const bool compare = source.compared && static_cast<std::size_t>(y) < previous_.Count();
    if (compare) previous_.Scatter(y, scratch);
    if (y < h) {
      const uchar* line = picture.constScanLine(y);
      const uchar* ahead = picture.constScanLine(std::min(y + kFetchAhead, h - 1));
      auto compose = [&](auto rowMask) {
        auto composeFrom = [&](auto colours) {
          return ComposeRow(colours, rowMask, w, scratch, part.rows.runs, part.colours.data(), changed);
        };
        if (indexedPicture) return composeFrom(IndexedColours{line, ahead, source.colourTable.data()});
        return composeFrom(DirectColours{reinterpret_cast<const QRgb*>(line), reinterpret_cast<const QRgb*>(ahead)});
      };
      // Rows without a hidden part keep the plain search.
      auto composeUnlessHidden = [&](auto rowMask) {
        if (part.hidden.empty()) return compose(rowMask);
        return compose(HiddenMask<decltype(rowMask)>{rowMask, part.hidden.data(), part.hidden.data() + part.hidden.size()});
      };
      if (!source.hidden.empty()) HiddenInRow(source.hidden, y, w, part.hidden);
      const uchar* maskLine = mask.constScanLine(y);
      int n = 0;
      if (mask.format() == QImage::Format_Grayscale8)
        n = composeUnlessHidden(GreyMask{maskLine});
      else if (mask.format() == QImage::Format_Indexed8)
        n = composeUnlessHidden(IndexedMask{maskLine, source.maskGreys.data()});
      else
        n = composeUnlessHidden(ColourMask{reinterpret_cast<const QRgb*>(maskLine)});
      part.rows.colours.insert(part.rows.colours.end(), part.colours.data(), part.colours.data() + n);
    }
    // The shape gained what the row's runs cover anew, and lost what showed
    // before and shows no more; those pixels are taken out of scratch too
    // (the covered ones were as the row was composed).
    if (source.compared) {
      const Run* now = part.rows.runs.data() + part.rows.runStart.back();
      const Run* nowEnd = part.rows.runs.data() + part.rows.runs.size();
      const Run* was = compare ? previous_.Begin(y) : nullptr;
      const Run* wasEnd = compare ? previous_.End(y) : nullptr;
      Uncovered(now, nowEnd, was, wasEnd, [&part](int left, int right) { part.gained.runs.push_back({left, right}); });
      Uncovered(was, wasEnd, now, nowEnd, [&](int left, int right) {
        std::fill(scratch + left, scratch + right, 0u);
        changed(left, right);
        part.lost.runs.push_back({left, right});
      });
      part.gained.EndRow();
      part.lost.EndRow();
    }
    if (y < height) part.rows.EndRow();
  }
}

void ShownImage::HiddenInRow(const std::vector<QRect>& hidden, int y, int width, std::vector<Run>& row) {
  row.clear();
  for (const QRect& r : hidden)
    if (r.top() <= y && y <= r.bottom() && r.left() < width && r.right() >= 0 && !r.isEmpty())
      row.push_back({std::max(r.left(), 0), std::min(r.left() + r.width(), width)});
  std::sort(row.begin(), row.end(), [](Run a, Run b) { return a.left < b.left; });
  // Overlapping or touching runs become one.
  std::size_t kept = 0;
  for (const Run& run : row) {
    if (kept > 0 && run.left <= row[kept - 1].right)
      row[kept - 1].right = std::max(row[kept - 1].right, run.right);
    else
      row[kept++] = run;
  }
  row.resize(kept);
}

void ShownImage::MarkChanged(int y, int left, int right) {
  std::uint8_t* row = changedTiles_.data() + static_cast<std::size_t>(y / kTile) * tileColumns_;
  std::fill(row + left / kTile, row + (right - 1) / kTile + 1, std::uint8_t{1});
}

// Every rectangle repainted costs a request to the X server and a report to
// the compositing manager: changed tiles a little apart share one, and when
// most of the image changed (a resize step moves every guide) it is
// repainted whole.
std::vector<QRect> ShownImage::ChangedRects(QSize reach) const {
  constexpr std::size_t kGap = 2;  // unchanged tiles a rectangle may span
  std::vector<QRect> rects;
  const QRect inside(QPoint(0, 0), reach);
  std::int64_t area = 0;
  const auto columns = static_cast<std::size_t>(tileColumns_);
  for (std::size_t row = 0; row * columns < changedTiles_.size(); ++row) {
    const std::uint8_t* tiles = changedTiles_.data() + row * columns;
    for (std::size_t i = 0; i < columns;) {
      if (!tiles[i]) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      for (std::size_t j = end; j < columns && j <= end + kGap; ++j)
        if (tiles[j]) end = j + 1;
      const QRect r = QRect(static_cast<int>(i) * kTile, static_cast<int>(row) * kTile,
                            static_cast<int>(end - i) * kTile, kTile) & inside;
      rects.push_back(r);
      area += std::int64_t{r.width()} * r.height();
      i = end;
    }
  }
  if (2 * area > std::int64_t{reach.width()} * reach.height()) return {inside};
  return rects;
}

// Consecutive rows with the same runs share one band of rectangles, which is
// what a grid's rows mostly are. Bands top to bottom and rectangles left to
// right within each is the order the X server takes without sorting: for a
// screen-sized overlay with every guide on, ten times faster than the fewer
// rectangles of runs merged down the rows one by one.
std::vector<QRect> ShownImage::Bands(const Spans& spans) {
  std::vector<QRect> rects;
  Bands(spans, rects);
  return rects;
}

void ShownImage::Bands(const Spans& spans, std::vector<QRect>& rects) {
  rects.clear();
  const int rows = static_cast<int>(spans.Count());
  int bandTop = 0;
  for (int y = 1; y <= rows; ++y) {
    const Run* band = spans.Begin(bandTop);
    const Run* bandEnd = spans.End(bandTop);
    if (y < rows && std::equal(band, bandEnd, spans.Begin(y), spans.End(y))) continue;
    for (const Run* run = band; run != bandEnd; ++run)
      rects.emplace_back(run->left, bandTop, run->right - run->left, y - bandTop);
    bandTop = y;
  }
}

QRegion ShownImage::Region(const std::vector<QRect>& bands) {
  QRegion region;
  region.setRects(bands.data(), static_cast<int>(bands.size()));
  return region;
}

const std::vector<QRect>& ShownImage::Shape() const {
  // Made in the same memory each time: a screen's shape is hundreds of
  // kilobytes.
  if (!shapeMade_) Bands(rows_, shape_);
  shapeMade_ = true;
  return shape_;
}
