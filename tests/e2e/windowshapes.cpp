// Prints a window's shapes as the X server holds them, as two lines:
//   bounding N WxH+X+Y
//   input N WxH+X+Y
// N rectangles within the extents given (0 0x0+0+0 for an empty region).

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

static void Print(xcb_connection_t* c, xcb_window_t window, xcb_shape_kind_t kind, const char* name) {
  auto* reply = xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, kind), nullptr);
  if (!reply) {
    std::printf("%s none\n", name);
    return;
  }
  const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
  const int n = xcb_shape_get_rectangles_rectangles_length(reply);
  int left = 0, top = 0, right = 0, bottom = 0;
  for (int i = 0; i < n; ++i) {
    left = i == 0 ? r[i].x : std::min<int>(left, r[i].x);
    top = i == 0 ? r[i].y : std::min<int>(top, r[i].y);
    right = std::max(right, r[i].x + r[i].width);
    bottom = std::max(bottom, r[i].y + r[i].height);
  }
  std::printf("%s %d %dx%d+%d+%d\n", name, n, right - left, bottom - top, left, top);
  std::free(reply);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: windowshapes window-id\n");
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "windowshapes: no X display\n");
    return 1;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  Print(c, window, XCB_SHAPE_SK_BOUNDING, "bounding");
  Print(c, window, XCB_SHAPE_SK_INPUT, "input");
  xcb_disconnect(c);
  return 0;
}
