#include "platform/capture/compositedscreen.h"

#include "platform/windowsystem/windowshape.h"
#include "platform/windowsystem/xwayland.h"

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"

#include <xcb/damage.h>
#include <xcb/xcbext.h>

#include <poll.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#endif

namespace compositedscreen {

#ifdef QDV_XCB_SHAPE

namespace {

using Clock = std::chrono::steady_clock;

// A connection of its own to the program's display, on which the root
// window of the program's screen is watched: its events are read here, in
// the wait, while Qt's are read and handled by Qt.
struct Watch {
  xcb_connection_t* connection = nullptr;
  const xcb_screen_t* screen = nullptr;
  std::uint8_t drawnEvent = 0;
};

Watch Connect(const std::string& display) {
  const OwnXConnection own = ConnectTo(display);
  xcb_connection_t* c = own.connection;
  const xcb_query_extension_reply_t* damage = own.screen ? xcb_get_extension_data(c, &xcb_damage_id) : nullptr;
  if (!damage || !damage->present) {
    xcb_disconnect(c);
    return {};
  }
  std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  return {c, own.screen, static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY)};
}

// The watch is made once, on a thread of its own: an X server that is
// stuck, or grabbed by another client, answers no new connection, and
// xcb_connect waits for the answer without end. A wait takes the watch once
// it is made, goes without it while it is still being made at the
// deadline, and for good when it cannot be made.
const Watch* MadeWatch(Clock::time_point deadline) {
  struct Making {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Watch> watch;
  };
  // Never freed: the thread may still be making it when the program ends.
  static Making* const making = [] {
    auto* m = new Making;
    std::thread([m, display = XDisplayNameOfProgram()] {
      const Watch made = display.empty() ? Watch{} : Connect(display);
      const std::lock_guard lock(m->mutex);
      m->watch = made;
      m->done.notify_all();
    }).detach();
    return m;
  }();
  std::unique_lock lock(making->mutex);
  making->done.wait_until(lock, deadline, [] { return making->watch.has_value(); });
  return making->watch && making->watch->connection ? &*making->watch : nullptr;
}

// Whether the X server has done, by the deadline, every request sent on the
// connection before this. Qt's own thread reads the program's connection,
// so the reply is looked for every millisecond rather than waited for on
// the socket; a reply that comes after the deadline is dropped.
bool DoneBy(xcb_connection_t* c, Clock::time_point deadline) {
  const unsigned int sequence = xcb_get_input_focus(c).sequence;
  xcb_flush(c);
  for (;;) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(c, sequence, &reply, &error)) {
      std::free(reply);
      std::free(error);
      return !xcb_connection_has_error(c);
    }
    if (Clock::now() >= deadline) {
      xcb_discard_reply(c, sequence);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Reads the damage reports until the area has been drawn and then nothing
// more in it for the quiet period, or until the deadline. Only drawing in
// the area counts: elsewhere a clock, a video or a blinking cursor may be
// drawn all the time, and the quiet period would never come.
void WatchUntilDrawn(const Watch& watch, xcb_damage_damage_t damage, const QRegion& area,
                     Clock::time_point deadline) {
  xcb_connection_t* c = watch.connection;
  QRegion left = area;
  auto quietFrom = Clock::now();
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
      // Reports of an earlier wait's damage may still come in.
      if ((event->response_type & 0x7F) == watch.drawnEvent && drawn->damage == damage) {
        const QRect where(drawn->area.x, drawn->area.y, drawn->area.width, drawn->area.height);
        if (area.intersects(where)) {
          left -= where;
          quietFrom = Clock::now();
        }
      }
      std::free(event);
    }
    const auto now = Clock::now();
    if (xcb_connection_has_error(c) || now >= deadline || (left.isEmpty() && now >= quietFrom + kQuietPeriod)) return;
    const auto until = left.isEmpty() ? std::min(deadline, quietFrom + kQuietPeriod) : deadline;
    pollfd readable{xcb_get_file_descriptor(c), POLLIN, 0};
    ::poll(&readable, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until - now).count()));
  }
}

}  // namespace

void WaitUntilDrawn(const QRegion& area, std::chrono::milliseconds most) {
  const auto deadline = Clock::now() + most;
  xcb_connection_t* program = XConnection();
  if (area.isEmpty() || !program || xwayland::WaylandSession() || !windowshape::CompositingManagerRunning()) return;
  const Watch* watch = MadeWatch(deadline);
  if (!watch) return;
  xcb_connection_t* c = watch->connection;
  const QRegion onScreen = area & QRect(0, 0, watch->screen->width_in_pixels, watch->screen->height_in_pixels);
  if (onScreen.isEmpty()) return;
  // The program's requests are done before the watch starts, so whatever
  // the manager draws from then on is drawn from them: it reads a window's
  // pixels when it draws them.
  if (!DoneBy(program, deadline)) return;
  const xcb_damage_damage_t damage = xcb_generate_id(c);
  xcb_damage_create(c, damage, watch->screen->root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
  if (DoneBy(c, deadline)) WatchUntilDrawn(*watch, damage, onScreen, deadline);
  xcb_damage_destroy(c, damage);
  xcb_flush(c);
}

#else

void WaitUntilDrawn(const QRegion&, std::chrono::milliseconds) {}

#endif

}  // namespace compositedscreen
