// The extra golden lines toward the grid's edges and their labels, read back
// from picture and mask.

#include "support/overlayfixture.h"

#include <QString>

namespace CM = ControlModule;

namespace {

// Where the extra lines k = 2 to 5 of each side lie: columns of the left and
// right sides, rows of the top and bottom ones.
struct ExtraLines {
  int left[4], right[4], top[4], bottom[4];
};

struct ExtrasGrid {
  const char* name;
  int width, height, border;
  ExtraLines golden, centre;
  // A row and a column that no line of either mode takes.
  int freeRow, freeColumn;
};

const ExtrasGrid kGrids[] = {
    {"factory grid", 324, 200, 0,
     {{75, 46, 28, 17}, {247, 276, 294, 305}, {46, 28, 17, 10}, {152, 170, 181, 188}},
     {{99, 61, 37, 23}, {223, 261, 285, 299}, {61, 37, 23, 14}, {137, 161, 175, 184}},
     130, 130},
    {"600 x 400 grid in a border of 20", 600, 400, 20,
     {{161, 107, 73, 52}, {477, 531, 565, 586}, {113, 77, 55, 41}, {325, 361, 383, 397}},
     {{204, 134, 90, 63}, {434, 504, 548, 575}, {143, 95, 66, 48}, {295, 343, 372, 390}},
     250, 250},
};

// Whether any mask pixel in the rectangle is dark: a label was drawn there.
bool HasInk(const Picture& mask, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if ((mask.Pixel(x, y) & 0xFF) < 0x80) return true;
  return false;
}

// The lowest row with ink in the columns, or -1.
int LowestInkRow(const Picture& mask, int left, int right, int top, int bottom) {
  for (int y = bottom; y >= top; --y)
    if (HasInk(mask, left, y, right, y)) return y;
  return -1;
}

}  // namespace

class GridExtrasTest : public OverlayFixture {
 protected:
  void SetSides(CM::Integer centre, CM::Integer left, CM::Integer right, CM::Integer top, CM::Integer bottom) {
    CM::GridCustomCenter = centre;
    CM::GridCustomLeft = left;
    CM::GridCustomRight = right;
    CM::GridCustomTop = top;
    CM::GridCustomBottom = bottom;
  }

  // A vertical line at x over the whole grid and one pixel above it, alone
  // in its neighbourhood; or no line at x.
  void ExpectColumn(const ExtrasGrid& g, int x, bool drawn) {
    SCOPED_TRACE(testing::Message() << "column " << x);
    EXPECT_EQ(IsGuide(x, g.freeRow), drawn);
    if (!drawn) return;
    EXPECT_FALSE(IsGuide(x - 1, g.freeRow));
    EXPECT_FALSE(IsGuide(x + 1, g.freeRow));
    if (g.border > 0) {
      EXPECT_TRUE(IsGuide(x, g.border - 1));
      EXPECT_FALSE(IsGuide(x, g.border + g.height));
    }
  }

  void ExpectRow(const ExtrasGrid& g, int y, bool drawn) {
    SCOPED_TRACE(testing::Message() << "row " << y);
    EXPECT_EQ(IsGuide(g.freeColumn, y), drawn);
    if (!drawn) return;
    EXPECT_FALSE(IsGuide(g.freeColumn, y - 1));
    EXPECT_FALSE(IsGuide(g.freeColumn, y + 1));
    if (g.border > 0) {
      EXPECT_TRUE(IsGuide(g.border - 1, y));
      EXPECT_FALSE(IsGuide(g.border + g.width, y));
    }
  }
};

TEST_F(GridExtrasTest, LineCountGivesEachSideItsExtraLinesInBothModes) {
  for (const ExtrasGrid& g : kGrids) {
    SCOPED_TRACE(g.name);
    MakeOverlay(g.width, g.height, g.border);
    for (CM::Integer centre : {0, 1}) {
      SCOPED_TRACE(centre ? "centre mode" : "golden mode");
      const ExtraLines& lines = centre ? g.centre : g.golden;
      for (CM::Integer count : {1, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "LineCount " << count);
        SetSides(centre, 1, 1, 1, 1);
        CM::LineCount = count;
        overlay->Redraw();
        for (int k = 0; k < 4; ++k) {
          const bool drawn = k < count - 1;
          ExpectColumn(g, lines.left[k], drawn);
          ExpectColumn(g, lines.right[k], drawn);
          ExpectRow(g, lines.top[k], drawn);
          ExpectRow(g, lines.bottom[k], drawn);
        }
      }
    }
  }
}

TEST_F(GridExtrasTest, EachSideNeedsItsOwnFlagAboveZero) {
  const ExtrasGrid& g = kGrids[0];
  struct Case {
    const char* name;
    CM::Integer centre, left, right, top, bottom;
    bool leftDrawn, rightDrawn, topDrawn, bottomDrawn;
  };
  const Case cases[] = {
      {"golden, left off", 0, 0, 1, 1, 1, false, true, true, true},
      {"golden, flags of 2 count", 0, 2, 2, 2, 2, true, true, true, true},
      {"golden, negative and 0 do not", 0, 1, -1, 1, 0, true, false, true, false},
      // The centre line needs a flag of exactly 1; its extras any flag above 0.
      {"centre, left 2 alone", 1, 2, 0, 0, 1, true, false, false, true},
      {"mode 2 draws none", 2, 1, 1, 1, 1, false, false, false, false},
  };
  CM::LineCount = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSides(c.centre, c.left, c.right, c.top, c.bottom);
    overlay->Redraw();
    const ExtraLines& lines = c.centre == 1 ? g.centre : g.golden;
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(IsGuide(lines.left[k], g.freeRow), c.leftDrawn);
      EXPECT_EQ(IsGuide(lines.right[k], g.freeRow), c.rightDrawn);
      EXPECT_EQ(IsGuide(g.freeColumn, lines.top[k]), c.topDrawn);
      EXPECT_EQ(IsGuide(g.freeColumn, lines.bottom[k]), c.bottomDrawn);
    }
  }
}

TEST_F(GridExtrasTest, ExtraLinesKeepTheirOwnGoldenRatioWhenVaridChanges) {
  const ExtrasGrid& g = kGrids[0];
  CM::LineCount = 3;
  CM::Varid = 1.5;
  overlay->Redraw();
  for (int k = 0; k < 2; ++k) {
    ExpectColumn(g, g.golden.left[k], true);
    ExpectColumn(g, g.golden.right[k], true);
    ExpectRow(g, g.golden.top[k], true);
    ExpectRow(g, g.golden.bottom[k], true);
  }
}

TEST_F(GridExtrasTest, LabelsReadScaledDistancesBesideTheirLines) {
  MakeOverlay(600, 400, 20);
  CM::LineCount = 3;
  CM::DataXYPoints = true;
  CM::DataScaling = 2.5;
  overlay->Redraw();
  // The last vertical label is the right side's third line (512), the last
  // horizontal one the bottom side's (342).
  EXPECT_EQ(CM::GridPointX, "1280");
  EXPECT_EQ(CM::GridPointY, "855");
  EXPECT_GT(CM::GridPointWidth, 0);
  const Picture& mask = *overlay->Mask();
  // A vertical extra line's label starts at its line (x 161), above the grid.
  EXPECT_TRUE(HasInk(mask, 161, 10, 185, 18));
  EXPECT_FALSE(HasInk(mask, 130, 10, 159, 18));
  // A horizontal one ends 3 pixels left of the grid, its baseline one pixel
  // above its line (y 113), where a grid line's label (line y 172) has its
  // baseline on the line.
  EXPECT_TRUE(HasInk(mask, 0, 104, 17, 112));
  EXPECT_FALSE(HasInk(mask, 18, 104, 19, 112));
  const int extraBottom = LowestInkRow(mask, 0, 17, 100, 118);
  const int gridBottom = LowestInkRow(mask, 0, 17, 160, 176);
  ASSERT_NE(extraBottom, -1);
  ASSERT_NE(gridBottom, -1);
  EXPECT_EQ(113 - extraBottom, 172 - gridBottom + 1);
}

TEST_F(GridExtrasTest, DrawsWithThePensTheGridLinesLeft) {
  CM::LineCount = 2;
  overlay->Redraw();
  constexpr Color kGreen = 0x00FF00;
  overlay->pg->ForeColor = kGreen;
  overlay->RedrawGridExtras();
  EXPECT_EQ(PictureAt(kGrids[0].golden.left[0], kGrids[0].freeRow), kGreen);
}
