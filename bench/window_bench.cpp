// The whole way to the screen: the guide overlay's window shown on a real X
// server, which scripts/bench-window starts with a compositing manager and a
// screen of the size measured. Each step is timed until the X server has
// finished with it; then, untimed, the compositing manager is let finish its
// answer to it, so that no step pays for the one before.
//
// BM_WindowFloor shows a plain ARGB picture over the overlay's whole size:
// the cost of getting pixels on the screen at all. Most others run a floor
// step before each of their own steps, so that both see the same moment of a
// busy machine, and report their time as a multiple of the floor (x_floor).
// BM_WindowShapeChangeOver times the program's own work (its CPU time).

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "benchoverlay.h"
#include "platform/windowsystem/xconnection.h"

namespace {

namespace CM = ControlModule;

// Returns once the X server has handled every request sent so far; the
// seconds it took.
double WaitForXServer() {
  QElapsedTimer timer;
  timer.start();
  xcb_connection_t* c = XConnection();
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return timer.nsecsElapsed() * 1e-9;
}

// Waits, untimed, until the X server has nothing left to do: the compositing
// manager answers a shown step with work of its own, a moment later. Two
// round trips in a row that come back at once say the server is idle.
void Settle() {
  for (int quick = 0; quick < 2;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    quick = WaitForXServer() < 200e-6 ? quick + 1 : 0;
  }
}

// Counts the window's paints; while a plain picture is set, paints that over
// the whole window instead of what the overlay shows.
class WindowWatch : public QObject {
 public:
  explicit WindowWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
  int paints = 0;
  const QImage* plain = nullptr;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    ++paints;
    if (!plain) return false;
    QPainter painter(window_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, *plain);
    return true;
  }

 private:
  QWidget* window_;
};

// One overlay window on the screen: with every guide on and drawn, or
// (for the floor alone) nothing drawn yet.
class ShownOverlay {
 public:
  enum class Start { EveryGuide, Empty };

  ShownOverlay(std::int64_t w, std::int64_t h, Start start = Start::EveryGuide)
      : overlay_(benchoverlay::FactoryOverlay(w, h)), watch_(overlay_->Widget()) {
    const QSize size(static_cast<int>(w), static_cast<int>(h));
    for (QImage& plain : plains_) plain = QImage(size, QImage::Format_ARGB32_Premultiplied);
    plains_[0].fill(QColor(200, 40, 40, 128));
    plains_[1].fill(QColor(40, 40, 200, 128));
    if (start == Start::EveryGuide) {
      benchoverlay::EveryGuideOn();
      overlay_->Redraw();
    }
    overlay_->Show();
    WaitShown();
  }
  ~ShownOverlay() { CM::o = nullptr; }

  MyOverlay& Overlay() { return *overlay_; }

  // Lets the event loop run until the window has painted, then waits for the
  // X server; returns the seconds taken since the timer started.
  double WaitShown() {
    const int before = watch_.paints;
    QElapsedTimer patience;
    patience.start();
    while (watch_.paints == before && patience.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    WaitForXServer();
    return timer_.nsecsElapsed() * 1e-9;
  }

  // Lets the event loop wait, without spinning, until the window has
  // painted (or five seconds have passed).
  bool WaitPainted() {
    const int before = watch_.paints;
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(5000);
    while (watch_.paints == before && patience.isActive())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return watch_.paints != before;
  }

  void StartTimer() { timer_.start(); }

  // A plain picture over the overlay's whole size, every pixel changed;
  // seconds. (The window may reach beyond the overlay, transparent there.)
  double FloorStep() {
    watch_.plain = &plains_[next_];
    next_ = 1 - next_;
    StartTimer();
    overlay_->Widget()->update(plains_[0].rect());
    const double seconds = WaitShown();
    watch_.plain = nullptr;
    Settle();
    return seconds;
  }

 private:
  std::unique_ptr<MyOverlay> overlay_;
  WindowWatch watch_;
  std::array<QImage, 2> plains_;
  int next_ = 0;
  QElapsedTimer timer_;
};

bool ScreenHolds(benchmark::State& state) {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  if (screen.width() >= state.range(0) && screen.height() >= state.range(1)) return true;
  state.SkipWithError("the screen is smaller than the window measured");
  return false;
}

void BM_WindowFloor(benchmark::State& state) {
  if (!ScreenHolds(state)) return;
  ShownOverlay shown(state.range(0), state.range(1), ShownOverlay::Start::Empty);
  for (auto _ : state) state.SetIterationTime(shown.FloorStep());
}

// Runs step between floor steps; reports the floor and the ratio.
template <class Step>
void AgainstTheFloor(benchmark::State& state, ShownOverlay& shown, Step step) {
  double floor = 0;
  double steps = 0;
  for (auto _ : state) {
    floor += shown.FloorStep();
    shown.StartTimer();
    step();
    const double seconds = shown.WaitShown();
    Settle();
    steps += seconds;
    state.SetIterationTime(seconds);
  }
  if (floor <= 0) return;
  state.counters["floor_ms"] = benchmark::Counter(floor * 1e3 / static_cast<double>(state.iterations()));
  state.counters["x_floor"] = benchmark::Counter(steps / floor);
}

void BM_WindowRedrawAll(benchmark::State& state) {
  if (!ScreenHolds(state)) return;
  ShownOverlay shown(state.range(0), state.range(1));
  AgainstTheFloor(state, shown, [&] {
    CM::DiagCust1 = 1 - CM::DiagCust1;
    shown.Overlay().Redraw();
  });
}

// Each step one pixel larger both ways, then one smaller.
void ResizeSteps(benchmark::State& state, ShownOverlay& shown) {
  int step = -1;
  AgainstTheFloor(state, shown, [&] {
    shown.Overlay().ResizeGrid(step, step);
    step = -step;
  });
}

void BM_WindowResizeStep(benchmark::State& state) {
  if (!ScreenHolds(state)) return;
  ShownOverlay shown(state.range(0), state.range(1));
  ResizeSteps(state, shown);
}

// A dialog of the program's over the overlay's middle, which the overlay
// leaves out: every row it crosses is composed around it.
class DialogOver {
 public:
  DialogOver() : window_(nullptr, Qt::FramelessWindowHint) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window_.setGeometry(QRect(QPoint(), QSize(292, 255)).translated(screen.center() - QPoint(146, 127)));
    window_.show();
    QElapsedTimer patience;
    patience.start();
    while (!window_.windowHandle()->isExposed() && patience.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  QWidget& Window() { return window_; }

 private:
  QWidget window_;
};

void BM_WindowResizeStepUnderDialog(benchmark::State& state) {
  if (!ScreenHolds(state)) return;
  ShownOverlay shown(state.range(0), state.range(1));
  DialogOver dialog;
  shown.WaitShown();
  ResizeSteps(state, shown);
}

// The dialog dragged across the overlay a pixel at a time: the overlay shows
// again where it was and leaves out where it is.
void BM_WindowDialogMoveOver(benchmark::State& state) {
  if (!ScreenHolds(state)) return;
  ShownOverlay shown(state.range(0), state.range(1));
  DialogOver dialog;
  shown.WaitShown();
  int step = -1;
  AgainstTheFloor(state, shown, [&] {
    dialog.Window().move(dialog.Window().pos() + QPoint(step, 0));
    step = -step;
  });
}

// Another program's window: a disc, its shape changed at every step.
class ShapedWindow {
 public:
  explicit ShapedWindow(QRect r) : c_(xcb_connect(nullptr, nullptr)), size_(r.size()) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    window_ = xcb_generate_id(c_);
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, static_cast<std::int16_t>(r.x()),
                      static_cast<std::int16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                      static_cast<std::uint16_t>(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c_, window_);
    Shape(size_.width() / 2);
  }
  ~ShapedWindow() { xcb_disconnect(c_); }
  ShapedWindow(const ShapedWindow&) = delete;
  ShapedWindow& operator=(const ShapedWindow&) = delete;

  // A disc of this radius in the window's middle, a rectangle a row.
  void Shape(int radius) {
    std::vector<xcb_rectangle_t> rows;
    for (int y = 0; y < size_.height(); ++y) {
      const double d = y - size_.height() / 2.0;
      if (std::abs(d) > radius) continue;
      const int half = static_cast<int>(std::sqrt(radius * radius - d * d));
      rows.push_back({static_cast<std::int16_t>(size_.width() / 2 - half), static_cast<std::int16_t>(y),
                      static_cast<std::uint16_t>(2 * half + 1), 1});
    }
    xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window_, 0, 0,
                         static_cast<std::uint32_t>(rows.size()), rows.data());
    xcb_flush(c_);
  }

 private:
  xcb_connection_t* c_;
  QSize size_;
  xcb_window_t window_;
};

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Another program's window over the dialog changes its shape, as animated
// ones (oneko, say) do many times a second: the program's work for each
// change until the overlay has painted what shows anew, on all its
// threads, whatever the X server and the compositing manager take.
// core_at_60Hz: the part of a core sixty such changes a second cost.
void BM_WindowShapeChangeOver(benchmark::State& state) {
  if (!ScreenHolds(state)) return;
  ShownOverlay shown(state.range(0), state.range(1));
  DialogOver dialog;
  shown.WaitShown();
  // Over the dialog's middle, where the overlay's diagonals cross: each
  // change of the disc shows them anew, or leaves them out, along its edge.
  ShapedWindow shaped(QRect(dialog.Window().geometry().center() - QPoint(50, 50), QSize(100, 100)));
  // The overlay shows the window mapped, then its shape once asked: the
  // first step waits for neither.
  shown.Overlay().UpdateNow();
  Settle();
  int step = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    shaped.Shape(++step % 2 == 0 ? 45 : 30);
    if (!shown.WaitPainted()) {
      state.SkipWithError("the overlay did not show the change");
      return;
    }
    const double seconds = ProcessCpuSeconds() - before;
    Settle();
    cpu += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["core_at_60Hz"] = benchmark::Counter(cpu * 60 / static_cast<double>(state.iterations()));
}

void WindowSizes(benchmark::internal::Benchmark* b) {
  benchoverlay::ScreenSizes(b);
  b->UseManualTime()->MinTime(2.0);
}

}  // namespace

BENCHMARK(BM_WindowFloor)->Apply(WindowSizes);
BENCHMARK(BM_WindowRedrawAll)->Apply(WindowSizes);
BENCHMARK(BM_WindowResizeStep)->Apply(WindowSizes);
BENCHMARK(BM_WindowResizeStepUnderDialog)->Apply(WindowSizes);
BENCHMARK(BM_WindowDialogMoveOver)->Apply(WindowSizes);
BENCHMARK(BM_WindowShapeChangeOver)->Apply(WindowSizes);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (!XConnection()) {
    std::fprintf(stderr, "qdv_window_bench measures on an X server; scripts/bench-window starts one\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
