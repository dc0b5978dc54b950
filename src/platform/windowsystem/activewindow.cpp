#include "platform/windowsystem/activewindow.h"

#include <QObject>

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"

#include <QAbstractNativeEventFilter>
#include <cstdlib>
#endif

namespace activewindow {

#ifdef QDV_XCB_SHAPE
namespace {

// Qt selects the root window's property changes for itself (the work area,
// the desktop's resources): they come through its connection, and are read
// here as it reads them.
class Watcher : public QObject, public QAbstractNativeEventFilter {
 public:
  Watcher(QObject* receiver, xcb_connection_t* c, std::function<void(WId)> activated)
      : QObject(receiver),
        c_(c),
        root_(XScreenOfProgram()->root),
        activated_(std::move(activated)) {
    static const xcb_atom_t named = InternedAtom(c, "_NET_ACTIVE_WINDOW");
    atom_ = named;
    qGuiApp->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (atom_ == XCB_ATOM_NONE || notify->window != root_ || notify->atom != atom_) return false;
    activated_(Named());
    return false;
  }

 private:
  // The window named now: the property may have changed again since the
  // report, and a later report follows then.
  WId Named() const {
    auto* reply = xcb_get_property_reply(c_, xcb_get_property(c_, 0, root_, atom_, XCB_ATOM_WINDOW, 0, 1), nullptr);
    WId window = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
      window = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return window;
  }

  xcb_connection_t* c_;
  xcb_window_t root_;
  xcb_atom_t atom_ = XCB_ATOM_NONE;
  std::function<void(WId)> activated_;
};

}  // namespace

void Watch(QObject* receiver, std::function<void(WId)> activated) {
  if (xcb_connection_t* c = XConnection()) new Watcher(receiver, c, std::move(activated));
}
#else
void Watch(QObject*, std::function<void(WId)>) {}
#endif

}  // namespace activewindow
