// The grid-type, diagonals and spirals buttons, clicked and wheeled as the
// user does: the presets they step through, the dialogs they hide or open,
// and what the overlay shows afterwards.

#include "app/controlmodule.h"
#include "orchestration/guideselection.h"
#include "controlwindow/controlwindow.h"
#include "controlwindow/customwindowplace.h"
#include "dialogs/selection/customdiagonalswindow.h"
#include "dialogs/selection/customgridwindow.h"
#include "dialogs/selection/customspiralwindow.h"
#include "platform/screens/screen.h"
#include "support/guideflags.h"
#include "support/overlayprobe.h"
#include "support/startedapp.h"

#include <QCheckBox>
#include <QTest>
#include <QWheelEvent>
#include <array>

namespace CM = ControlModule;

namespace {

// A grid as the flags and the line count give it.
struct Grid {
  // sides is the value the four side flags share, centre is the centre flag and lines is the line
  // count, in the order Shown() reads them.
  CM::Integer sides, centre, lines;
  bool operator==(const Grid&) const = default;
};

// The seven presets the grid button cycles through, each paired with the GridType string it
// answers to. The Basic ones have 1, 3 or 5 lines without the centre flag, the Center ones 3, 5 or
// 7 lines with it, and kNone clears everything.
constexpr Grid kBasic1{1, 0, 1}, kBasic3{1, 0, 3}, kBasic5{1, 0, 5}, kCenter2{1, 1, 3}, kCenter4{1, 1, 5},
    kCenter6{1, 1, 7}, kNone{0, 0, 0};

// Lets gtest print both Grids when an EXPECT_EQ on them fails; it sits in Grid's namespace so
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Grid& g) {
  return os << "{sides " << g.sides << ", centre " << g.centre << ", lines " << g.lines << "}";
}

}  // namespace

class GuideButtonsTest : public StartedApp {
 protected:
  ControlWindow& Window() { return *ControlWindow::Instance(); }

  void Click(IconButton* button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(button, Qt::LeftButton, modifiers, QPoint(14, 14));
  }

  // A wheel event as the window system delivers it: angle in eighths of a
  // degree, away from the user positive.
  void Wheel(IconButton* button, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(14, 14);
    // The pixel delta is left empty, so only the angle delta carries the turn, as a mouse wheel
    // reports it.
    QWheelEvent event(at, button->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    // sendEvent delivers synchronously, so the step and any hiding of a dialog have happened by
    // the time Wheel returns.
    QCoreApplication::sendEvent(button, &event);
  }
  // One notch toward the user (forward) or away from the user (back).
  void Notch(IconButton* button, int steps) { Wheel(button, QPoint(0, -120 * steps)); }

  // The grid as the flags hold it; the four sides must agree.
  static Grid Shown() {
    // EXPECT rather than ASSERT: a disagreement is reported, yet the grid is still returned for
    // the caller to compare, with the left flag standing for all four.
    EXPECT_EQ(CM::GridCustomLeft, CM::GridCustomRight);
    EXPECT_EQ(CM::GridCustomLeft, CM::GridCustomTop);
    EXPECT_EQ(CM::GridCustomLeft, CM::GridCustomBottom);
    return {CM::GridCustomLeft, CM::GridCustomCenter, CM::LineCount};
  }

  static void ExpectGridBoxesMatch(const Grid& g) {
    CustomGridWindow& dialog = *CustomGridWindow::Instance();
    // Each side box must be checked exactly when sides is 1 and the centre box exactly when centre
    // is 1, so the dialog agrees with the flags.
    for (QCheckBox* box : {dialog.GridCheckBoxLeft, dialog.GridCheckBoxRight, dialog.GridCheckBoxTop,
                           dialog.GridCheckBoxBottom})
      EXPECT_EQ(box->isChecked(), g.sides == 1);
    EXPECT_EQ(dialog.GridCheckBoxCenter->isChecked(), g.centre == 1);
  }

  // The overlay shows the current flags, drawn after the last of them was set,
  // and the one flag that is on draws something of its own.
  static void ExpectOverlayShowsItsFlags(CM::Integer* on) {
    // First check: redrawing now changes nothing, so the overlay was already up to date. Second
    // check: with the flag off, a redraw must differ, so the figure really draws. With on null,
    // only the first check runs.
    const overlayprobe::Surfaces shown = overlayprobe::Current();
    CM::o->Redraw();
    EXPECT_EQ(shown, overlayprobe::Current()) << "not redrawn after the last change";
    if (!on) return;
    *on = 0;
    CM::o->Redraw();
    EXPECT_NE(shown, overlayprobe::Current()) << "the figure draws nothing";
    *on = 1;
    // The flag is restored and redrawn, so later steps start from the same flags and image as
    // before the check.
    CM::o->Redraw();
  }

  static void ExpectOnlyDiagonal(CM::Integer* on) {
    CustomDiagonalsWindow& dialog = *CustomDiagonalsWindow::Instance();
    for (CM::Integer* flag : guideflags::kDiagonals) {
      EXPECT_EQ(*flag, flag == on ? 1 : 0);
      EXPECT_EQ(dialog.BoxOf(flag)->isChecked(), flag == on);
    }
  }

  static void ExpectOnlySpiral(CM::Integer* on) {
    // The dialog's eight boxes are paired with guideflags::kSpirals by index, so both lists must
    // keep one order.
    const std::array<FlagBox, 8> spirals = CustomSpiralWindow::Instance()->Spirals();
    for (std::size_t k = 0; k < spirals.size(); ++k) {
      EXPECT_EQ(*guideflags::kSpirals[k], guideflags::kSpirals[k] == on ? 1 : 0) << "spiral " << k;
      EXPECT_EQ(spirals[k].box->isChecked(), guideflags::kSpirals[k] == on) << "spiral " << k;
    }
  }
};

// The factory state has the flags at Basic1 and GridType naming Basic3. Each click applies the
// preset GridType names and then names the next one, so eight clicks run from Basic3 through None
// and Basic1 back to Basic3.
TEST_F(GuideButtonsTest, GridClicksStepThePresetsFromTheFactoryState) {
  struct Step {
    Grid shown;
    const char* next;
  };
  const Step steps[] = {{kBasic3, "Basic5"},  {kBasic5, "Center2"}, {kCenter2, "Center4"}, {kCenter4, "Center6"},
                        {kCenter6, "None"},   {kNone, "Basic1"},    {kBasic1, "Basic3"},   {kBasic3, "Basic5"}};
  int click = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "click " << ++click);
    // Marked before each click, so RedrawnSinceMark shows that this click, not an earlier one,
    // redrew the overlay.
    overlayprobe::MarkStale();
    Click(Window().CWTypeBttn);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(CM::GridType, s.next);
    ExpectGridBoxesMatch(s.shown);
    EXPECT_TRUE(overlayprobe::RedrawnSinceMark());
    EXPECT_EQ(CM::GridTypeNow, 0) << "a click moves the wheel's position";
    // The first click builds the grid dialog, hidden.
    EXPECT_TRUE(CustomGridWindow::Exists());
    EXPECT_FALSE(CustomGridWindow::IsVisible());
  }
}

// GridTypeNow is the wheel's index into the same seven presets, 0 for Basic1 up to 6 for None. A
// step sets the flags and GridType to the preset at the new index. Example: three clicks from
// Basic3 show Basic3, Basic5 and Center2, then a forward step moves the wheel from 0 to 1 and
// shows Basic3 again.
TEST_F(GuideButtonsTest, GridWheelKeepsItsOwnPositionBesideTheClicks) {
  enum Op { kClick, kForward, kBack };
  struct Case {
    const char* name;
    std::vector<Op> ops;
    Grid shown;
    CM::Integer wheel;
    const char* gridType;
  };
  const Case cases[] = {
      {"first forward step", {kForward}, kBasic3, 1, "Basic3"},
      {"first backward step", {kBack}, kNone, 6, "None"},
      {"forward around the whole cycle", {kForward, kForward, kForward, kForward, kForward, kForward, kForward},
       kBasic1, 0, "Basic1"},
      // the click applies what the wheel shows, then names the next
      {"a click after a wheel step", {kBack, kClick}, kNone, 6, "Basic1"},
      {"two clicks after a wheel step", {kBack, kClick, kClick}, kBasic1, 6, "Basic3"},
      {"the wheel after clicks goes on from its own place", {kClick, kClick, kClick, kForward}, kBasic3, 1, "Basic3"},
      {"back from the first clicks", {kClick, kClick, kBack}, kNone, 6, "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CM::GridType = QStringLiteral("Basic3");
    CM::GridTypeNow = 0;
    // Trace for two clicks after a wheel step: back moves 0 to 6 and shows None. The first click
    // applies None and names Basic1, and the second applies Basic1 and names Basic3, while
    // GridTypeNow stays 6.
    for (Op op : c.ops) {
      if (op == kClick) Click(Window().CWTypeBttn);
      if (op == kForward) Notch(Window().CWTypeBttn, 1);
      if (op == kBack) Notch(Window().CWTypeBttn, -1);
    }
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(CM::GridTypeNow, c.wheel);
    EXPECT_EQ(CM::GridType, c.gridType);
    ExpectGridBoxesMatch(c.shown);
  }
}

// The button gathers angle across events and steps once per 120, with negative angles stepping
// forward. Seven deltas of -15 sum to -105, so there is no step; eight reach -120 for one step; 24
// reach -360 for three. +120 steps back from 0 to 6, and -60, +60, -60 leave -60, short of a step.
TEST_F(GuideButtonsTest, WheelStepsFollowTheAccumulatedAngle) {
  struct Case {
    const char* name;
    std::vector<QPoint> angles;
    Qt::KeyboardModifiers modifiers;
    CM::Integer wheel;
  };
  const Case cases[] = {
      {"a touchpad's small deltas make one step per notch", std::vector<QPoint>(7, QPoint(0, -15)), Qt::NoModifier, 0},
      {"the eighth completes the notch", std::vector<QPoint>(8, QPoint(0, -15)), Qt::NoModifier, 1},
      {"a long swipe goes as far as its angle, no further", std::vector<QPoint>(24, QPoint(0, -15)), Qt::NoModifier, 3},
      {"away from the user steps back", {QPoint(0, 120)}, Qt::NoModifier, 6},
      {"one event of two notches", {QPoint(0, -240)}, Qt::NoModifier, 2},
      {"back and forth cancel", {QPoint(0, -60), QPoint(0, 60), QPoint(0, -60)}, Qt::NoModifier, 0},
      {"Alt swaps the axes back", {QPoint(-120, 0)}, Qt::AltModifier, 1},
      {"sideways without Alt is no step", {QPoint(-120, 0)}, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CM::GridTypeNow = 0;
    // A fresh button each time: the angle a button has gathered stays with it.
    IconButton button(&Window(), 0, nullptr, QString());
    // The fresh button borrows the grid-type button's wheel handler, so its steps still move
    // GridTypeNow.
    button.MouseWheel = Window().CWTypeBttn->MouseWheel;
    for (const QPoint& angle : c.angles) Wheel(&button, angle, c.modifiers);
    EXPECT_EQ(CM::GridTypeNow, c.wheel);
  }
}

TEST_F(GuideButtonsTest, WheelEventWithoutDeltaIsDroppedAndHidesNothing) {
  Window().CWGridBttnAction2();
  ASSERT_TRUE(CustomGridWindow::IsVisible());
  // A zero angle is dropped before the handler runs: the dialog opened by CWGridBttnAction2 stays
  // visible and the wheel stays at 0.
  Wheel(Window().CWTypeBttn, QPoint(0, 0));
  EXPECT_TRUE(CustomGridWindow::IsVisible());
  EXPECT_EQ(CM::GridTypeNow, 0);
  // Called with no step, the handler hides the dialog and reports the event handled.
  EXPECT_TRUE(Window().CWTypeBttn_MouseWheel(14, 14, 0, 0));
  EXPECT_FALSE(CustomGridWindow::IsVisible());
  EXPECT_EQ(Shown(), kBasic1);
  // With a nonzero last argument the handler returns false.
  EXPECT_FALSE(Window().CWTypeBttn_MouseWheel(14, 14, 0, 1));
}

// A sideways turn steps nothing but is a wheel event all the same: the
// handler runs with no vertical step.
TEST_F(GuideButtonsTest, SidewaysTurnRunsTheHandlerWithoutAStep) {
  Window().CWGridBttnAction2();
  ASSERT_TRUE(CustomGridWindow::IsVisible());
  // A horizontal -120 without Alt gives no vertical step, yet the handler still runs, hides the
  // dialog and leaves the wheel and the flags as they were.
  Wheel(Window().CWTypeBttn, QPoint(-120, 0));
  EXPECT_FALSE(CustomGridWindow::IsVisible());
  EXPECT_EQ(CM::GridTypeNow, 0);
  EXPECT_EQ(Shown(), kBasic1);
}

// Each button's Action2 member opens its dialog. A click, a forward notch and a back notch must
// each hide it, and the dialog is reopened before each of them.
TEST_F(GuideButtonsTest, EveryClickAndWheelStepHidesTheButtonsDialog) {
  struct Case {
    const char* name;
    IconButton* button;
    void (ControlWindow::*open)();
    bool (*visible)();
  };
  ControlWindow& w = Window();
  const Case cases[] = {
      {"grid", w.CWTypeBttn, &ControlWindow::CWGridBttnAction2, &CustomGridWindow::IsVisible},
      {"diagonals", w.CWDiagonalsBttn, &ControlWindow::CWDiagonalBttnAction2, &CustomDiagonalsWindow::IsVisible},
      {"spirals", w.CWSpiralsBttn, &ControlWindow::CWSpiralBttnAction2, &CustomSpiralWindow::IsVisible},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (w.*c.open)();
    ASSERT_TRUE(c.visible());
    Click(c.button);
    EXPECT_FALSE(c.visible());
    (w.*c.open)();
    Notch(c.button, 1);
    EXPECT_FALSE(c.visible());
    (w.*c.open)();
    Notch(c.button, -1);
    EXPECT_FALSE(c.visible());
  }
}

// Qt reports the macOS Command key as ControlModifier. The dialog must be visible at the place
// CustomWindowPlace gives for the control window's geometry and the main screen's height.
TEST_F(GuideButtonsTest, CommandClickOpensThePlacedDialogWithoutStepping) {
  struct Case {
    const char* name;
    IconButton* button;
    QWidget* (*dialog)();
  };
  ControlWindow& w = Window();
  const Case cases[] = {
      {"grid", w.CWTypeBttn, []() -> QWidget* { return CustomGridWindow::Instance(); }},
      {"diagonals", w.CWDiagonalsBttn, []() -> QWidget* { return CustomDiagonalsWindow::Instance(); }},
      {"spirals", w.CWSpiralsBttn, []() -> QWidget* { return CustomSpiralWindow::Instance(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click(c.button, Qt::ControlModifier);
    QWidget* dialog = c.dialog();
    EXPECT_TRUE(dialog->isVisible());
    const ScreenPlace place = CustomWindowPlace(w.geometry(), dialog->size(), screen::MainHeight());
    EXPECT_EQ(dialog->geometry().x(), place.left);
    EXPECT_EQ(dialog->geometry().y(), place.top);
  }
  // After three Command-clicks every state is still the factory one: the flags at Basic1, GridType
  // naming Basic3, and the diagonal and spiral states at 0.
  EXPECT_EQ(Shown(), kBasic1);
  EXPECT_EQ(CM::GridType, "Basic3");
  EXPECT_EQ(CM::DiagonalState, 0);
  EXPECT_EQ(CM::SpiralState, 0);
}

TEST_F(GuideButtonsTest, DiagonalClicksShowOneFigureEachThenNone) {
  // Eleven clicks: ten figures, each followed by its F variant, then nullptr for none.
  CM::Integer* const figures[] = {&CM::DiagCust1, &CM::DiagCust1F, &CM::DiagCust2,  &CM::DiagCust2F,
                                  &CM::DiagCust3, &CM::DiagCust3F, &CM::DiagCust4,  &CM::DiagCust4F,
                                  &CM::DiagCust5, &CM::DiagCust5F, nullptr};
  // Figures and column states the dialog chose go with the first click.
  CM::DiagCustX = CM::DiagCustXF = CM::DiagCustI = CM::DiagCustIF = 1;
  CM::DiagonalStateX = CM::DiagonalStateI = 3;
  for (std::size_t k = 0; k < std::size(figures); ++k) {
    SCOPED_TRACE(testing::Message() << "click " << k + 1);
    Click(Window().CWDiagonalsBttn);
    // The state after click k+1 is (k+1) % 11, so the eleventh click returns it to 0 with no
    // figure shown.
    EXPECT_EQ(CM::DiagonalState, static_cast<CM::Integer>((k + 1) % 11));
    ExpectOnlyDiagonal(figures[k]);
    // Every click clears the two column states, not only the first click.
    EXPECT_EQ(CM::DiagonalStateX, 0);
    EXPECT_EQ(CM::DiagonalStateI, 0);
    ExpectOverlayShowsItsFlags(figures[k]);
  }
}

TEST_F(GuideButtonsTest, ClickedFiguresStandWhereTheyAreDrawn) {
  struct Pixel {
    int x, y;
  };
  struct Case {
    const char* name;
    IconButton* ControlWindow::*button;
    int clicks;
    std::vector<Pixel> on, off;
  };
  // On the factory grid, away from its golden lines.
  const Case cases[] = {
      {"DiagCust1", &ControlWindow::CWDiagonalsBttn, 1, {{98, 23}, {227, 53}, {97, 145}}, {{98, 24}, {225, 23}}},
      {"DiagCust1F", &ControlWindow::CWDiagonalsBttn, 1, {{225, 23}, {96, 53}, {226, 145}}, {{98, 23}, {225, 24}}},
      {"DiagCust5F", &ControlWindow::CWDiagonalsBttn, 8, {{261, 61}, {221, 161}}, {{261, 62}, {224, 38}}},
      {"no diagonal", &ControlWindow::CWDiagonalsBttn, 1, {}, {{261, 61}, {98, 23}, {225, 23}}},
      {"ULCW", &ControlWindow::CWSpiralsBttn, 1, {{54, 8}, {103, 73}}, {{54, 9}, {103, 74}}},
      {"LLCCW", &ControlWindow::CWSpiralsBttn, 7, {{54, 191}, {103, 126}}, {{54, 190}, {54, 8}}},
      {"no spiral", &ControlWindow::CWSpiralsBttn, 1, {}, {{54, 191}, {54, 8}}},
  };
  // A pixel counts as guide when the picture holds 0xFF0000 and the mask 0x000000 there. Each off
  // pixel lies next to an on pixel, often one row away, so a figure drawn a pixel out of place
  // fails.
  const auto guide = [](const Pixel& p) {
    return CM::o->Pict()->Pixel(p.x, p.y) == 0xFF0000u && CM::o->Mask()->Pixel(p.x, p.y) == 0x000000u;
  };
  // The clicks go on from one case to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The diagonal button reaches states 1, 2, 10 and 0, with DiagCust5F after 2 + 8 = 10 clicks.
    // The spiral button reaches 1, 8 and 0.
    for (int i = 0; i < c.clicks; ++i) Click(Window().*c.button);
    for (const Pixel& p : c.on) EXPECT_TRUE(guide(p)) << p.x << "," << p.y;
    for (const Pixel& p : c.off) EXPECT_FALSE(guide(p)) << p.x << "," << p.y;
  }
}

// Within 0 to 10 the wheel wraps at the ends: 0 back gives 10, and 10 forward gives 0. From a
// state beyond 10 it moves by one without wrapping and shows no figure, except that 11 back
// reaches 10 and shows DiagCust5F. Every step clears DiagonalState3.
TEST_F(GuideButtonsTest, DiagonalWheelWrapsAtTheEndsAndWalksBackFromBeyondThem) {
  struct Case {
    CM::Integer from;
    int steps;
    CM::Integer to;
    CM::Integer* shown;
  };
  const Case cases[] = {{0, -1, 10, &CM::DiagCust5F}, {10, 1, 0, nullptr},          {0, 1, 1, &CM::DiagCust1},
                        {5, -1, 4, &CM::DiagCust2F},  {200, 1, 201, nullptr},       {11, -1, 10, &CM::DiagCust5F},
                        {12, -1, 11, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps);
    CM::DiagonalState = c.from;
    CM::DiagCust3 = CM::DiagCustX = 1;
    CM::DiagonalState3 = 2;
    Notch(Window().CWDiagonalsBttn, c.steps);
    EXPECT_EQ(CM::DiagonalState, c.to);
    ExpectOnlyDiagonal(c.shown);
    EXPECT_EQ(CM::DiagonalState3, 0);
    ExpectOverlayShowsItsFlags(c.shown);
  }
  // A click from beyond the table starts again at none.
  CM::DiagonalState = 200;
  Click(Window().CWDiagonalsBttn);
  EXPECT_EQ(CM::DiagonalState, 0);
  ExpectOnlyDiagonal(nullptr);
}

// Nine clicks: the eight kSpirals flags in order, then none, with the state at (k+1) % 9. The
// option flags and the UL and LL states set here must survive every click.
TEST_F(GuideButtonsTest, SpiralClicksShowOneSpiralEachThenNone) {
  CM::SpiralCustomArcs = true;
  CM::SpiralCustomRect = true;
  CM::SpiralCustomFocal = false;
  CM::SpiralStateUL = 3;
  CM::SpiralStateLL = 1;
  for (std::size_t k = 0; k <= guideflags::kSpirals.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "click " << k + 1);
    Click(Window().CWSpiralsBttn);
    CM::Integer* on = k < guideflags::kSpirals.size() ? guideflags::kSpirals[k] : nullptr;
    EXPECT_EQ(CM::SpiralState, static_cast<CM::Integer>((k + 1) % 9));
    ExpectOnlySpiral(on);
    ExpectOverlayShowsItsFlags(on);
  }
  EXPECT_TRUE(CM::SpiralCustomArcs);
  EXPECT_TRUE(CM::SpiralCustomRect);
  EXPECT_FALSE(CM::SpiralCustomFocal);
  EXPECT_EQ(CM::SpiralStateUL, 3);
  EXPECT_EQ(CM::SpiralStateLL, 1);
}

// From beyond 8, a step that stays beyond leaves the chosen spirals alone: 9 forward gives 10 and
// 200 back gives 199, with URCW and URCCW still 1. A step that lands on 8, as 9 back does, selects
// LLCCW alone.
TEST_F(GuideButtonsTest, SpiralWheelWrapsAtTheEndsAndLeavesSpiralsAloneBeyondThem) {
  CM::Integer* const kLast = &CM::SpiralCustLLCCW;
  struct Case {
    CM::Integer from;
    int steps;
    CM::Integer to;
    bool selects;
    CM::Integer* shown;
  };
  const Case cases[] = {{0, -1, 8, true, kLast},       {8, 1, 0, true, nullptr},     {0, 1, 1, true, &CM::SpiralCustULCW},
                        {9, 1, 10, false, nullptr},    {9, -1, 8, true, kLast},      {200, -1, 199, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps);
    CM::SpiralState = c.from;
    CM::SpiralSelect({0, 0, 1, 1, 0, 0, 0, 0});  // URCW and URCCW chosen in the dialog
    Notch(Window().CWSpiralsBttn, c.steps);
    EXPECT_EQ(CM::SpiralState, c.to);
    if (c.selects) {
      ExpectOnlySpiral(c.shown);
    } else {
      EXPECT_EQ(CM::SpiralCustURCW, 1);
      EXPECT_EQ(CM::SpiralCustURCCW, 1);
    }
    // In the cases that select nothing, shown is nullptr, so only the up-to-date check runs.
    ExpectOverlayShowsItsFlags(c.shown);
  }
  // A click from beyond the table starts again at none.
  CM::SpiralState = 9;
  Click(Window().CWSpiralsBttn);
  EXPECT_EQ(CM::SpiralState, 0);
  ExpectOnlySpiral(nullptr);
}
