/*
 * Hands each query on the X server's stacking view to one ServerView, made on first use over a
 * connection of its own to the program's display; with no such view, or once it stops working,
 * each call answers empty or does nothing.
 */
#include "platform/windowsystem/windowstack.h"

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

#include <QCoreApplication>
#include <QPointer>
#endif

namespace windowstack {

#ifdef QDV_XCB_SHAPE

namespace {

ServerView* TheStack() {
  // Made once: an empty display name or a failed connection is not tried again, and the QPointer
  // turns null should the view be deleted.
  static QPointer<ServerView> stack = [] {
    const std::string display = XDisplayNameOfProgram();
    if (display.empty()) return QPointer<ServerView>();
    const OwnXConnection own = ConnectTo(display);
    if (!own.screen) {
      // A connection is returned even when it failed, so it is closed here either way.
      xcb_disconnect(own.connection);
      return QPointer<ServerView>();
    }
    auto* made = new ServerView(own);
    made->setParent(QCoreApplication::instance());
    return QPointer<ServerView>(made);
  }();
  // A view that no longer works counts as none.
  return stack && stack->Working() ? stack.data() : nullptr;
}

}  // namespace

bool Available() { return TheStack() != nullptr; }

void Watch(QObject* receiver, std::function<void(const QRegion&)> changed) {
  if (ServerView* stack = TheStack()) stack->Watch(receiver, std::move(changed));
}

void CatchUp() {
  if (ServerView* stack = TheStack()) stack->CatchUp();
}

QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored) {
  ServerView* stack = TheStack();
  return stack ? stack->Showing(shown, ignored) : QRegion();
}

QRegion Frames(const std::vector<WId>& windows) {
  ServerView* stack = TheStack();
  return stack ? stack->Frames(windows) : QRegion();
}

std::vector<Above> OthersAbove(WId window, const std::vector<WId>& own) {
  ServerView* stack = TheStack();
  return stack ? stack->OthersAbove(window, own) : std::vector<Above>();
}

#else

bool Available() { return false; }
void Watch(QObject*, std::function<void(const QRegion&)>) {}
void CatchUp() {}
QRegion Showing(const std::vector<WId>&, const std::vector<WId>&) { return {}; }
QRegion Frames(const std::vector<WId>&) { return {}; }
std::vector<Above> OthersAbove(WId, const std::vector<WId>&) { return {}; }

#endif

}  // namespace windowstack
