// What shows of the program's windows, read from the X server's stacking
// of the screen's top-level windows: another client here stands for other
// programs and for a window manager, which moves the frame it put a window
// in without telling the window.

#include "platform/windowsystem/programwindows.h"
#include "platform/windowsystem/windowshape.h"
#include "platform/windowsystem/windowstack.h"
#include "support/waiting.h"
#include "xserver/otherclient.h"
#include "xserver/testwindowmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/record.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

QRegion Region(std::initializer_list<QRect> rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

struct ProgramWindow : ::testing::Test {
  QWidget window{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  OtherClient other;
  TestWindowManager wm;
  ProgramWindow() {
    window.setGeometry(100, 100, 300, 200);
    window.show();
    CatchUp();
  }
  static void CatchUp() {
    QCoreApplication::processEvents();
    windowstack::CatchUp();
  }
  QRegion Showing(const std::vector<WId>& ignored = {}) const { return windowstack::Showing({window.winId()}, ignored); }
};

TEST_F(ProgramWindow, ShowsLessWhatOtherWindowsAboveItCover) {
  ASSERT_TRUE(windowstack::Available());
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200));

  const xcb_window_t over = other.Window({300, 50, 200, 100});
  CatchUp();
  EXPECT_EQ(Showing(), Region({{100, 100, 300, 200}}) - QRegion(300, 50, 200, 100));

  // Stacked below, unmapped, or a window that shows nothing: nothing covered.
  other.Lower(over);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200));
  other.Raise(over);
  other.Unmap(over);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200));
  other.Window({100, 100, 50, 50}, XCB_WINDOW_CLASS_INPUT_ONLY);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200));

  // Moved while it covers.
  other.Map(over);
  other.Move(over, 50, 250);
  CatchUp();
  EXPECT_EQ(Showing(), Region({{100, 100, 300, 200}}) - QRegion(50, 250, 200, 100));
}

TEST_F(ProgramWindow, AnIgnoredWindowAboveCoversNothing) {
  QWidget overlay{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  overlay.setGeometry(0, 0, 800, 600);
  overlay.show();
  CatchUp();
  EXPECT_EQ(Showing({overlay.winId()}), QRegion(100, 100, 300, 200));
  // And shows nothing of its own.
  EXPECT_EQ(windowstack::Showing({}, {overlay.winId()}), QRegion());
}

// As a window manager does: the window in a larger frame, whose moves the
// window itself never hears of.
TEST_F(ProgramWindow, ShowsItsFrameWhereverItIsMoved) {
  const xcb_window_t frame = other.Window({90, 70, 320, 240});
  other.Reparent(static_cast<xcb_window_t>(window.winId()), frame, 10, 30);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(90, 70, 320, 240));

  int reports = 0;
  QObject receiver;
  windowstack::Watch(&receiver, [&reports](const QRegion&) { ++reports; });
  for (int step = 1; step <= 3; ++step) {
    const int before = reports;
    other.Move(frame, 90 + 100 * step, 70);
    CatchUp();
    EXPECT_EQ(Showing(), QRegion(90 + 100 * step, 70, 320, 240));
    EXPECT_GT(reports, before) << "no word of move " << step;
  }

  // Another window over the frame covers it, decorations and all.
  const xcb_window_t over = other.Window({350, 60, 100, 30});
  CatchUp();
  EXPECT_EQ(Showing(), Region({{390, 70, 320, 240}}) - QRegion(350, 60, 100, 30));

  // Given back to the root, as when the window manager stops managing it:
  // the window alone, on top of the other.
  other.Reparent(static_cast<xcb_window_t>(window.winId()), other.Root(), 330, 40);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(330, 40, 300, 200));
  other.Raise(over);
  CatchUp();
  EXPECT_EQ(Showing(), Region({{330, 40, 300, 200}}) - QRegion(350, 60, 100, 30));
}

// Only the program's event loop runs, as while nothing of the program's own
// changes: a window that shows nothing, put over it, is known as such, and
// the watchers hear of it.
TEST_F(ProgramWindow, AWindowOverItThatShowsNothingIsTakenForWhatItIsUnasked) {
  int reports = 0;
  QObject receiver;
  windowstack::Watch(&receiver, [&reports](const QRegion&) { ++reports; });
  ASSERT_EQ(Showing(), QRegion(100, 100, 300, 200));  // as the overlay asked before
  other.Window({100, 100, 50, 50}, XCB_WINDOW_CLASS_INPUT_ONLY);
  QRegion seen;
  QElapsedTimer waited;
  waited.start();
  for (int heard = 0; seen != QRegion(100, 100, 300, 200) && waited.elapsed() < kWaitLimitMs;) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (reports != heard) seen = Showing(), heard = reports;
  }
  EXPECT_EQ(seen, QRegion(100, 100, 300, 200));
}

// A frame ten pixels wide, in a window's own pixels.
QRegion Ring(QSize size) { return QRegion(QRect(QPoint(), size)) - QRect(QPoint(10, 10), size - QSize(20, 20)); }

TEST_F(ProgramWindow, AShapedWindowHidesOnlyItsShapeAsItChanges) {
  const QRect over(150, 120, 200, 100);
  const xcb_window_t ring = other.Window(over);
  other.SetShape(ring, XCB_SHAPE_SK_BOUNDING, Ring(over.size()));
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - Ring(over.size()).translated(over.topLeft()));

  // Moved, the shape goes with it; resized, it stays as it was set.
  other.Move(ring, 160, 130);
  other.Resize(ring, 220, 100);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - Ring(over.size()).translated(160, 130));

  // A new shape while shown, then none: the whole rectangle.
  other.SetShape(ring, XCB_SHAPE_SK_BOUNDING, QRect(0, 0, 50, 20));
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - QRegion(160, 130, 50, 20));
  other.Unshape(ring, XCB_SHAPE_SK_BOUNDING);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - QRegion(160, 130, 220, 100));
  other.Resize(ring, 100, 50);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - QRegion(160, 130, 100, 50));
}

// Its border hides too, shaped or not.
TEST_F(ProgramWindow, AWindowWithABorderHidesItsBorder) {
  other.Window({150, 120, 100, 50}, XCB_WINDOW_CLASS_INPUT_OUTPUT, 5);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - QRegion(145, 115, 110, 60));
}

// A compositing manager that starts, or starts again, has the X server
// make a window over the whole screen to draw in: it shows the windows
// below it as they are, nothing of its own.
TEST_F(ProgramWindow, ACompositingManagersOverlayWindowHidesNothing) {
  const QRegion program(100, 100, 300, 200);
  ASSERT_NE(other.CompositeOverlay(), static_cast<xcb_window_t>(XCB_NONE));
  CatchUp();
  EXPECT_EQ(Showing(), program);
  const xcb_window_t over = other.Window({300, 50, 200, 100});
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(300, 50, 200, 100));
  other.Destroy(over);
  other.ReleaseCompositeOverlay();
  other.CompositeOverlay();
  CatchUp();
  EXPECT_EQ(Showing(), program);
  other.ReleaseCompositeOverlay();
}

// As metacity, mutter and marco frame a window: the frame reaches past what
// shows of it by invisible borders to resize it by, and names what shows
// around the window. The program's frame and another's over it alike.
TEST_F(ProgramWindow, AFrameShowsItsWindowAndTheDecorationsItNames) {
  const auto own = static_cast<xcb_window_t>(window.winId());
  wm.Frame(own, {70, 50, 360, 280}, {30, 50}, {2, 2, 24, 4});
  const xcb_window_t client = other.Window({0, 0, 140, 90});
  const xcb_window_t otherFrame = wm.Frame(client, {250, 150, 200, 150}, {30, 30}, {1, 1, 20, 1});
  CatchUp();
  const QRegion othersShown(279, 160, 142, 111);
  EXPECT_EQ(Showing(), QRegion(98, 76, 304, 228) - othersShown);

  // Decorations named anew, as when a window loses its title bar.
  wm.SetFrameExtents(own, {0, 0, 0, 0});
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - othersShown);

  // Moved within its frame and the frame moved, what shows goes along.
  other.Move(client, 20, 40);
  other.Move(otherFrame, 240, 140);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion(100, 100, 300, 200) - QRegion(259, 160, 142, 111));
}

// A window manager puts a window into a frame that already shows, or takes
// one out of a frame that stays mapped and puts it back: what the frame
// holds is looked for anew each time.
TEST_F(ProgramWindow, AFrameIsLookedIntoAgainWhenWhatItHoldsChanges) {
  const auto own = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t ownFrame = wm.Frame(own, {70, 50, 360, 280}, {30, 50}, {2, 2, 24, 4});
  const QRect otherFrame(250, 150, 200, 150);
  const xcb_window_t frame = other.Window(otherFrame);
  CatchUp();
  const QRegion ownShown(98, 76, 304, 228);
  ASSERT_EQ(Showing(), ownShown - otherFrame) << "an empty frame hides its whole rectangle";

  const xcb_window_t client = other.Window({0, 0, 140, 90});
  wm.Mark(client);
  wm.SetFrameExtents(client, {1, 1, 20, 1});
  other.Reparent(client, frame, 30, 30);
  CatchUp();
  const QRegion othersShown(279, 160, 142, 111);
  EXPECT_EQ(Showing(), ownShown - othersShown) << "a window put into a frame that shows";

  other.Reparent(client, other.Root(), 600, 400);
  CatchUp();
  EXPECT_EQ(Showing(), ownShown - otherFrame) << "a frame its window left";

  other.Reparent(client, frame, 30, 30);
  other.Reparent(own, other.Root(), 100, 100);
  other.Reparent(own, ownFrame, 30, 50);
  CatchUp();
  EXPECT_EQ(Showing(), ownShown - othersShown) << "windows put back into frames that show";
}

// Frames as mutter makes them, around the program's window and another
// program's, each reaching past what it shows by an invisible border to
// resize the window by: 1 pixel around the program's, 10 around the other.
struct Framed : ProgramWindow {
  const xcb_window_t own = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t client = other.Window({0, 0, 100, 60});
  // What each shows: the window and its title bar.
  const QRegion ownShown{100, 63, 300, 237};
  const QRegion othersShown{330, 150, 100, 80};

  xcb_window_t FrameOwn(TestWindowManager::Marked marked = TestWindowManager::Marked::First) {
    return wm.Frame(own, {99, 62, 302, 239}, {1, 38}, {0, 0, 37, 0}, marked);
  }
  xcb_window_t FrameOthers(TestWindowManager::Marked marked = TestWindowManager::Marked::First) {
    return wm.Frame(client, {320, 140, 120, 100}, {10, 30}, {0, 0, 20, 0}, marked);
  }
};

// A window manager may mark a client only after it framed it: until then
// the frame is taken whole, and from then on as what it shows.
TEST_F(Framed, AClientMarkedAfterItWasFramedIsFollowed) {
  FrameOwn(TestWindowManager::Marked::Later);
  FrameOthers(TestWindowManager::Marked::Later);
  CatchUp();
  ASSERT_EQ(Showing(), QRegion(99, 62, 302, 239) - QRect(320, 140, 120, 100)) << "frames taken whole until marked";

  wm.Mark(own);
  wm.Mark(client);
  CatchUp();
  EXPECT_EQ(Showing(), ownShown - othersShown);
}

// mutter keeps minimised windows, and those of other workspaces, mapped,
// and marks their clients Iconic: such a frame shows nothing and hides
// nothing.
TEST_F(Framed, AFrameWhoseClientIsIconicShowsAndHidesNothing) {
  FrameOwn();
  FrameOthers();
  CatchUp();
  ASSERT_EQ(Showing(), ownShown - othersShown);

  wm.Mark(client, TestWindowManager::State::Iconic);
  CatchUp();
  EXPECT_EQ(Showing(), ownShown) << "another program's window minimised";
  wm.Mark(own, TestWindowManager::State::Iconic);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion()) << "the program's window minimised";
  wm.Mark(own);
  wm.Mark(client);
  CatchUp();
  EXPECT_EQ(Showing(), ownShown - othersShown) << "both shown again";
}

// fluxbox and i3 put windows together as the tabs of one frame: a client
// goes straight from its frame into another, the one shown there before is
// unmapped, and the old frame destroyed.
TEST_F(Framed, AClientMovedStraightIntoAnotherFrameIsFollowed) {
  FrameOwn();
  const xcb_window_t xterm = other.Window({0, 0, 100, 60});
  const xcb_window_t tabs = wm.Frame(xterm, {600, 500, 100, 80}, {0, 20}, {0, 0, 20, 0});
  CatchUp();
  ASSERT_EQ(Showing(), ownShown);

  wm.MoveIntoTab(own, tabs, {0, 20});
  wm.SetFrameExtents(own, {0, 0, 20, 0});
  wm.Resize(tabs, 300, 220);
  wm.Move(tabs, 100, 80);
  CatchUp();
  const QRegion tabShown(100, 80, 300, 220);
  EXPECT_EQ(Showing(), tabShown) << "the program's window the tab shown in another frame";
  wm.ShowTab(xterm);
  CatchUp();
  EXPECT_EQ(Showing(), QRegion()) << "the program's window a tab not shown";
  wm.ShowTab(own);
  CatchUp();
  ASSERT_EQ(Showing(), tabShown);

  // Another program's window put the same way into a small frame over the
  // program's, shown there now.
  wm.Frame(client, {700, 600, 100, 80}, {0, 20}, {0, 0, 20, 0});
  const xcb_window_t small = other.Window({0, 0, 40, 30});
  const xcb_window_t over = wm.Frame(small, {150, 150, 40, 50}, {0, 20}, {0, 0, 20, 0});
  CatchUp();
  ASSERT_EQ(Showing(), tabShown - QRect(150, 150, 40, 50));
  wm.MoveIntoTab(client, over, {0, 20});
  wm.Resize(over, 100, 80);
  CatchUp();
  EXPECT_EQ(Showing(), tabShown - QRect(150, 150, 100, 80)) << "another's window the tab shown over it";
}

// Other programs' windows above the program's that hide part of it are
// named bottom first, each with the window its window manager handles in
// it, none for one that bypasses the manager; one below it, beside it, or
// hidden as Iconic is not.
TEST_F(Framed, OthersAboveAreNamedWithTheirClients) {
  FrameOwn();
  const xcb_window_t below = other.Window({150, 120, 50, 50});
  other.Lower(below);
  const xcb_window_t othersFrame = FrameOthers();
  const xcb_window_t menu = other.Window({150, 120, 50, 50});
  other.Window({900, 900, 50, 50});
  const xcb_window_t minimised = other.Window({0, 0, 50, 40});
  wm.Frame(minimised, {200, 200, 50, 60}, {0, 20}, {0, 0, 20, 0});
  wm.Mark(minimised, TestWindowManager::State::Iconic);
  CatchUp();
  const std::vector<windowstack::Above> expected{{othersFrame, client}, {menu, 0}};
  EXPECT_EQ(windowstack::OthersAbove(window.winId(), {window.winId()}), expected);
}

// Any client may send a report made up as the X server's: only the
// server's own count.
TEST_F(Framed, ReportsAnotherClientMadeUpChangeNothing) {
  const xcb_window_t ownFrame = FrameOwn();
  const QRect over(300, 50, 200, 100);
  const xcb_window_t overWindow = other.Window(over);
  CatchUp();
  ASSERT_EQ(Showing(), ownShown - over);

  other.MakeUpDestroyed(overWindow);
  other.MakeUpUnmapped(ownFrame);
  CatchUp();
  EXPECT_EQ(Showing(), ownShown - over);
}

// Word of a change goes to those who watch the program's windows only
// where the change can touch them: where they lie, or lay before it.
TEST_F(ProgramWindow, WordOfAChangeComesWhereTheProgramsWindowsLieOrLay) {
  int told = 0;
  QObject receiver;
  programwindows::Watch(&receiver, [](const QWindow&) { return false; }, [&told] { ++told; });
  const xcb_window_t away = other.Window({600, 500, 50, 50});
  other.SetShape(away, XCB_SHAPE_SK_BOUNDING, QRect(0, 0, 20, 20));
  other.Move(away, 700, 400);
  CatchUp();
  EXPECT_EQ(told, 0) << "told of a window that never came near";

  // Another of the program's windows, put away for good at the end: it
  // lay where nothing else does.
  auto dialog = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
  dialog->setGeometry(1300, 900, 200, 100);
  for (const auto& [what, change] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"moved over it", [&] { other.Move(away, 380, 280); }},
           {"reshaped over it", [&] { other.SetShape(away, XCB_SHAPE_SK_BOUNDING, QRect(0, 0, 30, 30)); }},
           {"the program's window moved away", [&] { window.move(800, 600); }},
           {"the program's window hidden", [&] { window.hide(); }},
           {"another of its windows shown", [&] { dialog->show(); }},
           {"that window destroyed", [&] { dialog.reset(); }},
       }) {
    const int before = told;
    change();
    CatchUp();
    EXPECT_GT(told, before) << "no word when " << what;
  }
}

// Waiting for an answer reads off the connection the reports the server
// sent before it: they are taken in all the same, though no report that
// follows wakes the view.
TEST_F(ProgramWindow, ReportsReadWhileAnAnswerIsAwaitedAreTakenIn) {
  QRegion told;
  QObject receiver;
  windowstack::Watch(&receiver, [&told](const QRegion& where) { told += where; });
  // No read the view queued before (its first, when this test made it)
  // may take the reports in instead.
  QCoreApplication::processEvents();
  const QRect over(150, 120, 100, 50);
  const xcb_window_t window = other.Window(over);
  // Where a window lies is asked and awaited, with the reports of its
  // mapping on their way.
  windowstack::Frames({window});
  EXPECT_TRUE(QTest::qWaitFor([&told, &over] { return told.contains(over); }, kWaitLimitMs)) << "never told";
}

// The same for an answer to a question asked without waiting.
TEST_F(ProgramWindow, AnswersReadWhileAnotherAnswerIsAwaitedAreTakenIn) {
  // No read the view queued before (its first, when this test made it)
  // may take the answer in instead.
  QCoreApplication::processEvents();
  const QRegion program(100, 100, 300, 200);
  // The program's own window found before the server is held.
  QRegion seen = Showing();
  QObject receiver;
  windowstack::Watch(&receiver, [&seen, this](const QRegion&) { seen = Showing(); });
  const QRect over(150, 120, 200, 150);
  const xcb_window_t window = other.Window(over);
  other.SetShape(window, XCB_SHAPE_SK_BOUNDING, Ring(over.size()));
  // The view reads the reports and asks the shape, which the server holds;
  // then where a window it does not know yet lies is asked and awaited.
  other.Grab();
  Showing();
  const xcb_window_t away = other.Window({600, 600, 10, 10});
  other.Ungrab();
  windowstack::Frames({away});
  const QRegion expected = program - Ring(over.size()).translated(over.topLeft());
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen == expected; }, kWaitLimitMs)) << "never told of its shape";
}

// The questions of windows' shapes that the X server carries out, of any
// client, as its RECORD extension tells of each: one told of is answered
// before the server carries out what another client asks next.
class ShapeQuestions {
 public:
  ShapeQuestions() : c_(xcb_connect(nullptr, nullptr)), context_(xcb_generate_id(c_)) {
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c_, &xcb_shape_id);
    xcb_record_range_t range{};
    range.ext_requests.major = {shape->major_opcode, shape->major_opcode};
    range.ext_requests.minor = {XCB_SHAPE_GET_RECTANGLES, XCB_SHAPE_GET_RECTANGLES};
    const xcb_record_client_spec_t everyone = XCB_RECORD_CS_ALL_CLIENTS;
    xcb_record_create_context(c_, context_, 0, 1, 1, &everyone, &range);
    enabled_ = xcb_record_enable_context(c_, context_).sequence;
    // The server tells first that it records: a question another client
    // sends before that would go untold.
    std::free(xcb_wait_for_reply(c_, enabled_, nullptr));
  }
  // The context goes with the connection.
  ~ShapeQuestions() { xcb_disconnect(c_); }
  ShapeQuestions(const ShapeQuestions&) = delete;
  ShapeQuestions& operator=(const ShapeQuestions&) = delete;

  // Whether the server carries out a shape question, after those told of
  // before, within the tests' limit.
  bool OneCarriedOut() {
    constexpr std::uint8_t kFromClient = 1;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kWaitLimitMs && !xcb_connection_has_error(c_)) {
      void* reply = nullptr;
      xcb_generic_error_t* error = nullptr;
      if (!xcb_poll_for_reply(c_, enabled_, &reply, &error)) {
        pollfd readable{xcb_get_file_descriptor(c_), POLLIN, 0};
        ::poll(&readable, 1, 50);
        continue;
      }
      std::free(error);
      auto* told = static_cast<xcb_record_enable_context_reply_t*>(reply);
      const bool question = told && told->category == kFromClient && xcb_record_enable_context_data_length(told) > 0;
      std::free(reply);
      if (question) return true;
    }
    return false;
  }

 private:
  xcb_connection_t* c_;
  xcb_record_context_t context_;
  unsigned enabled_ = 0;
};

// The server answers a question before it tells what happened after: an
// answer about a window as it was gives way to the reports that follow it.
// The window changes once the server has answered the view's question of
// its shape, and the view reads the answer and the report together.
TEST_F(ProgramWindow, AnAnswerGivesWayToTheReportsThatFollowIt) {
  ShapeQuestions questions;
  const QRegion program(100, 100, 300, 200);
  const xcb_window_t over = other.Window({150, 120, 100, 50});
  // Reading its mapping asks its shape.
  Showing();
  ASSERT_TRUE(questions.OneCarriedOut()) << "its shape never asked";
  other.Resize(over, 200, 150);
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(150, 120, 200, 150)) << "grown after its shape was asked";

  other.SetShape(over, XCB_SHAPE_SK_BOUNDING, Ring(QSize(200, 150)));
  Showing();
  ASSERT_TRUE(questions.OneCarriedOut()) << "its new shape never asked";
  other.Unshape(over, XCB_SHAPE_SK_BOUNDING);
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(150, 120, 200, 150)) << "unshaped after its shape was asked";
}

// A window with an alpha channel, as a compositing manager blends it.
struct Blended : ProgramWindow {
  xcb_window_t manager = other.Composite();
  Blended() { EXPECT_TRUE(QTest::qWaitFor([] { return windowshape::CompositingManagerRunning(); }, kWaitLimitMs)); }
  // The next test's compositing manager finds the screen free.
  ~Blended() override {
    if (manager != XCB_NONE) Stop();
  }
  void Stop() {
    other.Destroy(std::exchange(manager, XCB_NONE));
    EXPECT_TRUE(QTest::qWaitFor([] { return !windowshape::CompositingManagerRunning(); }, kWaitLimitMs));
  }
};

TEST_F(Blended, AWindowWithAnAlphaChannelHidesWhereItTakesClicksLessItsShadow) {
  const QRect over(150, 120, 200, 100);
  const QRegion program(100, 100, 300, 200);
  // A shadow kept out of the input region, as GTK keeps it, resize
  // handles and all, and named; or only one of the two.
  const xcb_window_t window = other.AlphaWindow(over);
  other.SetShape(window, XCB_SHAPE_SK_INPUT, QRect(6, 6, 188, 88));
  other.SetShadow(window, {10, 10, 10, 10});
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(160, 130, 180, 80));
  other.SetShadow(window, {});
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(156, 126, 188, 88));
  other.Unshape(window, XCB_SHAPE_SK_INPUT);
  other.SetShadow(window, {20, 0, 0, 0});
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(170, 120, 180, 100));

  // Transparent in the middle, where it takes no click.
  other.SetShadow(window, {});
  other.SetShape(window, XCB_SHAPE_SK_INPUT, Ring(over.size()));
  CatchUp();
  EXPECT_EQ(Showing(), program - Ring(over.size()).translated(over.topLeft()));

  // Without a compositing manager the X server shows the whole window.
  Stop();
  EXPECT_EQ(Showing(), program - over);
}

// Only the program's event loop runs: what a window with an alpha channel
// holds is asked, answered and told of unasked.
TEST_F(Blended, AWindowWithAnAlphaChannelIsTakenForWhatItShowsUnasked) {
  const QRegion program(100, 100, 300, 200);
  QRegion seen = Showing();
  QObject receiver;
  windowstack::Watch(&receiver, [&](const QRegion&) { seen = Showing(); });
  const QRect over(150, 120, 200, 100);
  const xcb_window_t window = other.AlphaWindow(over);
  other.SetShape(window, XCB_SHAPE_SK_INPUT, Ring(over.size()));
  const QRegion expected = program - Ring(over.size()).translated(over.topLeft());
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen == expected; }, kWaitLimitMs)) << "never told of its input region";
}

// As a window manager frames a window with an alpha channel: its frame
// shows whole, the window in it as it says.
TEST_F(Blended, AWindowWithAnAlphaChannelInAFrameHidesItsFrameAndWhereItTakesClicks) {
  const xcb_window_t frame = other.AlphaWindow({150, 100, 200, 150});
  // The window is a child of a child of the frame, as openbox puts it.
  const xcb_window_t inner = other.AlphaWindow({0, 30, 200, 120}, frame);
  const xcb_window_t client = other.AlphaWindow({0, 0, 200, 120});
  other.SetShape(client, XCB_SHAPE_SK_INPUT, QRect(10, 10, 180, 100));
  wm.Mark(client);
  other.Unmap(frame);
  other.Reparent(client, inner, 0, 0);
  other.Map(frame);
  CatchUp();
  const QRegion program(100, 100, 300, 200);
  EXPECT_EQ(Showing(), program - QRegion(150, 100, 200, 30) - QRegion(160, 140, 180, 100));

  // Its window shrunk in the frame, and its input region changed.
  other.Resize(client, 100, 120);
  other.SetShape(client, XCB_SHAPE_SK_INPUT, QRect(0, 0, 100, 60));
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(150, 100, 200, 30) - QRegion(250, 130, 100, 120) - QRegion(150, 130, 100, 60));
}

// A window given back to the root while the questions about it wait, as
// when a window manager frames a window and gives it back at once: the
// answers tell of the window as it was, not of the window given back.
TEST_F(Blended, AWindowGivenBackWhileItsQuestionsWaitIsLookedIntoAgain) {
  const QRect over(150, 120, 200, 100);
  const QRegion program(100, 100, 300, 200);
  // The program's own window found before the server is held.
  Showing();
  const xcb_window_t window = other.AlphaWindow(over);
  other.SetShape(window, XCB_SHAPE_SK_INPUT, QRect(6, 6, 188, 88));
  other.SetShadow(window, {10, 10, 10, 10});
  const xcb_window_t frame = other.Window({600, 600, 50, 50});
  other.Grab();
  // Reads its mapping and asks about it; the server holds the questions.
  Showing();
  other.Reparent(window, frame, 0, 0);
  other.Unmap(window);
  other.Reparent(window, other.Root(), over.x(), over.y());
  other.Ungrab();
  CatchUp();
  other.Map(window);
  CatchUp();
  EXPECT_EQ(Showing(), program - QRegion(160, 130, 180, 80));
}

}  // namespace
