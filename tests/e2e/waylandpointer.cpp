// A pointer of the Wayland compositor's own for the tests of the Wayland
// session: the headless compositor has no input device, and xdotool reaches
// only the X server, whose clicks never come to a native Wayland window.
// Through the compositor's virtual pointer (wlroots' protocol for it) the
// compositor takes the clicks as a mouse's and hands each to whatever it
// finds under the pointer:
//   e2e_waylandpointer X Y WIDTH HEIGHT [TO_X TO_Y]
// moves to (X, Y) of the WIDTH x HEIGHT desktop and clicks the left button,
// or drags with it held to (TO_X, TO_Y) in ten steps.

#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

// The protocol's two interfaces, written out as wayland-scanner would make
// them from its description, which Debian ships in no package.
extern const wl_interface zwlr_virtual_pointer_v1_interface;
namespace {
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* kCreateTypes[] = {&wl_seat_interface, &zwlr_virtual_pointer_v1_interface};
const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},        {"motion_absolute", "uuuuu", kNoTypes}, {"button", "uuu", kNoTypes},
    {"axis", "uuf", kNoTypes},          {"frame", "", kNoTypes},                {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes},      {"axis_discrete", "uufi", kNoTypes},    {"destroy", "", kNoTypes},
};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}, {"destroy", "", kNoTypes}};
const wl_interface kManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, kManagerRequests, 0, nullptr};

enum PointerRequest : std::uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4 };

struct Globals {
  wl_seat* seat = nullptr;
  wl_proxy* manager = nullptr;
};

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  if (std::strcmp(interface, kManagerInterface.name) == 0)
    globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
}
void Removed(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {Announced, Removed};

std::uint32_t Now() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Long enough for every client to take up the new pointer and hear of it.
void Settle(wl_display* display) {
  wl_display_roundtrip(display);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
}
}  // namespace

const wl_interface zwlr_virtual_pointer_v1_interface = {"zwlr_virtual_pointer_v1", 1, 9, kPointerRequests, 0, nullptr};

int main(int argc, char** argv) {
  if (argc != 5 && argc != 7) {
    std::fprintf(stderr, "usage: e2e_waylandpointer x y width height [to-x to-y]\n");
    return 2;
  }
  const auto arg = [argv](int i) { return static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10)); };
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "no Wayland display\n");
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (!globals.seat || !globals.manager) {
    std::fprintf(stderr, "the compositor offers no virtual pointer\n");
    return 1;
  }
  auto* pointer = wl_proxy_marshal_constructor(globals.manager, 0, &zwlr_virtual_pointer_v1_interface, globals.seat,
                                               nullptr);
  Settle(display);
  wl_proxy_marshal(pointer, kMotionAbsolute, Now(), arg(1), arg(2), arg(3), arg(4));
  wl_proxy_marshal(pointer, kFrame);
  Settle(display);
  const auto button = [&](std::uint32_t state) {
    wl_proxy_marshal(pointer, kButton, Now(), static_cast<std::uint32_t>(BTN_LEFT), state);
    wl_proxy_marshal(pointer, kFrame);
    wl_display_roundtrip(display);
  };
  button(1);
  if (argc == 7) {
    const auto along = [](std::uint32_t from, std::uint32_t to, int step) {
      return static_cast<std::uint32_t>(static_cast<int>(from) + (static_cast<int>(to) - static_cast<int>(from)) * step / 10);
    };
    for (int step = 1; step <= 10; ++step) {
      wl_proxy_marshal(pointer, kMotionAbsolute, Now(), along(arg(1), arg(5), step), along(arg(2), arg(6), step), arg(3),
                       arg(4));
      wl_proxy_marshal(pointer, kFrame);
      wl_display_roundtrip(display);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
  }
  button(0);
  Settle(display);
  wl_display_disconnect(display);
  return 0;
}
