// What shows of the program's windows, read from the X server's stacking
// of the screen's top-level windows: another client here stands for other
// programs and for a window manager, which moves the frame it put a window
// in without telling the window.

#include "platform/windowstack.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <initializer_list>

namespace {

// Another client of the same X server.
class OtherClient {
 public:
  OtherClient() : c_(xcb_connect(nullptr, nullptr)), root_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root) {}
  ~OtherClient() { xcb_disconnect(c_); }
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  xcb_window_t Window(QRect r, xcb_window_class_t kind = XCB_WINDOW_CLASS_INPUT_OUTPUT) {
    const xcb_window_t id = xcb_generate_id(c_);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, id, root_, static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                      static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height()), 0, kind,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_map_window(c_, id);
    return Done(id);
  }
  void Move(xcb_window_t id, int x, int y) {
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    Done(id);
  }
  void Raise(xcb_window_t id) { Stack(id, XCB_STACK_MODE_ABOVE); }
  void Lower(xcb_window_t id) { Stack(id, XCB_STACK_MODE_BELOW); }
  void Unmap(xcb_window_t id) { xcb_unmap_window(c_, id), Done(id); }
  void Map(xcb_window_t id) { xcb_map_window(c_, id), Done(id); }
  xcb_window_t Root() const { return root_; }
  void Reparent(xcb_window_t id, xcb_window_t parent, int x, int y) {
    xcb_reparent_window(c_, id, parent, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    Done(id);
  }

 private:
  void Stack(xcb_window_t id, std::uint32_t mode) {
    xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
    Done(id);
  }
  // Returns once the server has done it.
  xcb_window_t Done(xcb_window_t id) {
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    return id;
  }
  xcb_connection_t* c_;
  xcb_window_t root_;
};

QRegion Region(std::initializer_list<QRect> rects) {
  QRegion region;
  for (const QRect& r : rects) region += r;
  return region;
}

struct ProgramWindow : ::testing::Test {
  QWidget window{nullptr, Qt::FramelessWindowHint | Qt::BypassWindowManagerHint};
  OtherClient other;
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
  windowstack::Watch(&receiver, [&reports] { ++reports; });
  for (int step = 1; step <= 3; ++step) {
    other.Move(frame, 90 + 100 * step, 70);
    CatchUp();
    EXPECT_EQ(Showing(), QRegion(90 + 100 * step, 70, 320, 240));
  }
  EXPECT_GE(reports, 3);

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
  windowstack::Watch(&receiver, [&reports] { ++reports; });
  ASSERT_EQ(Showing(), QRegion(100, 100, 300, 200));  // as the overlay asked before
  other.Window({100, 100, 50, 50}, XCB_WINDOW_CLASS_INPUT_ONLY);
  QRegion seen;
  QElapsedTimer waited;
  waited.start();
  for (int heard = 0; seen != QRegion(100, 100, 300, 200) && waited.elapsed() < 5000;) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (reports != heard) seen = Showing(), heard = reports;
  }
  EXPECT_EQ(seen, QRegion(100, 100, 300, 200));
}

}  // namespace
