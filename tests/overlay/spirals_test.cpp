// The golden spirals: their arcs, construction rectangles and focal markers
// read back from picture and mask, and the chain of arcs that makes each
// spiral one curve.

#include "overlay/spiralgeometry.h"
#include "platform/pixels/arcraster.h"
#include "support/overlayfixture.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace CM = ControlModule;

namespace {

// A point on the overlay in its own pixel coordinates, as IsGuide takes them.
struct Pixel {
  int x, y;
};

// Pixels of one spiral. The arc pixels lie where the curve runs flat (or
// steep) and within a quarter pixel of a pixel centre, so any nearest-pixel
// drawing sets them; the pixels beside them lie 0.85 pixel or more from every
// arc of the spiral. The rectangle pixels are on its first two construction
// lines and two later ones, away from the arcs; those beside them are on no
// line.
struct SpiralProbes {
  const char* name;
  // The control switch that selects this spiral; the tests set it to 1 to draw the spiral and to 2
  // to check that nothing of it is drawn.
  CM::Integer* flag;
  std::vector<Pixel> arcOn, arcOff, rectOn, rectOff;
};

struct SpiralGrid {
  const char* name;
  // Passed straight to MakeOverlay, so the probes below are in the pixels of an overlay with this
  // grid size and border.
  int width, height, border;
  // Two columns and two rows; ExpectMarkers checks a marker at each of their four crossings.
  int markerX[2], markerY[2];
  std::vector<SpiralProbes> spirals;
};

// Built once on first call as a function-local static and handed out by reference, so every test
// reads the same tables.
const std::vector<SpiralGrid>& Grids() {
  static const std::vector<SpiralGrid> grids = {
      {"factory grid",
       324,
       200,
       0,
       {89, 233},
       {54, 144},
       {
           {"LLCCW", &CM::SpiralCustLLCCW, {{158, 15}, {54, 191}, {103, 126}}, {{158, 14}, {54, 190}, {103, 125}},
            {{162, 123}, {123, 162}, {100, 141}}, {{162, 124}, {124, 162}, {100, 142}}},
           {"LLCW", &CM::SpiralCustLLCW, {{314, 140}, {50, 195}, {121, 141}}, {{313, 140}, {50, 196}, {120, 141}},
            {{123, 100}, {62, 123}, {94, 138}, {93, 145}}, {{124, 100}, {62, 124}, {95, 138}, {93, 146}}},
           {"LRCCW", &CM::SpiralCustLRCCW, {{140, 9}, {319, 149}, {218, 125}}, {{140, 8}, {320, 149}, {218, 126}},
            {{200, 100}, {262, 123}, {229, 138}}, {{201, 100}, {262, 124}, {230, 138}}},
           {"LRCW", &CM::SpiralCustLRCW, {{167, 15}, {269, 191}, {220, 126}}, {{167, 16}, {269, 190}, {220, 125}},
            {{162, 123}, {200, 162}, {224, 141}}, {{162, 124}, {201, 162}, {224, 142}}},
           {"ULCCW", &CM::SpiralCustULCCW, {{185, 190}, {50, 4}, {121, 58}}, {{185, 189}, {50, 3}, {120, 58}},
            {{123, 100}, {62, 76}, {94, 62}, {93, 54}}, {{124, 100}, {62, 77}, {95, 62}, {93, 55}}},
           {"ULCW", &CM::SpiralCustULCW, {{158, 184}, {54, 8}, {103, 73}}, {{158, 185}, {54, 9}, {103, 74}},
            {{162, 76}, {123, 38}, {100, 58}}, {{162, 77}, {124, 38}, {100, 59}}},
           {"URCCW", &CM::SpiralCustURCCW, {{167, 184}, {269, 8}, {220, 73}}, {{167, 183}, {269, 9}, {220, 74}},
            {{162, 76}, {200, 38}, {224, 58}, {236, 56}}, {{162, 77}, {201, 38}, {224, 59}, {237, 56}}},
           {"URCW", &CM::SpiralCustURCW, {{138, 190}, {319, 50}, {218, 74}}, {{138, 189}, {320, 50}, {218, 73}},
            {{200, 100}, {262, 76}, {229, 62}}, {{201, 100}, {262, 77}, {230, 62}}},
       }},
      {"600 x 400 grid in a border of 20",
       600,
       400,
       20,
       {185, 453},
       {130, 308},
       {
           {"LLCCW", &CM::SpiralCustLLCCW, {{252, 39}, {145, 409}, {202, 271}}, {{252, 38}, {145, 408}, {202, 270}},
            {{320, 267}, {249, 344}, {205, 303}, {182, 306}}, {{320, 268}, {250, 344}, {205, 304}, {183, 306}}},
           {"LLCW", &CM::SpiralCustLLCW, {{346, 34}, {25, 310}, {246, 306}}, {{346, 35}, {24, 310}, {245, 306}},
            {{249, 220}, {135, 267}, {195, 296}, {189, 311}}, {{250, 220}, {135, 268}, {196, 296}, {189, 312}}},
           {"LRCCW", &CM::SpiralCustLRCCW, {{30, 323}, {614, 310}, {393, 306}}, {{29, 323}, {615, 310}, {394, 306}},
            {{390, 220}, {505, 267}, {444, 296}, {451, 311}}, {{391, 220}, {505, 268}, {445, 296}, {451, 312}}},
           {"LRCW", &CM::SpiralCustLRCW, {{383, 40}, {494, 409}, {437, 271}}, {{383, 41}, {494, 408}, {437, 270}},
            {{320, 267}, {390, 344}, {434, 303}, {457, 307}}, {{320, 268}, {391, 344}, {434, 304}, {458, 307}}},
           {"ULCCW", &CM::SpiralCustULCCW, {{343, 407}, {119, 26}, {246, 133}}, {{343, 408}, {119, 25}, {245, 133}},
            {{249, 220}, {135, 172}, {195, 143}, {189, 128}}, {{250, 220}, {135, 173}, {196, 143}, {189, 129}}},
           {"ULCW", &CM::SpiralCustULCW, {{252, 400}, {145, 30}, {202, 168}}, {{252, 401}, {145, 31}, {202, 169}},
            {{320, 172}, {249, 96}, {205, 136}, {182, 132}}, {{320, 173}, {250, 96}, {205, 137}, {183, 132}}},
           {"URCCW", &CM::SpiralCustURCCW, {{383, 399}, {494, 30}, {437, 168}}, {{383, 398}, {494, 31}, {437, 169}},
            {{320, 172}, {390, 96}, {434, 136}, {457, 132}}, {{320, 173}, {391, 96}, {434, 137}, {458, 132}}},
           {"URCW", &CM::SpiralCustURCW, {{296, 407}, {614, 130}, {393, 133}}, {{296, 408}, {613, 130}, {394, 133}},
            {{390, 220}, {505, 172}, {444, 143}, {449, 128}}, {{391, 220}, {505, 173}, {445, 143}, {449, 129}}},
       }},
  };
  return grids;
}

// All eight spiral switches, so ShowOnly can clear each of them and a test can turn every spiral
// on at once.
CM::Integer* const kSpiralFlags[] = {&CM::SpiralCustLLCCW, &CM::SpiralCustLLCW, &CM::SpiralCustLRCCW,
                                     &CM::SpiralCustLRCW,  &CM::SpiralCustULCCW, &CM::SpiralCustULCW,
                                     &CM::SpiralCustURCCW, &CM::SpiralCustURCW};

// The larger of the horizontal and vertical differences, so diagonal neighbours count as one
// apart: (3, 4) to (4, 5) gives 1, and (3, 4) to (5, 4) gives 2.
int Gap(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

}  // namespace

class SpiralsTest : public OverlayFixture {
 protected:
  // Only the frame, the grid's edge and what the spiral steps draw.
  void ShowOnly(bool arcs, bool rectangles, bool focal) {
    // ShowOnly zeroes these and then every spiral switch, so a test must set its spiral's switch
    // after calling it, never before.
    CM::GridCustomLeft = CM::GridCustomRight = CM::GridCustomTop = CM::GridCustomBottom = 0;
    for (CM::Integer* flag : kSpiralFlags) *flag = 0;
    // The bools become 1 or 0 in the control module's values.
    CM::SpiralCustomArcs = arcs;
    CM::SpiralCustomRect = rectangles;
    CM::SpiralCustomFocal = focal;
  }

  // Each pixel gets its own trace line, so a failure names the probe that was drawn or missed.
  void ExpectGuides(const std::vector<Pixel>& pixels, bool drawn, const char* what) {
    for (const Pixel& p : pixels) {
      SCOPED_TRACE(testing::Message() << what << " (" << p.x << ", " << p.y << ")");
      EXPECT_EQ(IsGuide(p.x, p.y), drawn);
    }
  }

  // A plus of five pixels each way, and nothing diagonal to its centre or
  // past its arms.
  void ExpectMarkers(const SpiralGrid& grid, bool drawn) {
    // Every pairing of a marker row with a marker column, four crossings in all.
    for (int y : grid.markerY)
      for (int x : grid.markerX) {
        SCOPED_TRACE(testing::Message() << "marker at (" << x << ", " << y << ")");
        // Offsets -2 to 2 make each arm five pixels long; the centre is checked twice, once for
        // each arm.
        for (int d : {-2, -1, 0, 1, 2}) {
          EXPECT_EQ(IsGuide(x + d, y), drawn) << "arm x" << d;
          EXPECT_EQ(IsGuide(x, y + d), drawn) << "arm y" << d;
        }
        // The pixels three away along each arm bound the arms at exactly five pixels, and the two
        // diagonal neighbours show the marker is a plus and not a filled square.
        for (const Pixel& p : {Pixel{x + 3, y}, Pixel{x - 3, y}, Pixel{x, y + 3}, Pixel{x, y - 3}, Pixel{x + 1, y + 1},
                               Pixel{x - 1, y - 1}})
          EXPECT_FALSE(IsGuide(p.x, p.y)) << "beside (" << p.x << ", " << p.y << ")";
      }
  }
};

// For each spiral, four redraws each turn on one part alone, and each checks the other part stays
// away from the probes.
TEST_F(SpiralsTest, EachSpiralDrawsItsArcsItsRectanglesOrOnlyTheMarkers) {
  for (const SpiralGrid& grid : Grids()) {
    SCOPED_TRACE(grid.name);
    MakeOverlay(grid.width, grid.height, grid.border);
    for (const SpiralProbes& s : grid.spirals) {
      SCOPED_TRACE(s.name);
      {
        SCOPED_TRACE("arcs");
        // ShowOnly comes first because it clears the switch that the next line sets.
        ShowOnly(true, false, false);
        *s.flag = 1;
        overlay->Redraw();
        ExpectGuides(s.arcOn, true, "arc");
        ExpectGuides(s.arcOff, false, "beside the arc");
        ExpectGuides(s.rectOn, false, "rectangle");
      }
      {
        SCOPED_TRACE("rectangles");
        ShowOnly(false, true, false);
        *s.flag = 1;
        overlay->Redraw();
        ExpectGuides(s.rectOn, true, "rectangle");
        ExpectGuides(s.rectOff, false, "beside the rectangle");
        ExpectGuides(s.arcOn, false, "arc");
      }
      {
        SCOPED_TRACE("focal points");
        ShowOnly(false, false, true);
        *s.flag = 1;
        overlay->Redraw();
        // The markers are checked on the grid's fixed crossings; the arc and rectangle probes must
        // stay clear with only the focal switch on.
        ExpectMarkers(grid, true);
        ExpectGuides(s.arcOn, false, "arc");
        ExpectGuides(s.rectOn, false, "rectangle");
      }
      {
        SCOPED_TRACE("flag 2");
        // Arcs and rectangles are both switched on here, so their absence below can only come from
        // the switch holding 2.
        ShowOnly(true, true, false);
        *s.flag = 2;
        overlay->Redraw();
        ExpectGuides(s.arcOn, false, "arc");
        ExpectGuides(s.rectOn, false, "rectangle");
      }
    }
  }
}

// ShowOnly leaves every spiral switch at 0, and with arcs and rectangles switched on the markers
// must still appear or vanish with the focal switch alone.
TEST_F(SpiralsTest, FocalMarkersFollowTheirSwitchAloneWithNoSpiralSelected) {
  for (const SpiralGrid& grid : Grids()) {
    SCOPED_TRACE(grid.name);
    MakeOverlay(grid.width, grid.height, grid.border);
    for (bool focal : {true, false}) {
      ShowOnly(true, true, focal);
      overlay->Redraw();
      ExpectMarkers(grid, focal);
    }
  }
}

// No MakeOverlay call: the fixture's own overlay is probed with the factory grid's tables, so this
// relies on it having that grid's size and border.
TEST_F(SpiralsTest, SeveralSpiralsDrawOverOneAnother) {
  ShowOnly(true, true, false);
  // All eight switches at 1, so every spiral's probes must survive the spirals drawn after it.
  for (CM::Integer* flag : kSpiralFlags) *flag = 1;
  overlay->Redraw();
  for (const SpiralProbes& s : Grids().front().spirals) {
    SCOPED_TRACE(s.name);
    ExpectGuides(s.arcOn, true, "arc");
    ExpectGuides(s.rectOn, true, "rectangle");
  }
}

TEST_F(SpiralsTest, SpiralsKeepTheirOwnGoldenRatioWhenVaridChanges) {
  ShowOnly(true, true, true);
  for (CM::Integer* flag : kSpiralFlags) *flag = 1;
  overlay->Redraw();
  // copy() takes a deep copy, so the comparison below does not see the second redraw's drawing.
  const QImage before = overlay->Mask()->Image().copy();
  // Arcs, rectangles and markers are all on and the mask must come out identical, so none of them
  // may depend on this value.
  CM::Varid = 1.5;
  overlay->Redraw();
  EXPECT_TRUE(overlay->Mask()->Image() == before);
}

TEST_F(SpiralsTest, ArcsBringTheirOwnColoursAndMarkersTakeThePensLeftOver) {
  // Every part switched off, then a redraw, so the mask holds none of the pixels checked below.
  ShowOnly(false, false, false);
  overlay->Redraw();
  constexpr Color kGreen = 0x00FF00;
  overlay->pg->ForeColor = kGreen;
  overlay->mg->ForeColor = 0x808080;
  // The first arc of LLCCW on the factory grid, through (158, 15).
  overlay->SpiralDraw(+1, -1, 1, 0, 0, 123);
  EXPECT_TRUE(IsGuide(158, 15));
  // The picture pen is green again after the arc, so SpiralDraw must leave it as it found it.
  EXPECT_EQ(overlay->pg->ForeColor, kGreen);
  overlay->SpiralFocalDraw();
  // The marker takes green in the picture and grey in the mask, the colours the pens held when
  // SpiralFocalDraw was called.
  EXPECT_EQ(PictureAt(89, 54), kGreen);
  EXPECT_EQ(MaskAt(89, 54), 0x808080u);
}

TEST(SpiralGeometryTest, WorkedRowsOfLLCCWAndULCCWOnTheFactoryGrid) {
  struct Row {
    // One expected arc: the two signs, the two powers and the centre, compared field by field with
    // spirals::Arcs.
    double sweep, start, heightPower, widthPower, cx, cy;
  };
  // The sections of the factory grid: X from the left 123, 76, 94, 87, 90,
  // 89; Y from the bottom 123, 152, 141, 145, 144, 144 and from the top 76,
  // 47, 58, 54, 55, 55.
  const Row llccw[] = {
      {+1, -1, 1, 0, 0, 123},     {-1, +1, 2, 1, 123, 123},  {+1, +1, 3, 2, 123, 152},  {-1, -1, 4, 3, 76, 152},
      {+1, -1, 5, 4, 76, 141},    {-1, +1, 6, 5, 94, 141},   {+1, +1, 7, 6, 94, 145},   {-1, -1, 8, 7, 87, 145},
      {+1, -1, 9, 8, 87, 144},    {-1, +1, 10, 9, 90, 144},  {+1, +1, 11, 10, 90, 144}, {-1, -1, 12, 11, 89, 144},
  };
  // From one row to the next, the centre changes in x or in y but never both; the ULCCW centres
  // use the distances from the top where LLCCW uses those from the bottom.
  const Row ulccw[] = {
      {-1, +1, 0, 1, 123, 0},  {+1, +1, 1, 2, 123, 76}, {-1, -1, 2, 3, 76, 76},   {+1, -1, 3, 4, 76, 47},
      {-1, +1, 4, 5, 94, 47},  {+1, +1, 5, 6, 94, 58},  {-1, -1, 6, 7, 87, 58},   {+1, -1, 7, 8, 87, 54},
      {-1, +1, 8, 9, 90, 54},  {+1, +1, 9, 10, 90, 55}, {-1, -1, 10, 11, 89, 55}, {+1, -1, 11, 12, 89, 55},
  };
  // Each table is read for kArcCount rows and holds twelve, so the count must not exceed twelve.
  const struct {
    spirals::Spiral spiral;
    const Row* rows;
  } cases[] = {{spirals::Spiral::LLCCW, llccw}, {spirals::Spiral::ULCCW, ulccw}};
  for (const auto& c : cases) {
    // Offset 0 on the 324 by 200 factory grid, the size the tables above were worked out for.
    const auto arcs = spirals::Arcs(c.spiral, 0, 324, 200);
    for (int i = 0; i < spirals::kArcCount; ++i) {
      SCOPED_TRACE(testing::Message() << "spiral " << static_cast<int>(c.spiral) << " arc " << i);
      const Row& want = c.rows[i];
      EXPECT_EQ(arcs[i].sweep, want.sweep);
      EXPECT_EQ(arcs[i].start, want.start);
      EXPECT_EQ(arcs[i].heightPower, want.heightPower);
      EXPECT_EQ(arcs[i].widthPower, want.widthPower);
      EXPECT_EQ(arcs[i].cx, want.cx);
      EXPECT_EQ(arcs[i].cy, want.cy);
    }
  }

  // The rectangle lines of LLCCW: the sides of the first eight squares.
  const spirals::Segment lines[] = {{0, 123, 324, 123}, {123, 123, 123, 200}, {123, 152, 0, 152},
                                    {76, 152, 76, 123}, {76, 141, 123, 141},  {94, 141, 94, 152},
                                    {94, 145, 76, 145}, {87, 145, 87, 141}};
  // Each line begins on the one before it: (123, 123) lies on the first line, y = 123, and (123,
  // 152) on the second, x = 123. The table holds eight lines, so kRectangleLineCount must not
  // exceed eight.
  const auto got = spirals::RectangleLines(spirals::Spiral::LLCCW, 0, 324, 200);
  for (int j = 0; j < spirals::kRectangleLineCount; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(got[j].x1, lines[j].x1);
    EXPECT_EQ(got[j].y1, lines[j].y1);
    EXPECT_EQ(got[j].x2, lines[j].x2);
    EXPECT_EQ(got[j].y2, lines[j].y2);
  }
}

// Drawn as the overlay draws them, the twelve arcs of every spiral form one
// curve: it starts at a corner of the grid and each arc's far end meets the
// next arc within a pixel, also when the grid is not golden and the arcs are
// stretched into ellipses.
TEST(SpiralGeometryTest, ArcsJoinIntoOneCurveFromAGridCorner) {
  struct Shape {
    const char* name;
    std::int64_t width, height;
  };
  // A wide, a tall and a square grid, so the arcs are stretched both ways as well as drawn round.
  const Shape shapes[] = {{"wide", 600, 300}, {"tall", 300, 600}, {"square", 400, 400}};
  // The grid starts at (10, 10), not at the origin, so an arc that ignores the offset misses the
  // corners below.
  constexpr std::int64_t o = 10;
  for (const Shape& shape : shapes) {
    for (spirals::Spiral spiral : spirals::kDrawingOrder) {
      SCOPED_TRACE(testing::Message() << shape.name << " spiral " << static_cast<int>(spiral));
      std::vector<std::vector<QPoint>> arcs;
      // Each arc is shaped for the grid and rasterised as the overlay would draw it, giving its
      // pixels in drawing order.
      for (const spirals::Arc& arc : spirals::Arcs(spiral, o, shape.width, shape.height)) {
        const spirals::ArcShape s = spirals::ShapeOfArc(arc, shape.width, shape.height);
        arcs.push_back(ArcPixels(s.cx, s.cy, s.rx, s.ry, s.start, s.sweep));
        // An empty arc would leave nothing for front() and back() below to read, so the test stops
        // here.
        ASSERT_FALSE(arcs.back().empty());
      }
      // A pixel list may run either way along its arc, so the nearer of its two ends counts.
      const auto distanceTo = [](QPoint p, const std::vector<QPoint>& arc) {
        return std::min(Gap(p, arc.front()), Gap(p, arc.back()));
      };
      // The outer end of the first arc is the one away from the second.
      QPoint at = distanceTo(arcs[0].front(), arcs[1]) > distanceTo(arcs[0].back(), arcs[1]) ? arcs[0].front()
                                                                                            : arcs[0].back();
      const QPoint corners[] = {{int(o), int(o)},
                                {int(o + shape.width), int(o)},
                                {int(o), int(o + shape.height)},
                                {int(o + shape.width), int(o + shape.height)}};
      // Far larger than any Gap on these grids, so the first corner always replaces it.
      int toCorner = 1 << 30;
      for (QPoint c : corners) toCorner = std::min(toCorner, Gap(at, c));
      // The outer end must lie within one pixel of one of the four grid corners.
      EXPECT_LE(toCorner, 1) << "starts at (" << at.x() << ", " << at.y() << ")";

      for (int i = 0; i < spirals::kArcCount; ++i) {
        const std::vector<QPoint>& arc = arcs[i];
        // The arc is entered at whichever end lies nearer the current point and left by the other.
        // For arc 0 the current point is its outer end, so the walk moves to the end that meets
        // arc 1.
        const bool forward = Gap(at, arc.front()) <= Gap(at, arc.back());
        EXPECT_LE(distanceTo(at, arc), 1) << "arc " << i << " starts away from (" << at.x() << ", " << at.y() << ")";
        // If the current point is nearest arc.back(), forward is false and the walk moves on to
        // arc.front().
        at = forward ? arc.back() : arc.front();
      }
    }
  }
}
