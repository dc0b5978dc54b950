#include "platform/compositedscreen.h"

#include "platform/screen.h"
#include "platform/windowshape.h"

#ifdef QDV_XCB_SHAPE
#include "platform/xconnection.h"

#include <xcb/damage.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#endif

namespace compositedscreen {

#ifdef QDV_XCB_SHAPE

namespace {

// A connection of its own: its events are read here, in the wait, while
// Qt's are read and handled by Qt.
xcb_connection_t* WatchConnection() {
  static xcb_connection_t* c = [] {
    xcb_connection_t* own = xcb_connect(nullptr, nullptr);
    const xcb_query_extension_reply_t* damage =
        xcb_connection_has_error(own) ? nullptr : xcb_get_extension_data(own, &xcb_damage_id);
    if (!damage || !damage->present) {
      xcb_disconnect(own);
      return static_cast<xcb_connection_t*>(nullptr);
    }
    std::free(xcb_damage_query_version_reply(own, xcb_damage_query_version(own, 1, 1), nullptr));
    return own;
  }();
  return c;
}

void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

}  // namespace

void WaitUntilDrawn(const QRegion& area, std::chrono::milliseconds most) {
  xcb_connection_t* program = XConnection();
  if (area.isEmpty() || !program || screen::WaylandSession() || !windowshape::CompositingManagerRunning()) return;
  xcb_connection_t* c = WatchConnection();
  if (!c) return;
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  QRegion left = area & QRect(0, 0, root->width_in_pixels, root->height_in_pixels);
  if (left.isEmpty()) return;
  // The program's requests are done before the watch starts, so whatever
  // the manager draws from then on is drawn from them: it reads a window's
  // pixels when it draws them.
  RoundTrip(program);
  const xcb_damage_damage_t damage = xcb_generate_id(c);
  xcb_damage_create(c, damage, root->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  RoundTrip(c);
  const std::uint8_t notify = xcb_get_extension_data(c, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
  // A drawing the manager began before the program's requests were done may
  // end after the watch started, with the old pixels: the manager then
  // draws again at once, as it learns of the new ones. So the area must have
  // been drawn, and the manager then have drawn nothing for a moment.
  constexpr auto kQuiet = std::chrono::milliseconds(50);
  const auto deadline = std::chrono::steady_clock::now() + most;
  auto quietFrom = std::chrono::steady_clock::now();
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      if ((event->response_type & 0x7F) == notify) {
        const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        left -= QRect(drawn->area.x, drawn->area.y, drawn->area.width, drawn->area.height);
        quietFrom = std::chrono::steady_clock::now();
      }
      std::free(event);
    }
    const auto now = std::chrono::steady_clock::now();
    if (xcb_connection_has_error(c) || now >= deadline || (left.isEmpty() && now >= quietFrom + kQuiet)) break;
    const auto until = left.isEmpty() ? std::min(deadline, quietFrom + kQuiet) : deadline;
    pollfd watch{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&watch, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
  }
  xcb_damage_destroy(c, damage);
  xcb_flush(c);
  // Reports sent before the destroy reached the server are not the next
  // wait's.
  RoundTrip(c);
  while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
}

#else

void WaitUntilDrawn(const QRegion&, std::chrono::milliseconds) {}

#endif

}  // namespace compositedscreen
