/*
 * Drives a second X connection, apart from the program's, that makes, moves, stacks, shapes and
 * reparents windows and sets properties on them. Each request method ends in Done, a round trip
 * that returns only after the server has handled everything sent so far, so a test may check the
 * server's state right after any call. Windows are made on the root of the first screen in the
 * setup, and Children, Above and OnTop read its stacking back.
 */
#include "xserver/otherclient.h"

#include <xcb/composite.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

OtherClient::OtherClient()
    : c_(xcb_connect(nullptr, nullptr)), screen_(xcb_setup_roots_iterator(xcb_get_setup(c_)).data), root_(screen_->root) {}

OtherClient::~OtherClient() { xcb_disconnect(c_); }

xcb_window_t OtherClient::Window(QRect r, xcb_window_class_t kind, int border) {
  const xcb_window_t id = xcb_generate_id(c_);
  const std::uint32_t overrideRedirect = 1;
  // X places a window by the outer corner of its border, so the origin moves back by the border to
  // keep r as the inside: r at (150,120), 100x50, border 5 gives an outer box at (145,115) sized
  // 110x60.
  xcb_create_window(c_, XCB_COPY_FROM_PARENT, id, root_, static_cast<std::int16_t>(r.x() - border),
                    static_cast<std::int16_t>(r.y() - border), static_cast<std::uint16_t>(r.width()),
                    static_cast<std::uint16_t>(r.height()), static_cast<std::uint16_t>(border), kind,
                    XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
  xcb_map_window(c_, id);
  return Done(id);
}

xcb_window_t OtherClient::AlphaWindow(QRect r, xcb_window_t parent) {
  // A depth-32 window needs a visual and a colormap of that depth and a border pixel set, or the
  // server refuses it.
  const xcb_visualid_t visual = ArgbVisual();
  const xcb_colormap_t colormap = xcb_generate_id(c_);
  xcb_create_colormap(c_, XCB_COLORMAP_ALLOC_NONE, colormap, root_, visual);
  const xcb_window_t id = xcb_generate_id(c_);
  // Values follow the mask's bits from lowest: border pixel 0, override-redirect 1, then the
  // colormap.
  const std::uint32_t values[] = {0, 1, colormap};
  xcb_create_window(c_, 32, id, parent == XCB_NONE ? root_ : parent, static_cast<std::int16_t>(r.x()),
                    static_cast<std::int16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                    static_cast<std::uint16_t>(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, visual,
                    XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_COLORMAP, values);
  xcb_map_window(c_, id);
  return Done(id);
}

void OtherClient::Move(xcb_window_t id, int x, int y) {
  const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
  xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
  Done(id);
}

void OtherClient::Resize(xcb_window_t id, int width, int height) {
  const std::uint32_t size[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
  xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
  Done(id);
}

void OtherClient::Unmap(xcb_window_t id) { xcb_unmap_window(c_, id), Done(id); }
void OtherClient::Map(xcb_window_t id) { xcb_map_window(c_, id), Done(id); }
void OtherClient::Destroy(xcb_window_t id) { xcb_destroy_window(c_, id), Done(id); }

std::vector<xcb_window_t> OtherClient::Children() {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
  std::vector<xcb_window_t> stack;
  // A failed query leaves the list empty.
  if (tree) stack.assign(xcb_query_tree_children(tree), xcb_query_tree_children(tree) + xcb_query_tree_children_length(tree));
  std::free(tree);
  return stack;
}

bool OtherClient::Above(xcb_window_t upper, xcb_window_t lower) {
  const std::vector<xcb_window_t> stack = Children();
  const auto up = std::find(stack.begin(), stack.end(), upper);
  const auto low = std::find(stack.begin(), stack.end(), lower);
  // An iterator further along is higher in the stack; a window not among the root's children gives
  // false.
  return up != stack.end() && low != stack.end() && up > low;
}

bool OtherClient::OnTop(xcb_window_t id) {
  const std::vector<xcb_window_t> stack = Children();
  return !stack.empty() && stack.back() == id;
}

void OtherClient::Reparent(xcb_window_t id, xcb_window_t parent, int x, int y) {
  xcb_reparent_window(c_, id, parent, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  Done(id);
}

void OtherClient::SetShape(xcb_window_t id, xcb_shape_kind_t kind, const QRegion& shape) {
  std::vector<xcb_rectangle_t> rects;
  for (const QRect& r : shape)
    rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                     static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
  // Rectangles are in the window's own pixels (offset 0,0), and SO_SET replaces any earlier shape
  // of that kind.
  xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                       static_cast<std::uint32_t>(rects.size()), rects.data());
  Done(id);
}

void OtherClient::Unshape(xcb_window_t id, xcb_shape_kind_t kind) {
  // A mask of None puts that kind back to the window's default area, so a later resize is followed
  // again.
  xcb_shape_mask(c_, XCB_SHAPE_SO_SET, kind, id, 0, 0, XCB_NONE);
  Done(id);
}

xcb_window_t OtherClient::Composite() {
  // An off-screen input-only window owns the selection, which the server drops when that window is
  // destroyed.
  const xcb_window_t owner = Window({-10, -10, 1, 1}, XCB_WINDOW_CLASS_INPUT_ONLY);
  xcb_set_selection_owner(c_, owner, Atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
  return Done(owner);
}

void OtherClient::Grab() { xcb_grab_server(c_), Done(root_); }
void OtherClient::Ungrab() { xcb_ungrab_server(c_), Done(root_); }

xcb_window_t OtherClient::CompositeOverlay() {
  auto* reply = xcb_composite_get_overlay_window_reply(c_, xcb_composite_get_overlay_window(c_, root_), nullptr);
  const xcb_window_t id = reply ? reply->overlay_win : XCB_NONE;
  std::free(reply);
  return Done(id);
}

void OtherClient::ReleaseCompositeOverlay() { xcb_composite_release_overlay_window(c_, root_), Done(root_); }

template <typename Report>
void OtherClient::MakeUp(std::uint8_t type, xcb_window_t id) {
  // Zeroed first, so every field not set below goes out as zero.
  Report report{};
  report.response_type = type;
  report.event = root_;
  report.window = id;
  // Reports go on the wire as 32 bytes whatever their type's size.
  char bytes[32] = {};
  std::memcpy(bytes, &report, std::min(sizeof report, sizeof bytes));
  // Not propagated, and sent to the root for SubstructureNotify, so it reaches clients watching
  // the root's children.
  xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, bytes);
  Done(root_);
}

void OtherClient::MakeUpDestroyed(xcb_window_t id) { MakeUp<xcb_destroy_notify_event_t>(XCB_DESTROY_NOTIFY, id); }
void OtherClient::MakeUpUnmapped(xcb_window_t id) { MakeUp<xcb_unmap_notify_event_t>(XCB_UNMAP_NOTIFY, id); }

void OtherClient::SetMargins(xcb_window_t id, const char* property, std::initializer_list<std::uint32_t> margins) {
  SetCardinals(id, Atom(property), XCB_ATOM_CARDINAL, margins);
}

void OtherClient::SetCardinals(xcb_window_t id, xcb_atom_t property, xcb_atom_t type,
                               std::initializer_list<std::uint32_t> values) {
  const std::vector<std::uint32_t> data(values);
  // Format 32, one item per value, replacing the old value; an empty list leaves a zero-length
  // property.
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, id, property, type, 32, static_cast<std::uint32_t>(data.size()),
                      data.data());
  Done(id);
}

void OtherClient::Stack(xcb_window_t id, std::uint32_t mode) {
  // With no sibling given, the mode applies against all siblings: above means on top, below at the
  // bottom.
  xcb_configure_window(c_, id, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
  Done(id);
}

xcb_window_t OtherClient::Done(xcb_window_t id) {
  // GetInputFocus is only a round trip: its reply comes after every earlier request on this
  // connection is handled.
  std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
  return id;
}

xcb_atom_t OtherClient::Atom(const char* name) {
  // only_if_exists is 0, so an unknown name is interned anew; a failed reply gives XCB_NONE.
  auto* reply =
      xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
  std::free(reply);
  return atom;
}

xcb_visualid_t OtherClient::ArgbVisual() const {
  // Gives the first TrueColor visual of depth 32, or XCB_NONE when the screen has none.
  for (auto d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d))
    if (d.data->depth == 32)
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
        if (v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR) return v.data->visual_id;
  return XCB_NONE;
}
