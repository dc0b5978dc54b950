// Another program's window that shows only part of its rectangle, for the
// end-to-end tests of what hides the program's windows:
//   coverwindow KIND LEFT TOP WIDTH HEIGHT SIDE [above|unmanaged]
// KIND says what of the rectangle shows, in green:
//   ring     a frame SIDE pixels wide: its bounding shape, the middle cut away
//   margin   an alpha channel, transparent in a margin SIDE pixels wide kept
//            out of its input region, as client-side decorated windows keep
//            their shadows (_GTK_FRAME_EXTENTS names the margin)
//   hollow   an alpha channel, opaque in a frame SIDE pixels wide, its
//            transparent middle kept out of its input region
// "above" asks the window manager to keep it above others; "unmanaged"
// keeps it from the window manager. It prints "shown" once it is mapped,
// and runs until killed.

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kGreen = 0xFF00C000;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
  std::free(reply);
  return atom;
}

xcb_visualid_t ArgbVisual(const xcb_screen_t* screen) {
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
    if (d.data->depth != 32) continue;
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return v.data->visual_id;
  }
  return XCB_NONE;
}

void SetShape(xcb_connection_t* c, xcb_window_t window, xcb_shape_kind_t kind, const std::vector<xcb_rectangle_t>& rects) {
  xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                       static_cast<std::uint32_t>(rects.size()), rects.data());
}

// The rectangle less its middle, a frame `side` pixels wide.
std::vector<xcb_rectangle_t> Frame(int width, int height, int side) {
  const auto w = static_cast<std::uint16_t>(width);
  const auto s = static_cast<std::uint16_t>(side), inner = static_cast<std::uint16_t>(height - 2 * side);
  return {{0, 0, w, s},
          {0, static_cast<std::int16_t>(side), s, inner},
          {static_cast<std::int16_t>(width - side), static_cast<std::int16_t>(side), s, inner},
          {0, static_cast<std::int16_t>(height - side), w, s}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: coverwindow ring|margin|hollow left top width height side [above|unmanaged]\n");
    return 2;
  }
  const std::string kind = argv[1];
  const int left = std::atoi(argv[2]), top = std::atoi(argv[3]), width = std::atoi(argv[4]),
            height = std::atoi(argv[5]), side = std::atoi(argv[6]);
  const std::string how = argc > 7 ? argv[7] : "";
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "coverwindow: no X display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const bool alpha = kind != "ring";
  const xcb_visualid_t visual = alpha ? ArgbVisual(screen) : screen->root_visual;
  if (visual == XCB_NONE) {
    std::fprintf(stderr, "coverwindow: no visual with an alpha channel\n");
    return 1;
  }
  const std::uint8_t depth = alpha ? 32 : XCB_COPY_FROM_PARENT;
  const xcb_colormap_t colormap = xcb_generate_id(c);
  xcb_create_colormap(c, XCB_COLORMAP_ALLOC_NONE, colormap, screen->root, visual);

  // The window's own background shows where its middle is not covered by
  // the child that paints the middle.
  const std::uint32_t outside = kind == "hollow" ? kGreen : kind == "margin" ? 0 : kGreen;
  const std::uint32_t middle = kind == "hollow" ? 0 : kGreen;
  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t values[] = {outside, 0, how == "unmanaged" ? 1u : 0u, colormap};
  xcb_create_window(c, depth, window, screen->root, static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                    static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                    XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
  const xcb_window_t inside = xcb_generate_id(c);
  const std::uint32_t insideValues[] = {middle, 0, colormap};
  xcb_create_window(c, depth, inside, window, static_cast<std::int16_t>(side), static_cast<std::int16_t>(side),
                    static_cast<std::uint16_t>(width - 2 * side), static_cast<std::uint16_t>(height - 2 * side), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, visual, XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_COLORMAP,
                    insideValues);
  xcb_map_window(c, inside);

  const xcb_rectangle_t middleRect = {static_cast<std::int16_t>(side), static_cast<std::int16_t>(side),
                                      static_cast<std::uint16_t>(width - 2 * side),
                                      static_cast<std::uint16_t>(height - 2 * side)};
  if (kind == "ring") SetShape(c, window, XCB_SHAPE_SK_BOUNDING, Frame(width, height, side));
  if (kind == "margin") {
    SetShape(c, window, XCB_SHAPE_SK_INPUT, {middleRect});
    const std::uint32_t extents[] = {static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side),
                                     static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                        extents);
  }
  if (kind == "hollow") SetShape(c, window, XCB_SHAPE_SK_INPUT, Frame(width, height, side));

  const std::string title = "cover window";
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                      static_cast<std::uint32_t>(title.size()), title.data());
  if (how == "above") {
    const xcb_atom_t above = Atom(c, "_NET_WM_STATE_ABOVE");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &above);
  }
  // Placed where asked, not where the window manager would put it, and
  // with no decorations of the manager's to cover what it leaves out.
  const std::uint32_t motifHints[] = {2, 0, 0, 0, 0};  // decorations: none
  const xcb_atom_t motif = Atom(c, "_MOTIF_WM_HINTS");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, 5, motifHints);
  std::uint32_t sizeHints[18] = {};
  sizeHints[0] = 1 | 4;  // user position, program position
  sizeHints[1] = static_cast<std::uint32_t>(left);
  sizeHints[2] = static_cast<std::uint32_t>(top);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32, 18,
                      sizeHints);
  xcb_map_window(c, window);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  std::printf("shown %u\n", window);
  std::fflush(stdout);
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) std::free(event);
  xcb_disconnect(c);
  return 0;
}
