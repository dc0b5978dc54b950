/*
 * Lists the program's visible, exposed top-level windows and calls back watchers when such a
 * window gets an event that may change that list. A single WindowWatch filters every event of the
 * application. It is made on the first Watch and owned by the application object. It passes each
 * relevant event of a parentless window to every watcher whose skip does not name that window.
 * Watchers are dropped once their receiver is destroyed.
 */
#include "platform/programwindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>

namespace programwindows {

namespace {

bool Shows(const QWindow& window) { return window.isVisible() && window.isExposed(); }

// One filter on the application sees every window's events, those of
// windows made later too (dialogs, message boxes, menus, tooltips).
class WindowWatch : public QObject {
 public:
  // Parented to the application so it is deleted with it. The QPointer in Watch then reads null.
  WindowWatch() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

  void Add(QObject* receiver, Skip skip, std::function<void()> changed) {
    watchers_.push_back({receiver, std::move(skip), std::move(changed)});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!watched->isWindowType() || !Concerns(e->type())) return false;
    const auto* window = static_cast<const QWindow*>(watched);
    // Windows with a parent are not top-level, so their events change nothing here.
    if (window->parent()) return false;
    // Receivers destroyed since the last event are dropped first.
    std::erase_if(watchers_, [](const Watcher& w) { return w.receiver.isNull(); });
    // This iterates over a copy because a callback may call Watch and grow watchers_. The QPointer
    // is checked again because an earlier callback may have deleted a receiver.
    for (const Watcher& w : std::vector<Watcher>(watchers_))
      if (w.receiver && !w.skip(*window)) w.changed();
    // The event is never consumed, so the window still receives it.
    return false;
  }

 private:
  static bool Concerns(QEvent::Type type) {
    switch (type) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Expose:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
      case QEvent::PlatformSurface:
        return true;
      default:
        return false;
    }
  }

  struct Watcher {
    QPointer<QObject> receiver;
    Skip skip;
    std::function<void()> changed;
  };
  std::vector<Watcher> watchers_;
};

}  // namespace

std::vector<QRect> ShownFrames(const Skip& skip) {
  std::vector<QRect> frames;
  for (const QWindow* window : QGuiApplication::topLevelWindows())
    if (Shows(*window) && !skip(*window)) frames.push_back(window->frameGeometry());
  // The same windows give the same list, whatever order Qt keeps them in.
  std::sort(frames.begin(), frames.end(), [](const QRect& a, const QRect& b) {
    // Only equal frames tie, so the resulting order never depends on Qt's order.
    return std::make_tuple(a.top(), a.left(), a.bottom(), a.right()) <
           std::make_tuple(b.top(), b.left(), b.bottom(), b.right());
  });
  return frames;
}

void Watch(QObject* receiver, Skip skip, std::function<void()> changed) {
  static QPointer<WindowWatch> watch;
  if (!watch) watch = new WindowWatch;
  watch->Add(receiver, std::move(skip), std::move(changed));
}

}  // namespace programwindows
