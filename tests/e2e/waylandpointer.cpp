// A pointer of the Wayland compositor's own for the tests of the Wayland
// session: the headless compositor has no input device, and xdotool reaches
// only the X server, whose clicks never come to a native Wayland window.
// Through the compositor's virtual pointer (wlroots' protocol for it) the
// compositor takes the clicks as a mouse's and hands each to whatever it
// finds under the pointer:
//   e2e_waylandpointer X Y WIDTH HEIGHT
// moves to (X, Y) of the WIDTH x HEIGHT desktop and clicks the left button;
//   e2e_waylandpointer WIDTH HEIGHT
// takes one command a line from its input ("move X Y", "down", "up") and
// answers each with "ok" once the compositor has it, so that a test can
// wait for what a step of a drag did before the next.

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

namespace {

class Pointer {
 public:
  Pointer(wl_display* display, const Globals& globals, std::uint32_t width, std::uint32_t height)
      : display_(display),
        pointer_(wl_proxy_marshal_constructor(globals.manager, 0, &zwlr_virtual_pointer_v1_interface, globals.seat,
                                              nullptr)),
        width_(width),
        height_(height) {
    Settle(display_);
  }
  void Move(std::uint32_t x, std::uint32_t y) {
    wl_proxy_marshal(pointer_, kMotionAbsolute, Now(), x, y, width_, height_);
    Send();
  }
  void Button(bool down) {
    wl_proxy_marshal(pointer_, kButton, Now(), static_cast<std::uint32_t>(BTN_LEFT), down ? 1u : 0u);
    Send();
  }

 private:
  void Send() {
    wl_proxy_marshal(pointer_, kFrame);
    wl_display_roundtrip(display_);
  }
  wl_display* display_;
  wl_proxy* pointer_;
  std::uint32_t width_;
  std::uint32_t height_;
};

// Commands from the input, until it ends: whether all were understood.
bool FollowCommands(Pointer& pointer) {
  char line[128];
  while (std::fgets(line, sizeof line, stdin)) {
    unsigned x = 0, y = 0;
    if (std::sscanf(line, "move %u %u", &x, &y) == 2)
      pointer.Move(x, y);
    else if (std::strncmp(line, "down", 4) == 0)
      pointer.Button(true);
    else if (std::strncmp(line, "up", 2) == 0)
      pointer.Button(false);
    else
      return false;
    std::printf("ok\n");
    std::fflush(stdout);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 3) {
    std::fprintf(stderr, "usage: e2e_waylandpointer x y width height | e2e_waylandpointer width height < commands\n");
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
  bool understood = true;
  if (argc == 3) {
    Pointer pointer(display, globals, arg(1), arg(2));
    understood = FollowCommands(pointer);
  } else {
    Pointer pointer(display, globals, arg(3), arg(4));
    pointer.Move(arg(1), arg(2));
    Settle(display);
    pointer.Button(true);
    pointer.Button(false);
  }
  Settle(display);
  wl_display_disconnect(display);
  return understood ? 0 : 2;
}
