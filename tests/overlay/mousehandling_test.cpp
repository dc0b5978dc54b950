// Moving and resizing the overlay with the mouse: the zone under a press or
// hover, its cursor, drags per zone, the lock, and the control window coming
// forward.

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/cursors.h"
#include "platform/widgets/keyboard.h"
#include "support/startedapp.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace CM = ControlModule;

namespace {

// What a test leaves in the zone and the cursor, to tell "unchanged" apart.
const QString kEarlierZone = QStringLiteral("Earlier");
constexpr Qt::CursorShape kEarlierCursor = Qt::CrossCursor;

// The side edges resize sideways; the top and bottom edges and all four
// corners show the up-down cursor; the move zone a closed hand.
Qt::CursorShape PressCursor(const QString& zone) {
  if (zone == "Left" || zone == "Right") return Qt::SizeHorCursor;
  if (zone == "AppTop") return Qt::ClosedHandCursor;
  return Qt::SizeVerCursor;
}

}  // namespace

class OverlayMouseTest : public StartedApp {
 protected:
  // The pointer starts off every window: a hover test's move to where an
  // earlier test left the pointer would move nothing, and bring no event.
  void SetUp() override {
    StartedApp::SetUp();
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() + QPoint(100, 100));
    QCoreApplication::processEvents();
  }
  MyOverlay& Overlay() { return *CM::o; }
  // The overlay's window where the user sees it: a move or resize is shown
  // when the event loop next turns, before any click can reach it.
  QWidget* Surface() {
    Overlay().UpdateNow();
    return Overlay().Widget();
  }
  ControlWindow& Window() { return *ControlWindow::Instance(); }

  // An overlay of this size with this border around its grid, free aspect.
  void Shape(int border, int width, int height, bool dimensions = false) {
    Window().CWBorder.SetText(QString::number(border));
    Overlay().ResizeGrid(width - Overlay().Width(), height - Overlay().Height());
    CM::DataXYPoints = dimensions;
    Overlay().Redraw();
  }

  // The mouse brought to a point of the overlay and pressed there.
  void Press(QPoint local) {
    QCursor::setPos(Surface()->mapToGlobal(local));
    QTest::mousePress(Surface(), Qt::LeftButton, {}, local);
  }

  // One drag step: the mouse moves on the screen with the button held.
  void DragBy(int dx, int dy) {
    const QPoint to = QCursor::pos() + QPoint(dx, dy);
    QCursor::setPos(to);
    QTest::mouseMove(Surface(), Surface()->mapFromGlobal(to));
  }

  void Release() { QTest::mouseRelease(Surface(), Qt::LeftButton, {}, Surface()->mapFromGlobal(QCursor::pos())); }

  void ForgetZoneAndCursor() {
    CM::BorderSelect = kEarlierZone;
    cursors::Set(kEarlierCursor);
  }

  void TearDown() override {
    // QTest remembers the buttons it pressed: a test stopped halfway through
    // a drag must not turn the next test's moves into drags.
    QTest::mouseRelease(Surface(), Qt::LeftButton);
    cursors::SetArrow();
    StartedApp::TearDown();
  }
};

TEST_F(OverlayMouseTest, PressFindsTheZoneAndItsCursor) {
  struct Case {
    int border, width, height;
    bool dimensions;
    QPoint at;
    const char* zone;  // nullptr: no test holds, the zone is kept
  };
  const Case cases[] = {
      // Factory overlay: bands 12 deep, corner squares 25, grid the whole overlay.
      {0, 324, 200, false, {5, 100}, "Left"},
      {0, 324, 200, false, {12, 100}, "Left"},
      {0, 324, 200, false, {318, 100}, "Right"},
      {0, 324, 200, false, {100, 5}, "Top"},
      {0, 324, 200, false, {100, 195}, "Bottom"},
      {0, 324, 200, false, {5, 20}, "TopLeft"},
      {0, 324, 200, false, {20, 5}, "TopLeft"},
      {0, 324, 200, false, {12, 12}, "TopLeft"},
      {0, 324, 200, false, {5, 195}, "BottomLeft"},
      {0, 324, 200, false, {318, 5}, "TopRight"},
      {0, 324, 200, false, {310, 190}, "BottomRight"},
      {0, 324, 200, false, {20, 20}, "AppTop"},  // the later move test wins over the corner
      {0, 324, 200, false, {162, 100}, "AppTop"},
      // Border 28 on the same overlay: grid 268 x 144 drawn from 28 to 295 and 171.
      {28, 324, 200, false, {28, 100}, "Left"},
      {28, 324, 200, false, {100, 28}, "Top"},
      {28, 324, 200, false, {100, 172}, "Bottom"},
      {28, 324, 200, false, {100, 171}, "Bottom"},  // the drawn bottom line
      {28, 324, 200, false, {296, 100}, "Right"},
      {28, 324, 200, false, {295, 100}, "Right"},  // the drawn right line
      {28, 324, 200, false, {294, 100}, nullptr},
      {28, 324, 200, false, {30, 32}, "TopLeft"},
      {28, 324, 200, false, {298, 174}, "BottomRight"},
      {28, 324, 200, false, {41, 41}, "AppTop"},
      {28, 324, 200, false, {40, 41}, nullptr},
      {28, 324, 200, false, {100, 35}, nullptr},
      {28, 324, 200, false, {35, 100}, nullptr},
      // The same with the dimension labels: bands 40 deep, corner squares 53.
      {28, 324, 200, true, {100, 35}, "Top"},
      {28, 324, 200, true, {35, 100}, "Left"},
      {28, 324, 200, true, {45, 45}, "AppTop"},
      {28, 324, 200, true, {50, 100}, nullptr},
      {28, 324, 200, true, {80, 100}, "AppTop"},
      {28, 324, 200, true, {290, 100}, "Right"},
      {28, 324, 200, false, {45, 150}, "AppTop"},
      {28, 324, 200, true, {45, 150}, "BottomLeft"},
      // 640 x 440 with border 20: grid 600 x 400 drawn from 20 to 619 and 419.
      {20, 640, 440, false, {20, 220}, "Left"},
      {20, 640, 440, false, {620, 220}, "Right"},
      {20, 640, 440, false, {619, 220}, "Right"},
      {20, 640, 440, false, {320, 20}, "AppTop"},  // the grid's top line lies in the move band
      {20, 640, 440, false, {320, 420}, "Bottom"},
      {20, 640, 440, false, {320, 419}, "Bottom"},
      {20, 640, 440, false, {18, 28}, "TopLeft"},
      {20, 640, 440, false, {22, 24}, "AppTop"},
      {20, 640, 440, false, {18, 418}, "BottomLeft"},
      {20, 640, 440, false, {622, 28}, "TopRight"},
      {20, 640, 440, false, {622, 22}, "AppTop"},
      {20, 640, 440, false, {622, 418}, "BottomRight"},
      {20, 640, 440, false, {33, 33}, "AppTop"},
      {20, 640, 440, false, {32, 33}, nullptr},
      {20, 640, 440, false, {320, 220}, "AppTop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << " " << c.width << "x" << c.height
                                    << (c.dimensions ? " with labels" : "") << " at " << c.at.x() << ","
                                    << c.at.y());
    Shape(c.border, c.width, c.height, c.dimensions);
    ForgetZoneAndCursor();
    Press(c.at);
    const QString expected = c.zone ? QString::fromLatin1(c.zone) : kEarlierZone;
    EXPECT_EQ(CM::BorderSelect.toStdString(), expected.toStdString());
    EXPECT_EQ(cursors::Current(), c.zone ? PressCursor(expected) : kEarlierCursor);
    Release();
  }
}

TEST_F(OverlayMouseTest, HoverShowsAnOpenHandOverTheMoveZoneAndTheArrowOffAnyZone) {
  struct Case {
    int border;
    QPoint at;
    const char* zone;
    Qt::CursorShape cursor;
  };
  const Case cases[] = {
      {0, {162, 100}, "AppTop", Qt::OpenHandCursor},  {0, {5, 100}, "Left", Qt::SizeHorCursor},
      {0, {100, 195}, "Bottom", Qt::SizeVerCursor},   {0, {310, 190}, "BottomRight", Qt::SizeVerCursor},
      {28, {40, 41}, nullptr, Qt::ArrowCursor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << " at " << c.at.x() << "," << c.at.y());
    Shape(c.border, 324, 200);
    ForgetZoneAndCursor();
    QTest::mouseMove(Surface(), c.at);  // a real pointer move, delivered as a hover
    EXPECT_EQ(Overlay().mx, c.at.x());
    EXPECT_EQ(Overlay().my, c.at.y());
    EXPECT_EQ(CM::BorderSelect.toStdString(), c.zone ? c.zone : kEarlierZone.toStdString());
    EXPECT_EQ(cursors::Current(), c.cursor);
    EXPECT_EQ(QPoint(int(Overlay().LastX), int(Overlay().LastY)), Surface()->mapToGlobal(c.at));
  }
}

TEST_F(OverlayMouseTest, DragMovesOrResizesByTheZoneWithFreeAndFixedAspect) {
  struct Expect {
    int dLeft, dTop, width, height;
  };
  struct Case {
    QPoint at;
    const char* zone;
    Expect free, fixed;  // fixed: "1:Phi", whose height follows the width one step late
  };
  // One drag step of (10, 6) from the factory overlay, 324 x 200.
  const Case cases[] = {
      {{5, 100}, "Left", {10, 0, 314, 200}, {10, 0, 314, 200}},
      {{318, 100}, "Right", {0, 0, 334, 200}, {0, 0, 334, 200}},
      {{100, 5}, "Top", {0, 6, 324, 194}, {0, 6, 324, 200}},  // fixed: the whole overlay moves
      {{100, 195}, "Bottom", {0, 0, 324, 206}, {0, 0, 324, 200}},  // fixed: nothing changes
      {{5, 20}, "TopLeft", {10, 6, 314, 194}, {10, 6, 314, 200}},
      {{5, 195}, "BottomLeft", {10, 0, 314, 206}, {10, 0, 314, 200}},
      {{318, 5}, "TopRight", {0, 6, 334, 194}, {0, 6, 334, 200}},
      {{310, 190}, "BottomRight", {0, 0, 334, 206}, {0, 0, 334, 200}},
      {{162, 100}, "AppTop", {10, 6, 324, 200}, {10, 6, 324, 200}},
  };
  for (const bool fixed : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.zone << (fixed ? " with a fixed aspect" : " with a free aspect"));
      Window().CWAspect.SetText(QStringLiteral("Variable"));
      Overlay().Move(200, 150);
      CM::GridWidth = 324;
      Overlay().ResizeGrid(324 - Overlay().Width(), 200 - Overlay().Height());
      if (fixed) Window().CWAspect.SetText(QStringLiteral("1:Phi"));
      ASSERT_EQ(Overlay().Height(), 200);

      Press(c.at);
      ASSERT_EQ(CM::BorderSelect.toStdString(), c.zone);
      DragBy(10, 6);
      const Expect& e = fixed ? c.fixed : c.free;
      EXPECT_EQ(Overlay().Left(), 200 + e.dLeft);
      EXPECT_EQ(Overlay().Top(), 150 + e.dTop);
      EXPECT_EQ(Overlay().Width(), e.width);
      EXPECT_EQ(Overlay().Height(), e.height);
      EXPECT_EQ(CM::GridWidth, e.width);
      Release();
    }
  }
}

TEST_F(OverlayMouseTest, DragStepsMeasureFromTheStepBefore) {
  Overlay().Move(200, 150);
  Press({162, 100});
  DragBy(30, 5);
  DragBy(-10, 20);
  EXPECT_EQ(Overlay().Left(), 220);
  EXPECT_EQ(Overlay().Top(), 175);
  EXPECT_EQ(CM::GridCenterX, 220 + 162);  // the move zone records the centre as it goes
  EXPECT_EQ(CM::GridCenterY, 175 + 100);

  // With a fixed aspect the height catches up with the width at the next step.
  Release();
  Window().CWAspect.SetText(QStringLiteral("1:Phi"));
  Press({318, 100});
  DragBy(10, 0);
  EXPECT_EQ(Overlay().Height(), 200);
  DragBy(10, 0);
  EXPECT_EQ(Overlay().Width(), 344);
  EXPECT_EQ(Overlay().Height(), 206);  // 334 x 0.618034, rounded
}

TEST_F(OverlayMouseTest, ControlHeldWhileResizingKeepsTheRecordedCentre) {
  for (const bool control : {false, true}) {
    SCOPED_TRACE(control ? "Control held" : "no Control");
    Overlay().Move(200, 150);
    Overlay().ResizeGrid(324 - Overlay().Width(), 200 - Overlay().Height());
    Overlay().GridCenter();  // 362, 250
    keyboard::SetControlKeyForTesting(control);
    Press({318, 100});
    DragBy(40, 0);
    EXPECT_EQ(Overlay().Width(), 364);
    EXPECT_EQ(Overlay().Left(), control ? 362 - 182 : 200);
    EXPECT_EQ(Overlay().Top(), 150);
    Release();
  }
}

TEST_F(OverlayMouseTest, DragMeasuresFromWhereThePressHappened) {
  Overlay().Move(200, 150);
  // Handled late: the mouse has moved on by the time the press comes through.
  QCursor::setPos(Surface()->mapToGlobal(QPoint(167, 104)));
  QTest::mousePress(Surface(), Qt::LeftButton, {}, QPoint(162, 100));
  EXPECT_EQ(Overlay().LastX, 200 + 162);
  EXPECT_EQ(Overlay().LastY, 150 + 100);
  DragBy(15, 0);  // to 20 right of the press
  EXPECT_EQ(Overlay().Left(), 220);
  EXPECT_EQ(Overlay().Top(), 154);
}

TEST_F(OverlayMouseTest, LeftEdgeDraggedPastTheRightLeavesOnePixelThatFollowsTheMouse) {
  Overlay().Move(100, 150);
  Press({5, 100});
  DragBy(400, 0);
  EXPECT_EQ(Overlay().Width(), 1);
  EXPECT_EQ(Overlay().Left(), 500);
  DragBy(50, 0);
  EXPECT_EQ(Overlay().Width(), 1);
  EXPECT_EQ(Overlay().Left(), 550);
}

TEST_F(OverlayMouseTest, DragWithoutAZoneMovesNothingButKeepsTheMousePosition) {
  for (const char* zone : {"None", ""}) {
    SCOPED_TRACE(zone);
    const QRect before(Overlay().Left(), Overlay().Top(), Overlay().Width(), Overlay().Height());
    CM::BorderSelect = QString::fromLatin1(zone);
    QCursor::setPos(QPoint(300, 300));
    EXPECT_TRUE(Overlay().Event_MouseDragged(0, 0, 0));
    EXPECT_EQ(QRect(Overlay().Left(), Overlay().Top(), Overlay().Width(), Overlay().Height()), before);
    EXPECT_EQ(Overlay().LastX, 300);
    EXPECT_EQ(Overlay().LastY, 300);
  }
}

TEST_F(OverlayMouseTest, PressOutsideEveryZoneDragsTheZoneOfTheLastHover) {
  Shape(28, 324, 200);
  Overlay().Move(200, 150);
  QTest::mouseMove(Surface(), {318, 100});
  ASSERT_EQ(CM::BorderSelect.toStdString(), "Right");
  Press({40, 41});
  DragBy(10, 0);
  EXPECT_EQ(Overlay().Width(), 334);
}

TEST_F(OverlayMouseTest, LockedOverlayOnlyLetsClicksThrough) {
  Overlay().Move(200, 150);
  CM::GridLockStatus = true;
  ForgetZoneAndCursor();
  const QRect before(200, 150, 324, 200);
  EXPECT_TRUE(Overlay().Event_MouseDown(162, 100, 0));
  EXPECT_TRUE(Overlay().IgnoreMouseClicks());
  EXPECT_TRUE(Overlay().Event_MouseMoved(5, 100, 0));
  EXPECT_TRUE(Overlay().Event_MouseUp(5, 100, 0));
  EXPECT_EQ(CM::BorderSelect, kEarlierZone);
  EXPECT_EQ(cursors::Current(), kEarlierCursor);
  EXPECT_EQ(QRect(Overlay().Left(), Overlay().Top(), Overlay().Width(), Overlay().Height()), before);
  EXPECT_TRUE(Overlay().IgnoreMouseClicks());

  // Unlocked, the next press takes the clicks again.
  CM::GridLockStatus = false;
  EXPECT_TRUE(Overlay().Event_MouseDown(162, 100, 0));
  EXPECT_FALSE(Overlay().IgnoreMouseClicks());
  EXPECT_EQ(CM::BorderSelect.toStdString(), "AppTop");
  EXPECT_FALSE(Overlay().Event_MouseUp(162, 100, 0));
}

TEST_F(OverlayMouseTest, ReleaseKeepsTheSideCursorOnlyInTheLeftBand) {
  struct Case {
    QPoint at;
    const char* zone;
    Qt::CursorShape cursor;
  };
  const Case cases[] = {
      {{5, 100}, "Left", Qt::SizeHorCursor},
      {{162, 100}, "AppTop", Qt::ArrowCursor},
      {{318, 100}, "Right", Qt::ArrowCursor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    Press(c.at);
    Release();
    EXPECT_EQ(CM::BorderSelect.toStdString(), c.zone);
    EXPECT_EQ(cursors::Current(), c.cursor);
  }
}

TEST_F(OverlayMouseTest, PressAndReleaseBringTheControlWindowBackAndRecordTheCentre) {
  Window().hide();
  Press({162, 100});
  EXPECT_TRUE(Window().isVisible());

  Window().showMinimized();
  ASSERT_TRUE(Window().isMinimized());
  Overlay().Move(-101, 40);
  Release();
  EXPECT_FALSE(Window().isMinimized());
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(CM::GridCenterX, -101 + 162);
  EXPECT_EQ(CM::GridCenterY, 40 + 100);
}

TEST_F(OverlayMouseTest, OnlyReallyLeavingTheOverlayBringsTheControlWindowBack) {
  Overlay().Move(200, 150);
  Window().showMinimized();
  cursors::Set(Qt::SizeHorCursor);
  QEvent leave(QEvent::Leave);

  // Crossing out of a guide line into a hole of the mask: still inside.
  QCursor::setPos(Surface()->mapToGlobal(QPoint(100, 100)));
  QCoreApplication::sendEvent(Surface(), &leave);
  EXPECT_TRUE(Window().isMinimized());
  EXPECT_EQ(cursors::Current(), Qt::SizeHorCursor);

  QCursor::setPos(Surface()->mapToGlobal(QPoint(324, 100)));
  QCoreApplication::sendEvent(Surface(), &leave);
  EXPECT_FALSE(Window().isMinimized());
  EXPECT_EQ(cursors::Current(), Qt::ArrowCursor);
}

TEST_F(OverlayMouseTest, EnteringRestoresTheControlWindowAndShowsTheArrow) {
  Window().showMinimized();
  cursors::Set(Qt::SizeVerCursor);
  Overlay().Event_MouseEnter(5, 100, 0);
  EXPECT_FALSE(Window().isMinimized());
  EXPECT_EQ(cursors::Current(), Qt::ArrowCursor);
}
