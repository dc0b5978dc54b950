#include "platform/windowsystem/topmost.h"

#include "platform/windowsystem/programwindows.h"
#include "platform/windowsystem/xwayland.h"

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"
#endif

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace topmost {

namespace {

// A window back over the overlay this soon after the overlay was raised
// above it raised itself again; after this many times in a row it is left
// there. A compositor raises a window as the user gives it the focus: again
// only after the focus went elsewhere, two clicks later at least.
constexpr qint64 kAtOnceMs = 1000;
constexpr int kTimesInARow = 3;
// A window left above is forgotten once it has not been seen above the
// overlay for this long (it is gone, or its id another's).
constexpr qint64 kForgetMs = 60000;

// Puts the window just above `sibling`, a top-level window it shares the
// root with, and no higher: windows left above it stay there.
void RaiseJustAbove(QWidget& window, WId sibling) {
#ifdef QDV_XCB_SHAPE
  if (xcb_connection_t* c = XConnection()) {
    const std::uint32_t values[] = {static_cast<std::uint32_t>(sibling), XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()),
                         XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    xcb_flush(c);
    return;
  }
#endif
  (void)sibling;
  window.raise();
}

class Keeper : public QObject {
 public:
  explicit Keeper(QWidget& window) : QObject(&window), window_(window) {
    clock_.start();
    programwindows::Watch(this, [](const QWindow&) { return false; }, [this] { Schedule(); });
  }

 private:
  // Once when the event loop next turns, for however many changes came.
  void Schedule() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
  }

  void Check() {
    queued_ = false;
    const QWindow* window = window_.windowHandle();
    if (!window_.isVisible() || !window) return;
    const std::vector<WId> above = programwindows::OthersAbove(*window);  // bottom first
    const qint64 now = clock_.elapsed();
    const auto isAbove = [&above](WId w) { return std::find(above.begin(), above.end(), w) != above.end(); };
    for (WId w : above)
      if (leftAbove_.contains(w)) leftAbove_[w] = now;
    std::erase_if(leftAbove_, [now](const auto& left) { return now - left.second > kForgetMs; });
    const bool atOnce = raised_ >= 0 && now - raised_ < kAtOnceMs;
    std::erase_if(timesBack_, [&](const auto& times) { return !isAbove(times.first) && !raisedOver_.contains(times.first); });
    std::unordered_set<WId> over;
    WId highest = 0;
    for (WId w : above) {
      if (leftAbove_.contains(w)) continue;
      int& times = timesBack_[w];
      times = atOnce && raisedOver_.contains(w) ? times + 1 : 0;
      if (times >= kTimesInARow) {
        leftAbove_[w] = now;
        timesBack_.erase(w);
        continue;
      }
      over.insert(w);
      highest = w;
    }
    if (over.empty()) return;
    RaiseJustAbove(window_, highest);
    raised_ = now;
    raisedOver_ = std::move(over);
  }

  QWidget& window_;
  bool queued_ = false;
  QElapsedTimer clock_;
  qint64 raised_ = -1;  // when the window was last raised, on clock_
  std::unordered_set<WId> raisedOver_;
  std::unordered_map<WId, int> timesBack_;  // times in a row each came back at once
  std::unordered_map<WId, qint64> leftAbove_;  // and when each was last seen above
};

}  // namespace

void KeepAbove(QWidget& window) {
  if (xwayland::WaylandSession()) new Keeper(window);
}

void KeepAboveForTesting(QWidget& window) { new Keeper(window); }

}  // namespace topmost
