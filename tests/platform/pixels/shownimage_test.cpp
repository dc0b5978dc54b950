// The shown image: the picture through the mask, only the shown pixels kept;
// its shape and the rectangles that changed since the last composition.

#include "platform/pixels/shownimage.h"

#include <QRegion>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

QRgb Expected(QRgb picture, int grey) {
  if (grey == 255) return 0;
  return qPremultiply(qRgba(qRed(picture), qGreen(picture), qBlue(picture), 255 - grey));
}

QRegion RegionOf(const std::vector<QRect>& rects) {
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

int Area(const std::vector<QRect>& rects) {
  int area = 0;
  for (const QRect& r : rects) area += r.width() * r.height();
  return area;
}

// Random pictures and masks, mostly white, with runs starting and ending at
// every offset within the eight pixels a grey mask is read by: each pixel,
// each colour and the shape come out as one pixel at a time gives them. In
// every other round colours and greys come from a few, so that neighbours
// often share one of them and not the other. Parts of the image are hidden
// (windows over it, apart, overlapping, touching, reaching past its edges),
// and nothing shows there.
TEST(ShownImage, EveryPixelAndTheShapeAsThePictureThroughTheMaskGivesThem) {
  std::mt19937 random(7);
  for (const QImage::Format maskFormat : {QImage::Format_Grayscale8, QImage::Format_RGB32}) {
    SCOPED_TRACE(maskFormat);
    for (int round = 0; round < 20; ++round) {
      const int w = 1 + static_cast<int>(random() % 45);
      const int h = 1 + static_cast<int>(random() % 12);
      QImage picture(w, h, QImage::Format_RGB32);
      QImage mask(w, h, maskFormat);
      std::vector<int> greys(static_cast<std::size_t>(w * h));
      const bool few = round % 2 == 1;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int grey = random() % 3 ? 255
                           : few        ? static_cast<int>(random() % 2 ? 0 : 120)
                                        : static_cast<int>(random() % 2 ? 0 : random() % 255);
          greys[static_cast<std::size_t>(y * w + x)] = grey;
          const QRgb colour = few ? (random() % 2 ? 0x2040C0u : 0xC04020u) : random() & 0xFFFFFFu;
          picture.setPixel(x, y, 0xFF000000u | colour);
          mask.setPixel(x, y, qRgb(grey, grey, grey));
        }
      std::vector<QRect> hidden;
      for (int i = static_cast<int>(random() % 4); i > 0; --i)
        hidden.emplace_back(static_cast<int>(random() % (w + 4)) - 2, static_cast<int>(random() % (h + 4)) - 2,
                            1 + static_cast<int>(random() % 20), 1 + static_cast<int>(random() % 6));
      QRegion hiddenRegion;
      for (const QRect& r : hidden) hiddenRegion |= r;
      ShownImage shown;
      shown.Compose(picture, mask, QSize(w, h), hidden);
      const QImage image = shown.Image();
      const QRegion shape = RegionOf(shown.Shape());
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int grey = hiddenRegion.contains(QPoint(x, y)) ? 255 : greys[static_cast<std::size_t>(y * w + x)];
          ASSERT_EQ(image.pixel(x, y), Expected(picture.pixel(x, y), grey)) << x << "," << y;
          ASSERT_EQ(shape.contains(QPoint(x, y)), grey != 255) << x << "," << y;
        }
    }
  }
}

struct Surfaces {
  QImage picture{64, 64, QImage::Format_RGB32};
  QImage mask{64, 64, QImage::Format_Grayscale8};
  Surfaces() {
    picture.fill(qRgb(200, 0, 0));
    mask.fill(255);
    // A grid's line down the whole height and a short diagonal.
    for (int y = 0; y < 64; ++y) mask.scanLine(y)[10] = 0;
    for (int i = 0; i < 20; ++i) mask.scanLine(30 + i)[20 + i] = 0;
  }
};

TEST(ShownImage, RowsWithTheSameRunsShareOneBandOfTheShape) {
  Surfaces s;
  ShownImage shown;
  shown.Compose(s.picture, s.mask, QSize(64, 64));
  // Above and below the diagonal, the line is one rectangle; beside it, one
  // band per row.
  EXPECT_TRUE(std::count(shown.Shape().begin(), shown.Shape().end(), QRect(10, 0, 1, 30)));
  EXPECT_TRUE(std::count(shown.Shape().begin(), shown.Shape().end(), QRect(10, 50, 1, 14)));
  EXPECT_EQ(shown.Shape().size(), 2u + 2 * 20);
}

TEST(ShownImage, OnlyWhatChangedIsToBeRepainted) {
  Surfaces s;
  ShownImage shown;
  const QRegion first = RegionOf(shown.Compose(s.picture, s.mask, QSize(64, 64)));
  EXPECT_TRUE(first.contains(QPoint(10, 0)));
  EXPECT_TRUE(first.contains(QPoint(39, 49)));
  EXPECT_TRUE(shown.ShapeChanged());
  EXPECT_TRUE(shown.Compose(s.picture, s.mask, QSize(64, 64)).empty());
  EXPECT_FALSE(shown.ShapeChanged());

  struct Change {
    const char* what;
    QPoint at;
    std::function<void(Surfaces&)> apply;
    bool shapeChanges;
  };
  const Change changes[] = {
      {"a pixel appears", {50, 5}, [](Surfaces& t) { t.mask.scanLine(5)[50] = 0; }, true},
      {"a pixel goes", {25, 35}, [](Surfaces& t) { t.mask.scanLine(35)[25] = 255; }, true},
      {"a pixel turns grey", {10, 40}, [](Surfaces& t) { t.mask.scanLine(40)[10] = 128; }, false},
      {"a pixel's colour", {10, 60}, [](Surfaces& t) { t.picture.setPixel(10, 60, qRgb(0, 0, 200)); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Surfaces t;
    ShownImage changed;
    changed.Compose(t.picture, t.mask, QSize(64, 64));
    const QRegion shapeBefore = RegionOf(changed.Shape());
    c.apply(t);
    const std::vector<QRect> rects = changed.Compose(t.picture, t.mask, QSize(64, 64));
    EXPECT_TRUE(RegionOf(rects).contains(c.at));
    EXPECT_LE(Area(rects), 32 * 32);
    EXPECT_EQ(changed.ShapeChanged(), c.shapeChanges);
    // The shape as it was, less what it lost and with what it gained.
    EXPECT_EQ(RegionOf(changed.Shape()),
              (shapeBefore - RegionOf(changed.ShapeLost())) | RegionOf(changed.ShapeGained()));
    EXPECT_EQ(changed.Image().pixel(c.at), Expected(t.picture.pixel(c.at), qGray(t.mask.pixel(c.at))));
  }

  // Narrower, the part of the diagonal beyond the new width is to be
  // repainted (transparent); wider again, it comes back.
  const std::vector<QRect> narrower = shown.Compose(s.picture, s.mask, QSize(30, 64));
  EXPECT_TRUE(RegionOf(narrower).contains(QPoint(35, 45)));
  EXPECT_TRUE(RegionOf(shown.ShapeLost()).contains(QPoint(35, 45)));
  EXPECT_FALSE(RegionOf(narrower).intersects(QRect(0, 0, 64, 30)));
  EXPECT_EQ(shown.Image().size(), QSize(30, 64));
  EXPECT_TRUE(RegionOf(shown.Compose(s.picture, s.mask, QSize(64, 64))).contains(QPoint(35, 45)));
  EXPECT_EQ(qAlpha(shown.Image().pixel(35, 45)), 255);
}

// A window moved over the image hides what it covers and uncovers what it
// left: both are to be repainted, and the shape follows by what it gained
// and lost.
TEST(ShownImage, AHiddenPartThatMovesIsRepaintedWhereItWasAndWhereItIs) {
  Surfaces s;
  ShownImage shown;
  shown.Compose(s.picture, s.mask, QSize(64, 64), {QRect(0, 0, 16, 8)});
  EXPECT_FALSE(RegionOf(shown.Shape()).contains(QPoint(10, 5)));
  const QRegion before = RegionOf(shown.Shape());
  const std::vector<QRect> changed = shown.Compose(s.picture, s.mask, QSize(64, 64), {QRect(5, 40, 30, 5)});
  EXPECT_TRUE(RegionOf(changed).contains(QPoint(10, 5)));
  EXPECT_TRUE(RegionOf(changed).contains(QPoint(10, 42)));
  EXPECT_TRUE(RegionOf(changed).contains(QPoint(31, 41)));
  EXPECT_FALSE(shown.ShapeChangedAllOver());
  EXPECT_EQ(RegionOf(shown.ShapeGained()), QRegion(10, 0, 1, 8));
  EXPECT_EQ(RegionOf(shown.ShapeLost()), QRegion(10, 40, 1, 5) | QRegion(30, 40, 1, 1) | QRegion(31, 41, 1, 1) |
                                             QRegion(32, 42, 1, 1) | QRegion(33, 43, 1, 1) | QRegion(34, 44, 1, 1));
  EXPECT_EQ(RegionOf(shown.Shape()), (before - RegionOf(shown.ShapeLost())) | RegionOf(shown.ShapeGained()));
  EXPECT_EQ(shown.Image().pixel(10, 42), 0u);
  EXPECT_EQ(qAlpha(shown.Image().pixel(10, 5)), 255);
  // Gone, everything shows again.
  shown.Compose(s.picture, s.mask, QSize(64, 64));
  EXPECT_EQ(qAlpha(shown.Image().pixel(10, 42)), 255);
  EXPECT_EQ(qAlpha(shown.Image().pixel(32, 42)), 255);
}

// While the picture stands, a window moved over it changes only the rows it
// crosses: composed there alone, the image, its shape, what it gained and
// lost and what is to be repainted are as a whole composition gives them,
// in an image tall enough to be composed on several cores.
TEST(ShownImage, OnlyTheRowsAHiddenPartChangedInAreComposedAnew) {
  const QSize size(96, 1200);
  QImage picture(size, QImage::Format_RGB32);
  QImage mask(size, QImage::Format_Grayscale8);
  picture.fill(qRgb(200, 0, 0));
  mask.fill(255);
  for (int y = 0; y < size.height(); ++y) {
    mask.scanLine(y)[10] = 0;
    mask.scanLine(y)[(y * 7) % size.width()] = static_cast<uchar>(y % 200);
  }
  std::mt19937 random(11);
  ShownImage inRows;
  ShownImage whole;
  std::vector<QRect> hidden{QRect(0, 0, 16, 8)};
  inRows.Compose(picture, mask, size, hidden);
  whole.Compose(picture, mask, size, hidden);
  for (int round = 0; round < 30; ++round) {
    const std::vector<QRect> before = hidden;
    hidden = {QRect(static_cast<int>(random() % 100) - 4, static_cast<int>(random() % 1210) - 5,
                    1 + static_cast<int>(random() % 60), 1 + static_cast<int>(random() % 300))};
    QRegion differ = QRegion(before.front()) ^ QRegion(hidden.front());
    const QRect rows = differ.boundingRect();
    const std::vector<QRect> changed =
        inRows.Compose(picture, mask, size, hidden, ShownImage::RowSpan{rows.top(), rows.top() + rows.height()});
    const std::vector<QRect> changedWhole = whole.Compose(picture, mask, size, hidden);
    ASSERT_EQ(inRows.Image(), whole.Image()) << "round " << round;
    ASSERT_EQ(inRows.Shape(), whole.Shape()) << "round " << round;
    ASSERT_EQ(RegionOf(inRows.ShapeGained()), RegionOf(whole.ShapeGained())) << "round " << round;
    ASSERT_EQ(RegionOf(inRows.ShapeLost()), RegionOf(whole.ShapeLost())) << "round " << round;
    ASSERT_EQ(RegionOf(changed), RegionOf(changedWhole)) << "round " << round;
  }
}

// Resized, an image of many runs a row (many guides, each of which moves) is
// repainted whole and its shape sent whole, without working out what moved.
TEST(ShownImage, AResizedImageOfManyGuidesIsRepaintedWhole) {
  QImage picture(64, 64, QImage::Format_RGB32);
  picture.fill(qRgb(200, 0, 0));
  QImage mask(64, 64, QImage::Format_Grayscale8);
  mask.fill(255);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; x += 4) mask.scanLine(y)[x] = 0;
  ShownImage shown;
  shown.Compose(picture, mask, QSize(64, 64));
  EXPECT_EQ(shown.Compose(picture, mask, QSize(63, 63)), std::vector<QRect>{QRect(0, 0, 64, 64)});
  EXPECT_TRUE(shown.ShapeChanged());
  EXPECT_TRUE(shown.ShapeChangedAllOver());
  EXPECT_EQ(RegionOf(shown.Shape()), RegionOf(shown.Shape()) & QRect(0, 0, 63, 63));
  EXPECT_TRUE(RegionOf(shown.Shape()).contains(QPoint(60, 62)));
  // The same size again: compared, and nothing changed.
  EXPECT_TRUE(shown.Compose(picture, mask, QSize(63, 63)).empty());
  EXPECT_FALSE(shown.ShapeChanged());
}

}  // namespace
