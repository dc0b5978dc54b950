#include "platform/windowsystem/displayatstart.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/xconnection.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

#ifdef QDV_XCB_SHAPE
// The word a shell reads back as this text: quoted where it holds anything
// but letters, digits and the characters of a plain path.
std::string ShellWord(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_-./+:,=@%") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Says why the program does not start, and how to start it: by the name it
// was started by, which is the command installed on the PATH, or the path
// of the one in a build.
void Refuse(const std::string& program, const std::string& found, const std::string& remedy) {
  std::fprintf(stderr,
               "Quorvande Devuva Varid needs a graphical desktop and %s; %s: "
               "Xvfb :99 -screen 0 1920x1080x24 & DISPLAY=:99 %s\n",
               found.c_str(), remedy.c_str(), ShellWord(program).c_str());
}

constexpr const char* kStartVirtual = "to run it without one, start a virtual X server first";

// What Qt takes from the command line for an option such as "-display",
// also written with two dashes: the value of the last one.
std::string OptionValue(int argc, char** argv, const char* name) {
  std::string value;
  for (int i = 1; i + 1 < argc; ++i) {
    const char* argument = argv[i];
    if (std::strncmp(argument, "--", 2) == 0) ++argument;
    if (std::strcmp(argument, name) == 0) value = argv[++i];
  }
  return value;
}

std::string Environment(const char* name) { return qgetenv(name).toStdString(); }

// The display name, which names a screen (":1.3"), with the server's first
// screen in its place (":1.0").
std::string FirstScreenOf(const std::string& display) { return display.substr(0, display.rfind('.')) + ".0"; }

// A connection to the X server at the display named by the source given
// (DISPLAY or -display), or none once it has said why not. The X library
// has already told the reason a server gave for refusing it.
xcb_connection_t* ConnectOrSayWhy(const std::string& program, const std::string& display, const std::string& source) {
  const OwnXConnection own = ConnectTo(display);
  if (own.screen) return own.connection;
  const int error = xcb_connection_has_error(own.connection);
  xcb_disconnect(own.connection);
  const std::string given = source + (source == "DISPLAY" ? "=" : " ") + display;
  std::string found = "no X server answers at " + given + " (or the one there refused the connection)";
  std::string pointAt = "a running X server";
  if (error == XCB_CONN_CLOSED_PARSE_ERR) found = given + " names no display";
  char* host = nullptr;
  int number = 0;
  int screen = 0;
  if (error == XCB_CONN_CLOSED_INVALID_SCREEN && xcb_parse_display(display.c_str(), &host, &number, &screen)) {
    found = "the X server at " + given + " has no screen " + std::to_string(screen);
    pointAt = "one of its screens (" + FirstScreenOf(display) + " is its first)";
  }
  std::free(host);
  Refuse(program, found,
         "point " + source + " at " + pointAt + " or, to run it without a desktop, start a virtual X server first");
  return nullptr;
}

// Whether a compositor takes connections on the socket a WAYLAND_DISPLAY
// names: a path, or a name in the user's runtime folder.
bool WaylandAnswers(const std::string& name) {
  const std::string runtime = Environment("XDG_RUNTIME_DIR");
  if (name.front() != '/' && runtime.empty()) return false;
  const std::string path = name.front() == '/' ? name : runtime + '/' + name;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return connected;
}
#endif

}  // namespace

DisplayAtStart::DisplayAtStart([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef QDV_XCB_SHAPE
  std::string platform = OptionValue(argc, argv, "-platform");
  if (platform.empty()) platform = Environment("QT_QPA_PLATFORM");
  const std::string displayOption = OptionValue(argc, argv, "-display");
  const std::string x11 = displayOption.empty() ? Environment("DISPLAY") : displayOption;
  const std::string wayland = Environment("WAYLAND_DISPLAY");
  const std::string program = argc > 0 ? argv[0] : "quorvande";
  // The overlay needs X11: stay-on-top, input shapes and window positions
  // are refused to clients by Wayland compositors. Its screen capture asks
  // the desktop's screenshot portal in a Wayland session whatever the
  // platform.
  if (platform.empty() && !x11.empty() && !wayland.empty()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    platform = "xcb";
  }
  const bool onX11 = platform.empty() ? wayland.empty() : platform == "xcb" || platform.starts_with("xcb:");
  if (onX11 && x11.empty()) {
    Refuse(program, "none was found (DISPLAY is not set)", kStartVirtual);
    answers_ = false;
  } else if (onX11) {
    held_ = ConnectOrSayWhy(program, x11, displayOption.empty() ? "DISPLAY" : "-display");
    answers_ = held_ != nullptr;
  } else if (platform.empty() && !WaylandAnswers(wayland)) {
    Refuse(program, "none was found (DISPLAY is not set, and no Wayland compositor answers at WAYLAND_DISPLAY=" + wayland + ")",
           kStartVirtual);
    answers_ = false;
  }
#endif
}

DisplayAtStart::~DisplayAtStart() {
#ifdef QDV_XCB_SHAPE
  if (held_) xcb_disconnect(held_);
#endif
}
