// The full redraw: background, handle frame, grid edge and grid lines, read
// back pixel by pixel from the picture and the mask.

#include "support/overlayfixture.h"

#include <QString>

namespace CM = ControlModule;

namespace {

struct Probe {
  int x, y;
  Color picture, mask;
};

constexpr Color kHandle = 0xDDDDDD;
constexpr Color kRed = 0xFF0000;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kOutline = 0xB4B4B4;  // RGB(180, 180, 180)

// Whether any mask pixel in the rectangle is dark: a label was drawn there.
bool HasInk(const Picture& mask, int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if ((mask.Pixel(x, y) & 0xFF) < 0x80) return true;
  return false;
}

}  // namespace

class RedrawTest : public OverlayFixture {
 protected:
  void ExpectPixels(const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
      SCOPED_TRACE(testing::Message() << "at (" << p.x << ", " << p.y << ")");
      EXPECT_EQ(PictureAt(p.x, p.y), p.picture);
      EXPECT_EQ(MaskAt(p.x, p.y), p.mask);
    }
  }
};

TEST_F(RedrawTest, FactoryGridDrawsFrameEdgeAndGoldenLines) {
  overlay->Redraw();
  EXPECT_EQ(CM::OverlayWidth, 324);
  EXPECT_EQ(CM::OverlayHeight, 200);
  EXPECT_EQ(overlay->x2, 323);
  EXPECT_EQ(overlay->y2, 199);
  ExpectPixels({
      // grid edge over the outline, on the outermost pixels
      {0, 0, kRed, kBlack}, {323, 100, kRed, kBlack}, {100, 199, kRed, kBlack}, {0, 100, kRed, kBlack},
      // handle bands: top rows 1..25, bottom the last 12 rows, sides 12 columns
      {50, 1, kHandle, kHandle}, {50, 25, kHandle, kHandle}, {50, 26, kWhite, kWhite},
      {50, 188, kHandle, kHandle}, {50, 187, kWhite, kWhite},
      {12, 100, kHandle, kHandle}, {13, 100, kWhite, kWhite},
      {311, 100, kWhite, kWhite}, {312, 100, kHandle, kHandle},
      // golden verticals at 199 (200 from O - 1) and 123 (124), horizontals at 123 and 75
      {199, 100, kRed, kBlack}, {198, 100, kWhite, kWhite}, {200, 100, kWhite, kWhite},
      {123, 100, kRed, kBlack}, {122, 100, kWhite, kWhite},
      {50, 123, kRed, kBlack}, {50, 124, kWhite, kWhite},
      {50, 75, kRed, kBlack}, {50, 76, kWhite, kWhite},
      // the lines run through the handle bands to the edges
      {199, 10, kRed, kBlack}, {20, 75, kRed, kBlack},
  });
}

TEST_F(RedrawTest, BorderedGridKeepsOutlineAndPlacesLinesFromTheOrigin) {
  MakeOverlay(600, 400, 20);
  overlay->Redraw();
  EXPECT_EQ(CM::OverlayWidth, 640);
  EXPECT_EQ(CM::OverlayHeight, 440);
  // b = 371, a = 229, e = 247, d = 153, counted from O - 1 = 19
  ExpectPixels({
      {0, 0, kRed, kOutline}, {639, 200, kRed, kOutline}, {200, 439, kRed, kOutline}, {0, 200, kRed, kOutline},
      {20, 20, kRed, kBlack}, {619, 200, kRed, kBlack}, {300, 419, kRed, kBlack}, {20, 300, kRed, kBlack},
      {21, 300, kWhite, kWhite}, {618, 300, kWhite, kWhite},
      {390, 19, kRed, kBlack}, {390, 419, kRed, kBlack}, {390, 18, kHandle, kHandle}, {390, 420, kWhite, kWhite},
      {248, 300, kRed, kBlack}, {249, 300, kWhite, kWhite},
      {19, 266, kRed, kBlack}, {619, 266, kRed, kBlack}, {18, 266, kWhite, kWhite}, {12, 266, kHandle, kHandle}, {620, 266, kWhite, kWhite},
      {300, 172, kRed, kBlack}, {300, 173, kWhite, kWhite},
  });
}

TEST_F(RedrawTest, CentreModeDrawsOneLineEachWay) {
  CM::GridCustomCenter = 1;
  overlay->Redraw();
  ExpectPixels({{161, 100, kRed, kBlack}, {50, 99, kRed, kBlack}, {199, 100, kWhite, kWhite},
                {123, 100, kWhite, kWhite}, {50, 123, kWhite, kWhite}});
}

TEST_F(RedrawTest, LineFlagsChooseWhatIsDrawn) {
  struct Case {
    const char* name;
    std::int64_t center, left, right, top, bottom;
    bool v199, v123, h123, h75, v161, h99;
  };
  const Case cases[] = {
      {"golden, only right", 0, 0, 1, 0, 0, true, false, false, false, false, false},
      {"golden, flag 2 counts", 0, 2, 0, 2, 0, false, true, false, true, false, false},
      {"golden, negative draws nothing", 0, -1, -1, -1, -1, false, false, false, false, false, false},
      {"centre, flag 2 does not count", 1, 2, 2, 1, 0, false, false, false, false, false, true},
      {"centre, right alone gives the vertical", 1, 0, 1, 0, 0, false, false, false, false, true, false},
      {"mode 2 draws no line", 2, 1, 1, 1, 1, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CM::GridCustomCenter = c.center;
    CM::GridCustomLeft = c.left;
    CM::GridCustomRight = c.right;
    CM::GridCustomTop = c.top;
    CM::GridCustomBottom = c.bottom;
    overlay->Redraw();
    EXPECT_EQ(IsGuide(199, 100), c.v199);
    EXPECT_EQ(IsGuide(123, 100), c.v123);
    EXPECT_EQ(IsGuide(50, 123), c.h123);
    EXPECT_EQ(IsGuide(50, 75), c.h75);
    EXPECT_EQ(IsGuide(161, 100), c.v161);
    EXPECT_EQ(IsGuide(50, 99), c.h99);
  }
}

TEST_F(RedrawTest, DataModeWidensTheFrameOnlyAtBorder28) {
  for (std::int64_t border : {27, 28, 29}) {
    SCOPED_TRACE(border);
    MakeOverlay(324, 200, border);
    CM::DataXYPoints = true;
    overlay->Redraw();
    const bool dataMode = border == 28;
    EXPECT_EQ(overlay->HandleTop, dataMode ? 53 : 25);
    EXPECT_EQ(overlay->HandleSide, dataMode ? 40 : 12);
    // No outline in data mode: row 0 and column 0 stay white on the mask.
    EXPECT_EQ(MaskAt(100, 0), dataMode ? kWhite : kOutline);
    EXPECT_EQ(MaskAt(0, 100), dataMode ? kWhite : kOutline);
    const std::int64_t ow = CM::OverlayWidth;
    const std::int64_t oh = CM::OverlayHeight;
    EXPECT_EQ(MaskAt(ow / 2 + 7, dataMode ? 53 : 25), kHandle);
    EXPECT_EQ(MaskAt(ow / 2 + 7, oh - (dataMode ? 40 : 12)), kHandle);
    EXPECT_EQ(MaskAt(dataMode ? 40 : 12, oh / 2 + 7), kHandle);
  }
}

TEST_F(RedrawTest, LockedFrameIsInvisibleButOutlineStays) {
  CM::GridLockStatus = true;
  MakeOverlay(300, 200, 20);
  overlay->Redraw();
  ExpectPixels({{100, 10, kBlack, kWhite}, {5, 100, kBlack, kWhite}, {100, 0, kRed, kOutline}});
}

TEST_F(RedrawTest, RedrawRefreshesOverlaySizeFromTheMask) {
  CM::OverlayWidth = 1;
  CM::OverlayHeight = 2;
  overlay->Redraw();
  EXPECT_EQ(CM::OverlayWidth, 324);
  EXPECT_EQ(CM::OverlayHeight, 200);
}

TEST_F(RedrawTest, SetGridColorRepaintsButLeavesTheGlobal) {
  overlay->SetGridColor(0x00FF00);
  EXPECT_EQ(PictureAt(199, 100), 0x00FF00u);
  EXPECT_EQ(CM::GridColor, 0xFFCC00u);
}

TEST_F(RedrawTest, LabelsStandBesideTheirLines) {
  MakeOverlay(600, 400, 20);
  CM::DataXYPoints = true;
  overlay->Redraw();
  const Picture& mask = *overlay->Mask();
  // vertical line labels end at the line above the grid (baseline 18)
  EXPECT_TRUE(HasInk(mask, 370, 10, 389, 18));
  EXPECT_TRUE(HasInk(mask, 228, 10, 247, 18));
  // horizontal labels stand left of the grid with their baseline on the line
  EXPECT_TRUE(HasInk(mask, 0, 258, 17, 265));
  EXPECT_TRUE(HasInk(mask, 0, 164, 17, 171));
  EXPECT_EQ(CM::GridPointY, "153");  // the top line's label is drawn last
  EXPECT_GT(CM::GridPointWidthB, 0);
  EXPECT_GT(CM::GridPointWidthT, 0);
  // border 20 is too narrow for the size labels
  EXPECT_FALSE(HasInk(mask, 0, 423, 17, 430));
}

TEST_F(RedrawTest, FactoryLabelsReadTheRoundedDistances) {
  CM::DataXYPoints = true;
  CM::GridCustomTop = 0;
  overlay->Redraw();
  EXPECT_EQ(CM::GridPointY, "124");
  CM::GridCustomTop = 1;
  overlay->Redraw();
  EXPECT_EQ(CM::GridPointY, "76");
  CM::GridCustomCenter = 1;
  overlay->Redraw();
  EXPECT_EQ(CM::GridPointY, "100");
}

TEST_F(RedrawTest, SizeLabelsNeedABorderOf28AndScaleWithTheData) {
  MakeOverlay(324, 200, 28);
  CM::DataXYPoints = true;
  CM::DataScaling = 2.5;
  CM::GridCustomLeft = CM::GridCustomRight = CM::GridCustomTop = CM::GridCustomBottom = 0;
  overlay->Redraw();
  EXPECT_EQ(CM::GridPointX, "810");
  EXPECT_EQ(CM::GridPointY, "500");
  const Picture& mask = *overlay->Mask();
  // height label below the grid's bottom-left corner, width label centred on its right edge
  EXPECT_TRUE(HasInk(mask, 2, 228 + 4 - 8, 24, 228 + 4));
  EXPECT_TRUE(HasInk(mask, 351 - 12, 18, 351 + 12, 26));
}

// Ctrl is also the Command key of every shortcut: a redraw that is not part
// of a drag on the overlay never moves it.
TEST_F(RedrawTest, ControlKeyAloneNeverMovesTheOverlay) {
  CM::GridCenterX = 500;
  CM::GridCenterY = 301;
  keyboard::SetControlKeyForTesting(true);
  overlay->Redraw();
  overlay->RedrawGrid();
  EXPECT_EQ(overlay->Left(), 100);
  EXPECT_EQ(overlay->Top(), 100);
}
