#include "platform/windowsystem/topmost.h"

#include "platform/windowsystem/activewindow.h"
#include "platform/windowsystem/programwindows.h"
#include "platform/windowsystem/windowstack.h"

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"
#endif

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace topmost {

namespace {

// A window back over the overlay this soon after the overlay was raised
// above it, in the same frame, raised itself again, unless the window
// manager named it the active window since (a manager raises the window the
// user gives the focus to, however briskly he clicks); after this many
// times in a row it is left there. A window in a frame made since is the
// manager's doing: one that restarts frames every window anew, over the
// overlay, one after the other.
constexpr qint64 kAtOnceMs = 1000;
constexpr int kTimesInARow = 3;
// A window left above is forgotten this long after it was left there (it
// may be gone, or its id another's), at the next change over the program's
// windows from then on; seen above meanwhile or not.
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

Clock SteadyClock() {
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  return [clock] { return clock->elapsed(); };
}

// Windows are told apart by the window the manager handles in them, the one
// it names active: its frame may be another after tabs or a restart.
class Keeper : public QObject {
 public:
  Keeper(QWidget& window, Clock clock) : QObject(&window), window_(window), clock_(std::move(clock)) {
    programwindows::Watch(this, [](const QWindow&) { return false; }, [this] { Schedule(); });
    activewindow::Watch(this, [this](WId active) { Activated(active); });
  }

 private:
  // Once when the event loop next turns, for however many changes came.
  void Schedule() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
  }

  // The user gave the window the focus: whatever came before, its coming up
  // now is the user's doing, also where the report of it came before this.
  void Activated(WId active) {
    if (!active) return;
    activated_.insert(active);
    timesBack_.erase(active);
    if (leftAbove_.erase(active)) Schedule();
  }

  void Check() {
    queued_ = false;
    const QWindow* window = window_.windowHandle();
    if (!window_.isVisible() || !window) return;
    std::vector<windowstack::Above> above = programwindows::OthersAbove(*window);  // bottom first
    std::erase_if(above, [](const windowstack::Above& other) { return other.client == 0; });
    const qint64 now = clock_();
    const auto isAbove = [&above](WId client) {
      return std::any_of(above.begin(), above.end(),
                         [client](const windowstack::Above& a) { return a.client == client; });
    };
    std::erase_if(leftAbove_, [now](const auto& left) { return now - left.second > kForgetMs; });
    const bool atOnce = raised_ >= 0 && now - raised_ < kAtOnceMs;
    std::erase_if(timesBack_,
                  [&](const auto& times) { return !isAbove(times.first) && !raisedOver_.contains(times.first); });
    std::unordered_map<WId, WId> over;
    WId highest = 0;
    for (const windowstack::Above& other : above) {
      if (leftAbove_.contains(other.client)) continue;
      const auto was = raisedOver_.find(other.client);
      const bool back = atOnce && was != raisedOver_.end() && was->second == other.top;
      int& times = timesBack_[other.client];
      times = back && !activated_.contains(other.client) ? times + 1 : 0;
      if (times >= kTimesInARow) {
        leftAbove_[other.client] = now;
        timesBack_.erase(other.client);
        continue;
      }
      over[other.client] = other.top;
      highest = other.top;
    }
    if (over.empty()) return;
    RaiseJustAbove(window_, highest);
    raised_ = now;
    raisedOver_ = std::move(over);
    activated_.clear();
  }

  QWidget& window_;
  Clock clock_;
  bool queued_ = false;
  qint64 raised_ = -1;  // when the window was last raised, on clock_
  std::unordered_map<WId, WId> raisedOver_;  // each window's frame, when the window was last raised over it
  std::unordered_set<WId> activated_;  // named the active window since
  std::unordered_map<WId, int> timesBack_;  // times in a row each came back at once
  std::unordered_map<WId, qint64> leftAbove_;  // and when each was left there
};

}  // namespace

void KeepAbove(QWidget& window) {
  if (windowstack::Available()) new Keeper(window, SteadyClock());
}

void KeepAboveForTesting(QWidget& window, Clock clock) { new Keeper(window, std::move(clock)); }

}  // namespace topmost
