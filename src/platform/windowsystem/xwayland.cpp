#include "platform/windowsystem/xwayland.h"

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"

#include <QCoreApplication>
#include <xcb/randr.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#endif

namespace xwayland {

#ifdef QDV_XCB_SHAPE
namespace {

// XWayland from 23.1 names itself by an extension of its own.
bool HasOwnExtension(xcb_connection_t* c) {
  constexpr char kName[] = "XWAYLAND";
  auto* reply = xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr);
  const bool present = reply && reply->present;
  std::free(reply);
  return present;
}

// Before it, as Debian 12's 22.1 does, it names the outputs it makes of the
// compositor's XWAYLAND0, XWAYLAND1 and on; no other X server does.
bool NamesItsOutputs(xcb_connection_t* c) {
  const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
  if (!randr || !randr->present) return false;
  const xcb_window_t root = XScreenOfProgram()->root;
  auto* resources =
      xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr);
  if (!resources) return false;
  const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources);
  std::vector<xcb_randr_get_output_info_cookie_t> asked;
  for (int i = 0; i < xcb_randr_get_screen_resources_current_outputs_length(resources); ++i)
    asked.push_back(xcb_randr_get_output_info(c, outputs[i], resources->config_timestamp));
  std::free(resources);
  bool named = false;
  for (const xcb_randr_get_output_info_cookie_t cookie : asked) {
    auto* output = xcb_randr_get_output_info_reply(c, cookie, nullptr);
    if (!output) continue;
    constexpr char kPrefix[] = "XWAYLAND";
    const int length = xcb_randr_get_output_info_name_length(output);
    named = named || (length >= static_cast<int>(sizeof kPrefix - 1) &&
                      std::memcmp(xcb_randr_get_output_info_name(output), kPrefix, sizeof kPrefix - 1) == 0);
    std::free(output);
  }
  return named;
}

}  // namespace

bool WaylandSession() {
  xcb_connection_t* c = XConnection();
  if (!c) return false;
  static const bool xwayland = HasOwnExtension(c) || NamesItsOutputs(c);
  return xwayland;
}

namespace {

// Asked as the application starts, once Qt has its connection: a wait
// bounded in time (the capture's, for the compositing manager) that asks
// later must not wait for the server's answers, which a server that
// answers nobody for a while would hold back.
void AskAtStart() { WaylandSession(); }
Q_COREAPP_STARTUP_FUNCTION(AskAtStart)

}  // namespace
#else
bool WaylandSession() { return false; }
#endif

}  // namespace xwayland
