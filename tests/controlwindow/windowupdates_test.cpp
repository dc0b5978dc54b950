// A burst of wheel notches delivered in one turn of the event loop redraws
// the overlay's surfaces or moves it at every notch, but its window is
// brought up to date and placed once, when the loop turns, and then shows the
// last of them.

#include "buttonsfixture.h"
#include "platform/pixels/shownimage.h"

#include <QCoreApplication>

namespace {

// Counts the events of one type a widget gets.
class EventCount : public QObject {
 public:
  EventCount(QWidget* widget, QEvent::Type type) : type_(type) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

class WindowUpdates : public ButtonsTest {};

TEST_F(WindowUpdates, FiftyWheelNotchesInOneTurnEndInOneWindowUpdateShowingTheLast) {
  MyOverlay& overlay = Overlay();
  QCoreApplication::processEvents();
  const QImage before = overlay.Shown();
  EventCount paints(overlay.Widget(), QEvent::Paint);

  TurnWheel(Window().CWDiagonalsBttn, 50);
  EXPECT_EQ(overlay.Shown(), before) << "the window was updated before the event loop turned";
  QCoreApplication::processEvents();

  ShownImage last;
  last.Compose(overlay.Pict()->Image(), overlay.Mask()->Image(), QSize(overlay.Width(), overlay.Height()));
  EXPECT_EQ(overlay.Shown(), last.Image());
  EXPECT_NE(overlay.Shown(), before) << "the notches changed no diagonal";
  EXPECT_LE(paints.count, 2);
}

TEST_F(WindowUpdates, TwoHundredBorderNotchesInOneTurnMoveTheWindowOnce) {
  MyOverlay& overlay = Overlay();
  QCoreApplication::processEvents();
  const QPoint before = overlay.Widget()->pos();
  EventCount moves(overlay.Widget(), QEvent::Move);

  // Away from the user: each notch widens the border by one, moving the
  // overlay's corner up and left by one.
  TurnWheel(Window().CWBorderBttn, -200);
  EXPECT_EQ(QPoint(overlay.Left(), overlay.Top()), before - QPoint(200, 200));
  EXPECT_EQ(overlay.Widget()->pos(), before) << "the window moved before the event loop turned";
  QCoreApplication::processEvents();

  EXPECT_EQ(overlay.Widget()->pos(), before - QPoint(200, 200));
  EXPECT_LE(moves.count, 1);
}

}  // namespace
