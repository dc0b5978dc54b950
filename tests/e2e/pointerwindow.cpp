// Prints, in decimal, the top-level window the X server finds under the
// pointer: the child of the root that holds the window a click there goes
// to (a frame, under a window manager), or 0 over the root itself.
// xdotool's answer is no help here: it looks for the window a window
// manager marks within, and gives none for a window that no manager handles.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "pointerwindow: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
  if (!pointer) {
    std::fprintf(stderr, "pointerwindow: the X server gave no answer\n");
    return 1;
  }
  std::printf("%u\n", pointer->child);
  std::free(pointer);
  xcb_disconnect(c);
  return 0;
}
