// With a compositing manager, a window's new pixels reach the screen only
// once the manager has drawn them: a capture that waits for that reads them,
// one that does not may read the old ones. The wait ends soon after the
// manager has drawn them, whatever it draws elsewhere, and never later than
// its bound, however long the X server keeps it waiting.

#include "platform/capture/compositedscreen.h"
#include "platform/windowsystem/windowshape.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// So long that a wait which lets its time run out stands well apart from one
// that ends once the area is drawn, however busy the machine; and the most
// the tests wait for anything.
constexpr std::chrono::milliseconds kLong = 20s;
// What a busy machine may add to a wait that ends in time: well below kLong.
constexpr std::chrono::milliseconds kSlack = 5s;

class Colour : public QWidget {
 public:
  Colour() : QWidget(nullptr, Qt::FramelessWindowHint) {}
  QColor colour = Qt::blue;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

// A 20x20 window in the screen's far corner, repainted 60 times a second on
// a connection of its own, as a clock, a video or a blinking cursor is.
class Repainter {
 public:
  explicit Repainter(const std::string& display) : thread_([this, display] { Run(display); }) {}
  ~Repainter() {
    stop_ = true;
    thread_.join();
  }
  Repainter(const Repainter&) = delete;
  Repainter& operator=(const Repainter&) = delete;

 private:
  void Run(const std::string& display) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t overrideRedirect = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, static_cast<std::int16_t>(screen->width_in_pixels - 20),
                      static_cast<std::int16_t>(screen->height_in_pixels - 20), 20, 20, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
    xcb_map_window(c, window);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    const xcb_rectangle_t whole{0, 0, 20, 20};
    for (std::uint32_t frame = 0; !stop_; ++frame) {
      const std::uint32_t colour = frame % 2 ? 0xFFFF00 : 0x00FFFF;
      xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &colour);
      xcb_poly_fill_rectangle(c, window, gc, 1, &whole);
      xcb_flush(c);
      std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
    }
    xcb_disconnect(c);
  }

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Another client's grab of the X server, which then handles no other
// client's requests, nor a new connection, until the grab ends: as a stuck
// server would. It ends when this goes, or after `longest`, so that a wait
// that waits for the server comes back to tell how long it waited.
class ServerGrab {
 public:
  ServerGrab(const std::string& display, std::chrono::milliseconds longest) : c_(xcb_connect(display.c_str(), nullptr)) {
    xcb_grab_server(c_);
    std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    release_ = std::thread([this, longest] {
      std::unique_lock lock(mutex_);
      ended_.wait_for(lock, longest, [this] { return end_; });
      xcb_ungrab_server(c_);
      std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    });
  }
  ~ServerGrab() {
    {
      const std::lock_guard lock(mutex_);
      end_ = true;
    }
    ended_.notify_all();
    release_.join();
    xcb_disconnect(c_);
  }
  ServerGrab(const ServerGrab&) = delete;
  ServerGrab& operator=(const ServerGrab&) = delete;

 private:
  xcb_connection_t* c_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool end_ = false;
  std::thread release_;
};

struct Manager {
  const char* name;
  QStringList arguments;
};

void PrintTo(const Manager& manager, std::ostream* os) { *os << manager.name; }

// A compositing manager and a window under it. $DISPLAY names a display
// nobody serves: the wait watches the program's own display, whatever the
// environment says.
class CompositedScreen : public ::testing::TestWithParam<Manager> {
 protected:
  void SetUp() override {
    manager.start(QString::fromLatin1(GetParam().name), GetParam().arguments);
    ASSERT_TRUE(manager.waitForStarted()) << GetParam().name << " did not start";
    ASSERT_TRUE(Within(kLong, [] { return windowshape::CompositingManagerRunning(); }))
        << GetParam().name << " did not take the screen";
    qputenv("DISPLAY", ":32767");
    window.setGeometry(100, 100, 200, 200);
    window.show();
    ASSERT_TRUE(Within(kLong, [this] { return window.windowHandle()->isExposed(); }));
  }
  void TearDown() override {
    qputenv("DISPLAY", display.c_str());
    window.hide();
    manager.kill();
    manager.waitForFinished();
    // The next test's manager takes the screen only once this one let it go.
    Within(kLong, [] { return !windowshape::CompositingManagerRunning(); });
  }

  static bool Within(std::chrono::milliseconds most, const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < most.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
  }
  // Shows the window in the next colour and waits at most `most` for the
  // screen to show it; how long that took.
  Clock::duration RepaintAndWait(std::chrono::milliseconds most) {
    window.colour = window.colour == Qt::red ? Qt::blue : Qt::red;
    window.repaint();
    return TimedWait(most);
  }
  static Clock::duration TimedWait(std::chrono::milliseconds most) {
    const auto start = Clock::now();
    compositedscreen::WaitUntilDrawn(QRect(100, 100, 200, 200), most);
    return Clock::now() - start;
  }
  QRgb ScreenPixel() const {
    return QGuiApplication::primaryScreen()->grabWindow(0, 200, 200, 1, 1).toImage().pixel(0, 0) & 0xFFFFFFu;
  }

  const std::string display = qgetenv("DISPLAY").toStdString();
  QProcess manager;
  Colour window;
};

INSTANTIATE_TEST_SUITE_P(Managers, CompositedScreen,
                         ::testing::Values(Manager{"xcompmgr", {}},
                                           // Its xrender backend without vsync runs on Xvfb, which has
                                           // neither GL nor vsync.
                                           Manager{"picom",
                                                   {"--config", "/dev/null", "--backend", "xrender", "--no-vsync"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait ends once the manager has drawn the window's new colour and then
// nothing more there for the quiet period: not at once (the screen may
// still show the old colour), nor at the end of its time, whether the
// screen is still or another window repaints all the while elsewhere.
TEST_P(CompositedScreen, ANewColourIsOnTheScreenOnceTheWaitEndsSoonAfterItIsDrawn) {
  for (const bool repainting : {false, true}) {
    SCOPED_TRACE(repainting ? "a window repainted elsewhere" : "a still screen");
    std::optional<Repainter> repainter;
    if (repainting) repainter.emplace(display);
    for (int round = 0; round < 20; ++round) {
      const Clock::duration waited = RepaintAndWait(kLong);
      ASSERT_EQ(ScreenPixel(), window.colour.rgb() & 0xFFFFFFu) << "round " << round;
      ASSERT_GE(waited, compositedscreen::kQuietPeriod) << "round " << round << ": the wait watched nothing";
      ASSERT_LT(waited, compositedscreen::kQuietPeriod + kSlack) << "round " << round;
    }
  }
}

// Run in a program of its own (tests/CMakeLists.txt), whose first wait makes
// the connection the wait watches on: neither making it nor the round trips
// of a wait on it hold the wait past its bound while the X server answers
// nobody.
TEST_P(CompositedScreen, AStuckServerHoldsTheWaitNoLongerThanItsBound) {
  constexpr std::chrono::milliseconds kBound = 300ms;
  {
    const ServerGrab grab(display, kLong);
    EXPECT_LT(TimedWait(kBound), kBound + kSlack) << "while the wait's connection is made";
  }
  ASSERT_GE(RepaintAndWait(kLong), compositedscreen::kQuietPeriod)
      << "no connection to watch on once the server answered again";
  {
    const ServerGrab grab(display, kLong);
    EXPECT_LT(TimedWait(kBound), kBound + kSlack) << "on the wait's connection";
  }
}

}  // namespace
