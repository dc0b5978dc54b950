// Every setting starts at its initial value; the factory values are the
// ones the opening and the resets apply.

#include "app/controlmodule.h"
#include "app/factorygridsettings.h"

#include <gtest/gtest.h>
#include <variant>

namespace CM = ControlModule;

// GridColor, BorderText and CWIsOpening are first set away from their initial values (0 against
// 0xFFCC00, "28" against an empty text, false against true), so the table proves that InitGlobals
// writes them rather than finding them already so.
TEST(ControlModuleTest, InitialValuesBeforeAnyHandlerRuns) {
  CM::GridColor = 0;
  CM::BorderText = "28";
  CM::CWIsOpening = false;
  CM::InitGlobals();
  using Value = std::variant<std::int64_t, double, bool, QString>;
  struct Case {
    const char* name;
    Value actual, expected;
  };
  // Fields that aren't already one of the variant's types are wrapped in std::int64_t{...};
  // list-initialisation rejects a narrowing conversion, so a wider field type would not compile
  // here.
  const Case cases[] = {
      {"Varid", CM::Varid, 1.6180339887},  // not yet the factory 1.61803398874989
      {"Aspect", CM::Aspect, 1.6180339887},
      {"GridColor", std::int64_t{CM::GridColor}, std::int64_t{0xFFCC00}},
      {"GridColorHold", std::int64_t{CM::GridColorHold}, std::int64_t{0xFF0000}},
      {"GridColorBG", std::int64_t{CM::GridColorBG}, std::int64_t{0xFFFFFF}},
      {"GridColorHandle", std::int64_t{CM::GridColorHandle}, std::int64_t{0xDDDDDD}},
      {"GridColorNow", CM::GridColorNow, std::int64_t{0}},
      {"OverlayWidth", CM::OverlayWidth, std::int64_t{324}},
      {"OverlayHeight", CM::OverlayHeight, std::int64_t{200}},
      {"GridWidth", CM::GridWidth, std::int64_t{324}},
      {"GridHeight", CM::GridHeight, std::int64_t{200}},
      {"Brush", CM::Brush, std::int64_t{1}},
      {"ScreenScaling", CM::ScreenScaling, 1.0},
      {"LineCount", CM::LineCount, std::int64_t{1}},
      {"GridCustomLeft", CM::GridCustomLeft, std::int64_t{1}},
      {"GridCustomRight", CM::GridCustomRight, std::int64_t{1}},
      {"GridCustomTop", CM::GridCustomTop, std::int64_t{1}},
      {"GridCustomBottom", CM::GridCustomBottom, std::int64_t{1}},
      {"GridCustomCenter", CM::GridCustomCenter, std::int64_t{0}},
      {"GridType", CM::GridType, QString("Basic3")},
      {"SpiralCustomArcs", CM::SpiralCustomArcs, true},
      {"SpiralCustomRect", CM::SpiralCustomRect, false},
      {"SpiralCustomFocal", CM::SpiralCustomFocal, false},
      {"DataScaling", CM::DataScaling, 1.0},
      {"AlphaHold", CM::AlphaHold, 1.0},
      {"OnTop", CM::OnTop, true},
      {"CWIsOpening", CM::CWIsOpening, true},
      {"PositionAWTop", CM::PositionAWTop, std::int64_t{100}},
      {"PositionAWLeft", CM::PositionAWLeft, std::int64_t{100}},
      {"BorderText", CM::BorderText, QString()},
      {"AspectHold", CM::AspectHold, QString()},
      {"BorderSelect", CM::BorderSelect, QString()},
      {"GridPointX", CM::GridPointX, QString("200")},
      {"GridPointY", CM::GridPointY, QString("124")},
      {"WordPaper85x11", CM::WordPaper85x11, QString("Paper 8.5x11")},
      {"WordPaperA4", CM::WordPaperA4, QString("Paper A4")},
      // the quote characters belong to the names
      {"ProgramFolder", CM::ProgramFolder, QString("\"QuorvandeZUV\"")},
      {"ProgramDefault", CM::ProgramDefault, QString("\"defaultgrd.qvd\"")},
      {"ProgramLast", CM::ProgramLast, QString("\"lastgrd.qvd\"")},
  };
  // SCOPED_TRACE adds the field's name to any failure inside the loop, since the expectation
  // itself prints only the two variants.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
  // Each length is the name's characters plus its two quote marks; for example, the 11 of
  // lastgrd.qvd plus 2 gives 13.
  EXPECT_EQ(CM::ProgramFolder.size(), 14);
  EXPECT_EQ(CM::ProgramDefault.size(), 16);
  EXPECT_EQ(CM::ProgramLast.size(), 13);
  EXPECT_EQ(CM::o, nullptr);
  EXPECT_EQ(CM::SplashO, nullptr);
}

// Three of these differ from what InitGlobals sets: Varid and Aspect carry more digits than
// 1.6180339887, GridColor is 0xFF0000 rather than 0xFFCC00, and BorderText is "0" rather than
// empty.
TEST(ControlModuleTest, FactoryValuesDifferFromTheInitialOnesWhereDesigned) {
  namespace F = FactoryGridSettings;
  EXPECT_EQ(F::Varid, 1.61803398874989);
  EXPECT_EQ(F::Aspect, 1.61803398874989);
  EXPECT_EQ(F::GridColor, 0xFF0000u);
  EXPECT_EQ(F::GridWidth, 324);
  EXPECT_EQ(F::GridHeight, 200);
  EXPECT_EQ(F::Border, 0);
  EXPECT_EQ(F::Brush, 1);
  EXPECT_EQ(F::GridXYOrigin, 0);
  EXPECT_EQ(F::Orientation, 0);
  EXPECT_EQ(F::OverlayHandle, 15);
  EXPECT_STREQ(F::AspectText, "Variable");
  EXPECT_STREQ(F::BorderText, "0");
  EXPECT_STREQ(F::OrientationText, "Landscape");
  EXPECT_EQ(F::Transparency, 100);
  EXPECT_EQ(F::OverlayAlpha, 1.0);
  EXPECT_FALSE(F::DataXYPoints);
}
