#include "platform/windowsystem/programwindows.h"

#include "platform/screens/screen.h"
#include "platform/windowsystem/windowstack.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QWindow>
#include <algorithm>

namespace programwindows {

namespace {

bool Shows(const QWindow& window) { return window.isVisible() && window.isExposed(); }

// One filter on the application sees every window's events, those of
// windows made later too (dialogs, message boxes, menus, tooltips).
class WindowWatch : public QObject {
 public:
  WindowWatch() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

  void Add(QObject* receiver, Skip skip, std::function<void()> changed) {
    watchers_.push_back({receiver, std::move(skip), std::move(changed)});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!watched->isWindowType() || !Concerns(e->type())) return false;
    const auto* window = static_cast<const QWindow*>(watched);
    if (window->parent()) return false;
    std::erase_if(watchers_, [](const Watcher& w) { return w.receiver.isNull(); });
    for (const Watcher& w : std::vector<Watcher>(watchers_))
      if (w.receiver && !w.skip(*window)) w.changed();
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

namespace {

// The program's top-level windows on the screen that `take` takes. Only
// windows made on the screen: asking any other for its id would make it.
std::vector<WId> OnScreen(const Skip& take) {
  std::vector<WId> windows;
  for (QWindow* window : QGuiApplication::topLevelWindows())
    if (window->handle() && take(*window)) windows.push_back(window->winId());
  return windows;
}

// The X server's own view, in the program's pixels.
std::vector<QRect> ShownOnX(const Skip& skip) {
  const std::vector<WId> shown = OnScreen([&skip](const QWindow& w) { return !skip(w); });
  const std::vector<WId> ignored = OnScreen(skip);
  const QRegion showing = screen::FromDevicePixels(windowstack::Showing(shown, ignored), screen::MainScaleFactor());
  return {showing.begin(), showing.end()};
}

}  // namespace

std::vector<QRect> ShownParts(const Skip& skip) {
  if (windowstack::Available()) return ShownOnX(skip);
  QRegion frames;
  for (const QWindow* window : QGuiApplication::topLevelWindows())
    if (Shows(*window) && !skip(*window)) frames += window->frameGeometry();
  return {frames.begin(), frames.end()};
}

void Watch(QObject* receiver, Skip skip, std::function<void()> changed) {
  // The X server reports every change of every window, the program's and
  // the window manager's moves of them included.
  if (windowstack::Available()) {
    windowstack::Watch(receiver, std::move(changed));
    return;
  }
  static QPointer<WindowWatch> watch;
  if (!watch) watch = new WindowWatch;
  watch->Add(receiver, std::move(skip), std::move(changed));
}

std::vector<WId> OthersAbove(const QWindow& window) {
  if (!windowstack::Available() || !window.handle()) return {};
  return windowstack::OthersAbove(window.winId(), OnScreen([](const QWindow&) { return true; }));
}

void CatchUp() { windowstack::CatchUp(); }

}  // namespace programwindows
