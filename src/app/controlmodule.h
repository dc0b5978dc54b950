#pragma once
// The one store of shared settings: every setting of the guides, the
// overlay's geometry, the positions of the control window's step cycles and
// the program's state flags. Plain values; a writer that wants the overlay to
// show a change calls one of the overlay's operations itself.

#include "platform/pixels/picture.h"

#include <QString>
#include <array>
#include <cstdint>

class MyOverlay;
class OverlayMBS;

namespace ControlModule {

using Integer = std::int64_t;

// Gives every global its initial value. Runs before anything else at start
// and at the start of every test.
void InitGlobals();

// Makes the system's arrow cursor the current one.
void MouseCursorStandard();

// The drawing flags of the guide presets: one value per spiral in the order
// ULCW, ULCCW, URCW, URCCW, LRCW, LRCCW, LLCW, LLCCW; 1 selects the spiral,
// any other value clears it.
using SpiralArguments = std::array<Integer, 8>;
// The diagonal flag each position of the diagonals button turns on: none for
// 0 and for any position beyond the table.
extern const std::array<Integer*, 11> DiagonalPresetTable;
// The spiral each position of the spirals button shows: none at 0, then one
// spiral each in the argument order.
extern const std::array<SpiralArguments, 9> SpiralPresetTable;


// Overlay window and grid geometry
inline MyOverlay* o = nullptr;
inline OverlayMBS* SplashO = nullptr;
inline PicturePtr p;
inline PicturePtr m;
inline Integer OverlayWidth;
inline Integer OverlayHeight;
inline Integer GridWidth;
inline Integer GridHeight;
inline Integer GridXYOrigin;
inline Integer Border;
inline Integer Brush;
inline Integer GridCenterX;
inline Integer GridCenterY;
inline Integer ImageX;
inline Integer ImageY;
inline Integer ImageW;
inline Integer ImageH;
inline double ScreenScaling;

// Varid, aspect and orientation
inline double Varid;
inline double Aspect;
inline Integer Orientation;
inline Integer AspectNow;
inline Integer OrientationNow;
inline QString AspectHold;

// Names of the aspect ratios and orientations
inline QString WordVariable2;
inline QString Word1Phi;
inline QString Word11;
inline QString WordDigital3x2;
inline QString WordDigital4x3;
inline QString WordDigital16x9;
inline QString WordDigital16x10;
inline QString WordUser;
inline QString WordLandscape;
inline QString WordPortrait;
inline QString WordPhoto4x6;
inline QString WordPhoto5x7;
inline QString WordPhoto8x10;
inline QString WordPhoto11x14;
inline QString WordPaper3x5;
inline QString WordPaper85x11;
inline QString WordPaper85x14;
inline QString WordPaper11x17;
inline QString WordPaperA4;

// Colours
inline Color GridColor;
inline Color GridColorHold;
inline Integer GridColorNow;
inline Color GridColorBG;
inline Color GridColorHandle;

// Border and frame
inline QString BorderText;
inline Integer BorderHold;
inline QString BorderSelect;
inline QString BorderGridAreaZaziz;

// Grid lines
inline Integer GridCustomLeft;
inline Integer GridCustomRight;
inline Integer GridCustomTop;
inline Integer GridCustomBottom;
inline Integer GridCustomCenter;
inline Integer LineCount;
inline QString GridType;
inline Integer GridTypeNow;

// Diagonal figures
inline Integer DiagCust1;
inline Integer DiagCust2;
inline Integer DiagCust3;
inline Integer DiagCust4;
inline Integer DiagCust5;
inline Integer DiagCust1F;
inline Integer DiagCust2F;
inline Integer DiagCust3F;
inline Integer DiagCust4F;
inline Integer DiagCust5F;
inline Integer DiagCustX;
inline Integer DiagCustXF;
inline Integer DiagCustI;
inline Integer DiagCustIF;
inline Integer DiagonalState;
inline Integer DiagonalState1;
inline Integer DiagonalState2;
inline Integer DiagonalState3;
inline Integer DiagonalState4;
inline Integer DiagonalState5;
inline Integer DiagonalStateX;
inline Integer DiagonalStateI;

// Spirals
inline Integer SpiralCustULCW;
inline Integer SpiralCustULCCW;
inline Integer SpiralCustURCW;
inline Integer SpiralCustURCCW;
inline Integer SpiralCustLRCW;
inline Integer SpiralCustLRCCW;
inline Integer SpiralCustLLCW;
inline Integer SpiralCustLLCCW;
inline bool SpiralCustomArcs;
inline bool SpiralCustomRect;
inline bool SpiralCustomFocal;
inline Integer SpiralState;
inline Integer SpiralStateUL;
inline Integer SpiralStateUR;
inline Integer SpiralStateLR;
inline Integer SpiralStateLL;

// Display, lock and window state
inline bool DataXYPoints;
inline double DataScaling;
inline Integer DataWindowNow;
inline bool GridLockStatus;
inline Integer GridLockNow;
inline double AlphaHold;
inline bool OnTop;
inline bool CWIsOpening;
inline Integer PositionAWTop;
inline Integer PositionAWLeft;
inline bool VisibleStatusAW;

// Dimension-label scratch
inline QString GridPointX;
inline QString GridPointY;
inline Integer GridPointWidth;
inline Integer GridPointWidthT;
inline Integer GridPointWidthB;

// Settings files
inline QString FileActive;  // path of the chosen settings file; empty for none
inline QString ProgramFolder;
inline QString ProgramDefault;
inline QString ProgramLast;
inline bool DefaultSettings;
inline bool SaveLastSettings;

}  // namespace ControlModule
