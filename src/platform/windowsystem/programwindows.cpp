#include "platform/windowsystem/programwindows.h"

#include "platform/screens/screen.h"
#include "platform/widgets/watchers.h"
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
    watchers_.Add(receiver, [skip = std::move(skip), changed = std::move(changed)](const QWindow& window) {
      if (!skip(window)) changed();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!watched->isWindowType() || !Concerns(e->type())) return false;
    const auto* window = static_cast<const QWindow*>(watched);
    if (!window->parent()) watchers_.Tell(*window);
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

  Watchers<const QWindow&> watchers_;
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

std::vector<WId> NotSkipped(const Skip& skip) {
  return OnScreen([&skip](const QWindow& w) { return !skip(w); });
}

// The X server's own view, in the program's pixels.
std::vector<QRect> ShownOnX(const Skip& skip) {
  const std::vector<WId> shown = NotSkipped(skip);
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
  // the window manager's moves of them included. Only one where the
  // program's windows lie, or lay at the change before, can change what
  // shows of them: another program's window animated elsewhere costs no
  // more than its report.
  if (windowstack::Available()) {
    const auto frames = [skip] { return windowstack::Frames(NotSkipped(skip)); };
    windowstack::Watch(receiver, [frames, changed = std::move(changed), last = frames()](const QRegion& where) mutable {
      QRegion now = frames();
      const bool concerns = where.intersects(now) || where.intersects(last);
      last = std::move(now);
      if (concerns) changed();
    });
    return;
  }
  static QPointer<WindowWatch> watch;
  if (!watch) watch = new WindowWatch;
  watch->Add(receiver, std::move(skip), std::move(changed));
}

std::vector<windowstack::Above> OthersAbove(const QWindow& window) {
  if (!windowstack::Available() || !window.handle()) return {};
  return windowstack::OthersAbove(window.winId(), OnScreen([](const QWindow&) { return true; }));
}

void CatchUp() { windowstack::CatchUp(); }

}  // namespace programwindows
