/*
 * Gives every shared setting its starting value and defines the preset tables that map a button
 * position to the guide flags it turns on. InitGlobals also clears the overlay and splash pointers
 * and both pictures, so it has to run before a new overlay is published.
 */
#include "app/controlmodule.h"

#include "platform/widgets/cursors.h"

namespace ControlModule {

void InitGlobals() {
  o = nullptr;
  SplashO = nullptr;
  p.reset();
  m.reset();
  // 324 by 200 is the same size as FactoryGridSettings' GridWidth and GridHeight.
  OverlayWidth = 324;
  OverlayHeight = 200;
  GridWidth = 324;
  GridHeight = 200;
  GridXYOrigin = 0;
  Border = 0;
  Brush = 1;
  GridCenterX = 0;
  GridCenterY = 0;
  ImageX = 0;
  ImageY = 0;
  ImageW = 0;
  ImageH = 0;
  ScreenScaling = 1.0;

  // Not yet the factory value: the control window's opening sets that.
  Varid = 1.6180339887;
  // Aspect starts equal to Varid.
  Aspect = 1.6180339887;
  Orientation = 0;
  AspectNow = 0;
  OrientationNow = 0;
  AspectHold.clear();

  WordVariable2 = "Variable";
  Word1Phi = "1:Phi";
  Word11 = "1:1";
  WordDigital3x2 = "Digital 3:2";
  WordDigital4x3 = "Digital 4:3";
  WordDigital16x9 = "Digital 16:9";
  WordDigital16x10 = "Digital 16:10";
  WordUser = "User";
  WordLandscape = "Landscape";
  WordPortrait = "Portrait";
  WordPhoto4x6 = "Photo 4x6";
  WordPhoto5x7 = "Photo 5x7";
  WordPhoto8x10 = "Photo 8x10";
  WordPhoto11x14 = "Photo 11x14";
  WordPaper3x5 = "Paper 3x5";
  WordPaper85x11 = "Paper 8.5x11";
  WordPaper85x14 = "Paper 8.5x14";
  WordPaper11x17 = "Paper 11x17";
  WordPaperA4 = "Paper A4";

  // This starting colour is not the factory 0xFF0000; GridColorHold holds that value.
  GridColor = 0xFFCC00;
  GridColorHold = 0xFF0000;
  GridColorNow = 0;
  GridColorBG = 0xFFFFFF;
  GridColorHandle = 0xDDDDDD;

  BorderText.clear();
  BorderHold = 0;
  BorderSelect.clear();
  BorderGridAreaZaziz.clear();

  GridCustomLeft = 1;
  GridCustomRight = 1;
  GridCustomTop = 1;
  GridCustomBottom = 1;
  GridCustomCenter = 0;
  LineCount = 1;
  GridType = "Basic3";
  GridTypeNow = 0;

  DiagCust1 = DiagCust2 = DiagCust3 = DiagCust4 = DiagCust5 = 0;
  DiagCust1F = DiagCust2F = DiagCust3F = DiagCust4F = DiagCust5F = 0;
  DiagCustX = DiagCustXF = DiagCustI = DiagCustIF = 0;
  DiagonalState = 0;
  DiagonalState1 = DiagonalState2 = DiagonalState3 = DiagonalState4 = DiagonalState5 = 0;
  DiagonalStateX = DiagonalStateI = 0;

  SpiralCustULCW = SpiralCustULCCW = SpiralCustURCW = SpiralCustURCCW = 0;
  SpiralCustLRCW = SpiralCustLRCCW = SpiralCustLLCW = SpiralCustLLCCW = 0;
  // Of the three spiral styles only arcs start on, the same values SpiralReset restores.
  SpiralCustomArcs = true;
  SpiralCustomRect = false;
  SpiralCustomFocal = false;
  SpiralState = 0;
  SpiralStateUL = SpiralStateUR = SpiralStateLR = SpiralStateLL = 0;

  DataXYPoints = false;
  DataScaling = 1.0;
  DataWindowNow = 0;
  GridLockStatus = false;
  GridLockNow = 0;
  AlphaHold = 1.0;
  OnTop = true;
  CWIsOpening = true;
  PositionAWTop = 100;
  PositionAWLeft = 100;
  VisibleStatusAW = false;

  GridPointX = "200";
  GridPointY = "124";
  GridPointWidth = 0;
  GridPointWidthT = 0;
  GridPointWidthB = 0;

  FileActive.clear();
  // The quote characters are part of the names.
  ProgramFolder = "\"QuorvandeZUV\"";
  ProgramDefault = "\"defaultgrd.qvd\"";
  ProgramLast = "\"lastgrd.qvd\"";
  DefaultSettings = false;
  SaveLastSettings = false;
}

// Indexed by DiagonalState. Position 0 is null, then each numbered diagonal is followed by its F
// variant. For example, position 4 turns on DiagCust2F.
const std::array<Integer*, 11> DiagonalPresetTable = {
    nullptr,     &DiagCust1, &DiagCust1F, &DiagCust2, &DiagCust2F, &DiagCust3,
    &DiagCust3F, &DiagCust4, &DiagCust4F, &DiagCust5, &DiagCust5F,
};

// Row k selects only spiral k-1 in the argument order, and row 0 selects none. For example, row 3
// turns on URCW.
const std::array<SpiralArguments, 9> SpiralPresetTable = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 1, 0},
    {0, 0, 0, 0, 0, 0, 0, 1},
}};

void MouseCursorStandard() { cursors::SetArrow(); }

}  // namespace ControlModule
