// A burst of wheel notches delivered in one turn of the event loop redraws
// the overlay's surfaces at every notch, but its window is brought up to date
// once, when the loop turns, and then shows the last of them.

#include "buttonsfixture.h"
#include "platform/shownimage.h"

#include <QCoreApplication>

namespace {

class PaintCount : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class WindowUpdates : public ButtonsTest {};

TEST_F(WindowUpdates, FiftyWheelNotchesInOneTurnEndInOneWindowUpdateShowingTheLast) {
  MyOverlay& overlay = Overlay();
  QCoreApplication::processEvents();
  const QImage before = overlay.Shown();
  PaintCount count;
  overlay.Widget()->installEventFilter(&count);

  TurnWheel(Window().CWDiagonalsBttn, 50);
  EXPECT_EQ(overlay.Shown(), before) << "the window was updated before the event loop turned";
  QCoreApplication::processEvents();

  ShownImage last;
  last.Compose(overlay.Pict()->Image(), overlay.Mask()->Image(), QSize(overlay.Width(), overlay.Height()));
  EXPECT_EQ(overlay.Shown(), last.Image());
  EXPECT_NE(overlay.Shown(), before) << "the notches changed no diagonal";
  EXPECT_LE(count.paints, 2);
}

}  // namespace

namespace {

class MoveCount : public QObject {
 public:
  int moves = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Move) ++moves;
    return false;
  }
};

TEST_F(WindowUpdates, TwoHundredBorderNotchesInOneTurnMoveTheWindowOnce) {
  MyOverlay& overlay = Overlay();
  QCoreApplication::processEvents();
  const QPoint before = overlay.Widget()->pos();
  MoveCount count;
  overlay.Widget()->installEventFilter(&count);

  // Away from the user: each notch widens the border by one, moving the
  // overlay's corner up and left by one.
  TurnWheel(Window().CWBorderBttn, -200);
  EXPECT_EQ(QPoint(overlay.Left(), overlay.Top()), before - QPoint(200, 200));
  EXPECT_EQ(overlay.Widget()->pos(), before) << "the window moved before the event loop turned";
  QCoreApplication::processEvents();

  EXPECT_EQ(overlay.Widget()->pos(), before - QPoint(200, 200));
  EXPECT_LE(count.moves, 1);
}

}  // namespace
