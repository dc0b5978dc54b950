#include "platform/windowsystem/topmost.h"

#include "platform/windowsystem/programwindows.h"
#include "platform/screens/screen.h"

#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace topmost {

namespace {

// A window back over the overlay this soon after it was raised above it
// raised itself again; after this many times in a row it is left there. A
// compositor raises a window as the user gives it the focus: again only
// after the focus went elsewhere, two clicks later at least.
constexpr qint64 kAtOnceMs = 250;
constexpr int kTimesInARow = 3;

class Keeper : public QObject {
 public:
  explicit Keeper(QWidget& window) : QObject(&window), window_(window) {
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
    const std::vector<WId> above = programwindows::OthersAbove(*window);
    std::erase_if(leftAbove_, [&above](WId w) { return std::find(above.begin(), above.end(), w) == above.end(); });
    const bool atOnce = raised_.isValid() && raised_.elapsed() < kAtOnceMs;
    std::unordered_set<WId> over;
    for (WId w : above) {
      if (leftAbove_.contains(w)) continue;
      int& times = timesBack_[w];
      times = atOnce && raisedOver_.contains(w) ? times + 1 : 0;
      if (times >= kTimesInARow)
        leftAbove_.insert(w);
      else
        over.insert(w);
    }
    if (over.empty()) return;
    window_.raise();
    raised_.start();
    raisedOver_ = std::move(over);
  }

  QWidget& window_;
  bool queued_ = false;
  QElapsedTimer raised_;
  std::unordered_set<WId> raisedOver_;
  std::unordered_map<WId, int> timesBack_;
  std::unordered_set<WId> leftAbove_;
};

}  // namespace

void KeepAbove(QWidget& window) {
  if (screen::WaylandSession()) new Keeper(window);
}

}  // namespace topmost
