// The fourteen diagonal figures read back from picture and mask.

#include "support/overlayfixture.h"

#include <vector>

namespace CM = ControlModule;

namespace {

// Picture coordinates, x the column and y the row, in the form IsGuide takes them.
struct Pixel {
  int x, y;
};

// Pixels of one figure. The drawn ones lie within 0.3 pixel of one of its
// lines, one where the cut points truncated differ from rounded ones when
// there is such a pixel. The ones left alone lie beside those, where rounded
// cut points would draw, and where the mirrored twin draws.
struct FigureProbes {
  const char* name;
  // Points at the module global that switches this figure. The tests set it to 1 to draw, 2 to
  // draw nothing, and 0 to leave it off for the next figure.
  CM::Integer* flag;
  // The on pixels must read as guide when the flag is 1 and not when it is 2. The off pixels must
  // stay clear when the flag is 1, which holds only while the mirrored twin's flag is 0.
  std::vector<Pixel> on, off;
};

// One overlay size and border passed to MakeOverlay, together with the probes of each of the
// fourteen figures on it.
struct DiagonalGrid {
  const char* name;
  int width, height, border;
  std::vector<FigureProbes> figures;
};

// Cut points of the factory grid: right 323, bottom 199, f 122, g 75, l 199,
// m 122, cx 161, cy 99; of the bordered one: right 619, bottom 419, f 266,
// g 171, l 389, m 248, cx 319, cy 219.
const std::vector<DiagonalGrid>& Grids() {
  // Built once on first call, so the flag pointers and probe lists are shared by every test. For
  // the factory grid the centre column is (0 + 323) / 2 = 161.5, which truncates to 161, so
  // DiagCustI probes column 161 and leaves 162 alone.
  static const std::vector<DiagonalGrid> grids = {
      {"factory grid",
       324,
       200,
       0,
       {
           {"DiagCust1", &CM::DiagCust1,
            {{98, 23}, {227, 53}, {226, 176}, {97, 145}, {94, 144}},
            {{98, 24}, {227, 54}, {226, 177}, {97, 144}, {94, 145}, {225, 23}, {96, 53}}},
           {"DiagCust1F", &CM::DiagCust1F,
            {{225, 23}, {96, 53}, {97, 176}, {226, 145}, {229, 144}},
            {{225, 24}, {96, 54}, {97, 177}, {226, 144}, {229, 145}, {98, 23}, {227, 53}}},
           {"DiagCust2", &CM::DiagCust2,
            {{98, 37}, {227, 86}, {226, 162}, {97, 112}, {228, 86}},
            {{98, 36}, {227, 87}, {226, 163}, {97, 111}, {228, 87}, {225, 37}, {96, 86}}},
           {"DiagCust2F", &CM::DiagCust2F,
            {{225, 37}, {96, 86}, {97, 162}, {226, 112}, {95, 86}},
            {{225, 36}, {96, 87}, {97, 163}, {226, 111}, {95, 87}, {98, 37}, {227, 86}}},
           {"DiagCust3", &CM::DiagCust3,
            {{60, 60}, {139, 139}, {193, 70}, {252, 129}, {172, 50}},
            {{60, 61}, {139, 140}, {193, 69}, {252, 130}, {224, 100}, {60, 139}, {139, 60}}},
           {"DiagCust3F", &CM::DiagCust3F,
            {{60, 139}, {139, 60}, {193, 129}, {252, 70}, {172, 149}},
            {{60, 140}, {139, 61}, {193, 130}, {252, 69}, {224, 99}, {60, 60}, {139, 139}}},
           {"DiagCust4", &CM::DiagCust4,
            {{37, 60}, {85, 139}, {236, 59}, {286, 140}, {86, 140}},
            {{38, 60}, {84, 139}, {237, 59}, {285, 140}, {87, 140}, {37, 139}, {85, 60}}},
           {"DiagCust4F", &CM::DiagCust4F,
            {{37, 139}, {85, 60}, {236, 140}, {286, 59}, {86, 58}},
            {{38, 139}, {84, 60}, {237, 140}, {285, 59}, {87, 58}, {37, 60}, {85, 139}}},
           {"DiagCust5", &CM::DiagCust5,
            {{224, 38}, {261, 137}, {98, 160}, {61, 61}, {68, 148}},
            {{224, 37}, {261, 138}, {98, 161}, {61, 62}, {68, 149}, {261, 61}, {221, 161}}},
           {"DiagCust5F", &CM::DiagCust5F,
            {{261, 61}, {221, 161}, {61, 137}, {101, 37}, {236, 155}},
            {{261, 62}, {221, 160}, {62, 137}, {101, 38}, {236, 156}, {224, 38}, {261, 137}}},
           {"DiagCustX", &CM::DiagCustX,
            {{97, 60}, {226, 139}},
            {{97, 61}, {226, 138}, {97, 139}, {226, 60}}},
           {"DiagCustXF", &CM::DiagCustXF,
            {{97, 139}, {226, 60}},
            {{97, 138}, {226, 61}, {97, 60}, {226, 139}}},
           {"DiagCustI", &CM::DiagCustI,
            {{161, 60}, {161, 139}},
            {{162, 60}, {162, 139}, {97, 99}, {226, 99}}},
           {"DiagCustIF", &CM::DiagCustIF,
            {{97, 99}, {226, 99}},
            {{97, 100}, {226, 100}, {161, 60}, {161, 139}}},
       }},
      {"600 x 400 grid in a border of 20",
       600,
       400,
       20,
       {
           {"DiagCust1", &CM::DiagCust1,
            {{199, 65}, {440, 126}, {439, 373}, {200, 312}, {446, 127}},
            {{199, 64}, {440, 127}, {439, 372}, {200, 313}, {446, 128}, {440, 65}, {199, 126}}},
           {"DiagCust1F", &CM::DiagCust1F,
            {{440, 65}, {199, 126}, {200, 373}, {439, 312}, {193, 127}},
            {{440, 64}, {199, 127}, {200, 372}, {439, 313}, {193, 128}, {199, 65}, {440, 126}}},
           {"DiagCust2", &CM::DiagCust2,
            {{200, 94}, {439, 192}, {438, 344}, {199, 245}, {195, 243}},
            {{200, 95}, {439, 191}, {438, 343}, {199, 244}, {195, 244}, {439, 94}, {200, 192}}},
           {"DiagCust2F", &CM::DiagCust2F,
            {{439, 94}, {200, 192}, {201, 344}, {440, 245}, {444, 243}},
            {{439, 95}, {200, 191}, {201, 343}, {440, 244}, {444, 244}, {200, 94}, {439, 192}}},
           {"DiagCust3", &CM::DiagCust3,
            {{131, 140}, {278, 299}, {358, 138}, {509, 301}, {280, 301}},
            {{132, 140}, {277, 299}, {359, 138}, {508, 301}, {281, 301}, {131, 299}, {278, 140}}},
           {"DiagCust3F", &CM::DiagCust3F,
            {{131, 299}, {278, 140}, {358, 301}, {509, 138}, {280, 138}},
            {{132, 299}, {277, 140}, {359, 301}, {508, 138}, {281, 138}, {131, 140}, {278, 299}}},
           {"DiagCust4", &CM::DiagCust4,
            {{88, 139}, {180, 300}, {458, 140}, {550, 299}, {456, 137}},
            {{89, 139}, {181, 300}, {457, 140}, {551, 299}, {457, 137}, {88, 300}, {180, 139}}},
           {"DiagCust4F", &CM::DiagCust4F,
            {{88, 300}, {180, 139}, {458, 299}, {550, 140}, {456, 303}},
            {{89, 300}, {181, 139}, {457, 299}, {551, 140}, {457, 303}, {88, 139}, {180, 300}}},
           {"DiagCust5", &CM::DiagCust5,
            {{434, 96}, {504, 295}, {204, 342}, {134, 143}, {483, 318}},
            {{434, 97}, {505, 295}, {204, 341}, {135, 143}, {483, 319}, {504, 143}, {434, 342}}},
           {"DiagCust5F", &CM::DiagCust5F,
            {{504, 143}, {434, 342}, {134, 295}, {204, 96}, {184, 349}},
            {{505, 143}, {434, 341}, {135, 295}, {204, 97}, {184, 350}, {434, 96}, {504, 295}}},
           {"DiagCustX", &CM::DiagCustX,
            {{200, 140}, {439, 299}},
            {{200, 141}, {439, 298}, {200, 299}, {439, 140}}},
           {"DiagCustXF", &CM::DiagCustXF,
            {{200, 299}, {439, 140}},
            {{200, 298}, {439, 141}, {200, 140}, {439, 299}}},
           {"DiagCustI", &CM::DiagCustI,
            {{319, 140}, {319, 299}},
            {{320, 140}, {320, 299}, {200, 219}, {439, 219}}},
           {"DiagCustIF", &CM::DiagCustIF,
            {{200, 219}, {439, 219}},
            {{200, 220}, {439, 220}, {319, 140}, {319, 299}}},
       }},
  };
  return grids;
}

}  // namespace

class DiagonalsTest : public OverlayFixture {
 protected:
  void SetUp() override {
    OverlayFixture::SetUp();
    // With the custom offsets at zero, the cut points depend only on the grid's size and border,
    // as the probe tables assume.
    CM::GridCustomLeft = CM::GridCustomRight = CM::GridCustomTop = CM::GridCustomBottom = 0;
  }

  void ExpectGuides(const std::vector<Pixel>& pixels, bool drawn) {
    // Every pixel is checked even after a failure, and its coordinates go into the message so the
    // failing probe can be found among many.
    for (const Pixel& p : pixels) EXPECT_EQ(IsGuide(p.x, p.y), drawn) << "at (" << p.x << ", " << p.y << ")";
  }
};

// The two grids hold different cut points, so a figure drawn from the wrong cut point fails on one
// of them even if it passes on the other.
TEST_F(DiagonalsTest, EachFlagOfOneDrawsItsFigureAndAFlagOfTwoNothing) {
  for (const DiagonalGrid& grid : Grids()) {
    SCOPED_TRACE(grid.name);
    // A fresh overlay of the grid's size and border is made before its figures are probed.
    MakeOverlay(grid.width, grid.height, grid.border);
    for (const FigureProbes& figure : grid.figures) {
      SCOPED_TRACE(figure.name);
      *figure.flag = 1;
      // Redraw is what brings a changed flag into the picture; without it IsGuide would still read
      // the previous drawing.
      overlay->Redraw();
      ExpectGuides(figure.on, true);
      ExpectGuides(figure.off, false);
      *figure.flag = 2;
      overlay->Redraw();
      ExpectGuides(figure.on, false);
      *figure.flag = 0;
    }
  }
}

// Only on pixels are checked here, because each figure's off list holds pixels that its twin and
// the other figures draw.
TEST_F(DiagonalsTest, AllFiguresAtOnceDrawOverOneAnother) {
  for (const FigureProbes& figure : Grids().front().figures) *figure.flag = 1;
  overlay->Redraw();
  for (const FigureProbes& figure : Grids().front().figures) {
    SCOPED_TRACE(figure.name);
    ExpectGuides(figure.on, true);
  }
}

// Varid sets where the figure's lines are cut, so changing it moves those lines between pixels.
TEST_F(DiagonalsTest, CutPointsFollowVarid) {
  // With 1.5 the first figure's cuts move from g 75 and f 122 to 65 and 132.
  CM::DiagCust1 = 1;
  CM::Varid = 1.5;
  overlay->Redraw();
  ExpectGuides({{99, 20}, {226, 179}}, true);
  // The pixels drawn under the golden ratio are no longer drawn once Varid is 1.5.
  ExpectGuides({{98, 23}, {226, 176}}, false);
}
