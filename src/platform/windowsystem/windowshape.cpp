#include "platform/windowsystem/windowshape.h"

#include "platform/widgets/watchers.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"

#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#endif

namespace windowshape {

#ifdef QDV_XCB_SHAPE

namespace {

// An edge in the display's pixels, within what X can address. Most displays
// scale by a whole number, which needs no rounding.
struct NativeEdges {
  qreal ratio;
  bool whole = ratio == std::floor(ratio);
  std::int16_t operator()(int v) const {
    const long scaled = whole ? v * static_cast<long>(ratio) : std::lround(v * ratio);
    return static_cast<std::int16_t>(std::clamp<long>(scaled, -32768, 32767));
  }
};

// The most rectangles one Shape request carries. The X server empties a
// request longer than its plain request length (262,140 bytes), which needs
// the big-request length, without an error: every request stays within it.
std::size_t MostRectanglesPerRequest(xcb_connection_t* c) {
  const std::size_t requestBytes = std::size_t{xcb_get_setup(c)->maximum_request_length} * 4;
  return (requestBytes - sizeof(xcb_shape_rectangles_request_t)) / sizeof(xcb_rectangle_t);
}

// A window never shown, whose bounding shape holds a region too large for
// one request while it is put together; the shown window then takes it
// whole in one request, so it never shows a part. It is the child of another
// such window: a compositing manager watches the shapes of the top-level
// windows and repaints the screen at every change of one.
xcb_window_t AssemblyWindow(xcb_connection_t* c) {
  static xcb_window_t window = XCB_NONE;
  if (window == XCB_NONE) {
    const std::uint32_t overrideRedirect = 1;
    const xcb_window_t parent = xcb_generate_id(c);
    // On the window's screen: shapes combine only between windows of one.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, parent, XScreenOfProgram()->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      &overrideRedirect);
    window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, parent, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
  }
  return window;
}

void SendRectangles(xcb_connection_t* c, xcb_shape_op_t op, xcb_shape_kind_t kind, xcb_window_t window,
                    const xcb_rectangle_t* rects, std::size_t n) {
  xcb_shape_rectangles(c, op, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0, static_cast<std::uint32_t>(n), rects);
}

// Replaces the window's shape of this kind by rects (op SET), or adds them
// to it (UNION) or takes them out of it (SUBTRACT).
void SetShape(xcb_shape_kind_t kind, xcb_shape_op_t op, QWidget& window, const std::vector<QRect>& rects) {
  xcb_connection_t* c = XConnection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const NativeEdges edge{window.devicePixelRatioF()};
  // Kept between calls: a screen-sized overlay's shape is hundreds of kilobytes.
  static std::vector<xcb_rectangle_t> native;
  native.clear();
  for (const QRect& r : rects) {
    const std::int16_t left = edge(r.left());
    const std::int16_t top = edge(r.top());
    const std::int16_t right = edge(r.left() + r.width());
    const std::int16_t bottom = edge(r.top() + r.height());
    if (right > left && bottom > top)
      native.push_back({left, top, static_cast<std::uint16_t>(right - left), static_cast<std::uint16_t>(bottom - top)});
  }
  const std::size_t most = MostRectanglesPerRequest(c);
  if (native.size() <= most) {
    SendRectangles(c, op, kind, id, native.data(), native.size());
  } else {
    // Each part of the bands is in bands itself.
    const xcb_window_t assembly = AssemblyWindow(c);
    for (std::size_t sent = 0; sent < native.size(); sent += most)
      SendRectangles(c, sent == 0 ? XCB_SHAPE_SO_SET : XCB_SHAPE_SO_UNION, XCB_SHAPE_SK_BOUNDING, assembly,
                     native.data() + sent, std::min(most, native.size() - sent));
    xcb_shape_combine(c, op, kind, XCB_SHAPE_SK_BOUNDING, id, 0, 0, assembly);
    // The server need not keep a second copy.
    SendRectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, assembly, nullptr, 0);
  }
}

// A compositing manager owns the selection _NET_WM_CM_Sn of the screen it
// composites, n the screen's number: the program's is watched. Asked once;
// from then on the X server reports every change of owner, so no redraw
// waits for an answer.
class CompositingWatch : public QAbstractNativeEventFilter {
 public:
  explicit CompositingWatch(xcb_connection_t* c) {
    const std::string name = "_NET_WM_CM_S" + std::to_string(XScreenNumberOfProgram());
    selection_ = InternedAtom(c, name.c_str());
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
      notify_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
      std::free(xcb_xfixes_query_version_reply(
          c, xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION), nullptr));
      xcb_xfixes_select_selection_input(c, XScreenOfProgram()->root, selection_,
                                        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr);
    running_ = owner && owner->owner != XCB_NONE;
    std::free(owner);
    qGuiApp->installNativeEventFilter(this);
  }

  bool Running() const { return running_; }

  void Watch(QObject* receiver, std::function<void()> changed) { watchers_.Add(receiver, std::move(changed)); }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (notify_ == 0 || (event->response_type & 0x7F) != notify_) return false;
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(message);
    if (notify->selection != selection_) return false;
    const bool running = notify->owner != XCB_NONE;
    if (running == running_) return false;
    running_ = running;
    watchers_.Tell();
    return false;
  }

 private:
  xcb_atom_t selection_ = XCB_ATOM_NONE;
  int notify_ = 0;
  bool running_ = false;
  Watchers<> watchers_;
};

CompositingWatch* Watch() {
  static CompositingWatch* watch = XConnection() ? new CompositingWatch(XConnection()) : nullptr;
  return watch;
}

}  // namespace

bool Available() {
  xcb_connection_t* c = XConnection();
  if (!c) return false;
  static const bool hasShape = [c] {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_shape_id);
    return extension && extension->present;
  }();
  return hasShape;
}

bool CompositingManagerRunning() { return Watch() && Watch()->Running(); }

void WatchCompositing(QObject* receiver, std::function<void()> changed) {
  if (Watch()) Watch()->Watch(receiver, std::move(changed));
}

void SetInputRegion(QWidget& window, const std::vector<QRect>& rects) {
  SetShape(XCB_SHAPE_SK_INPUT, XCB_SHAPE_SO_SET, window, rects);
  xcb_flush(XConnection());
}

void ChangeInputRegion(QWidget& window, const std::vector<QRect>& gained, const std::vector<QRect>& lost) {
  if (!lost.empty()) SetShape(XCB_SHAPE_SK_INPUT, XCB_SHAPE_SO_SUBTRACT, window, lost);
  if (!gained.empty()) SetShape(XCB_SHAPE_SK_INPUT, XCB_SHAPE_SO_UNION, window, gained);
  xcb_flush(XConnection());
}

void SetBoundingShape(QWidget& window, const std::vector<QRect>& rects) {
  SetShape(XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_SET, window, rects);
}

void DrawNoShadow(QWidget& window) {
  xcb_connection_t* c = XConnection();
  if (!c) return;
  // The property picom and compton read; compositing managers that draw no
  // shadow around windows the window manager does not handle need none.
  const std::uint32_t none = 0;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      InternedAtom(c, "_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, 32, 1, &none);
}

#else

bool Available() { return false; }
bool CompositingManagerRunning() { return false; }
void WatchCompositing(QObject*, std::function<void()>) {}
void SetInputRegion(QWidget&, const std::vector<QRect>&) {}
void ChangeInputRegion(QWidget&, const std::vector<QRect>&, const std::vector<QRect>&) {}
void SetBoundingShape(QWidget&, const std::vector<QRect>&) {}
void DrawNoShadow(QWidget&) {}

#endif

}  // namespace windowshape
