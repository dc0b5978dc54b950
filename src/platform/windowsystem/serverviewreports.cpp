// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview.h"

#include <algorithm>

namespace windowstack {

// Takes in one report; whether it changed what shows.
bool ServerView::Apply(const xcb_generic_event_t& event) {
  const std::uint8_t type = event.response_type & 0x7F;
  if (shapeEvent_ && type == shapeEvent_ + XCB_SHAPE_NOTIFY)
    return ShapeChanged(reinterpret_cast<const xcb_shape_notify_event_t&>(event), event.full_sequence);
  switch (type) {
    case XCB_CREATE_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(event);
      if (e.parent != root_) return false;
      Remove(e.window);
      TopLevel& window = stack_.emplace_back(e.window);
      window.look.rect = Outer(e.x, e.y, e.width, e.height, e.border_width);
      window.look.border = e.border_width;
      return false;
    }
    case XCB_PROPERTY_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_property_notify_event_t&>(event);
      if (e.atom == shadow_)
        if (const xcb_window_t top = TopOfContent(e.window); top != XCB_NONE) Ask(top, e.window, Asked::Shadow);
      return false;
    }
    default:
      break;
  }
  // The rest are structure reports: of a child of the root, or of the
  // program's window in a frame, which tells of itself.
  const xcb_window_t about = reinterpret_cast<const xcb_configure_notify_event_t&>(event).event;
  if (about != root_) return ContentChanged(type, event);
  switch (type) {
    case XCB_DESTROY_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
      std::erase_if(topLevelOf_, [&e](const auto& entry) { return entry.second == e.window; });
      return Remove(e.window);
    }
    case XCB_MAP_NOTIFY: {
      const xcb_window_t id = reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
      const auto at = Find(id);
      if (at == stack_.end() || at->mapped) return false;
      at->mapped = true;
      // A frame a window manager filled is looked into as it is mapped.
      if (!at->learned)
        mapped_.push_back(id);
      else if (at->look.alpha)
        FindContent(*at);
      return true;
    }
    case XCB_UNMAP_NOTIFY:
      return SetMapped(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window, false);
    case XCB_CONFIGURE_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
      const auto at = Find(e.window);
      if (at == stack_.end()) return false;
      TopLevel window = *at;
      const QRect was = window.look.rect;
      window.look.rect = Outer(e.x, e.y, e.width, e.height, e.border_width);
      window.look.border = e.border_width;
      // Shapes are told no change when the window changes size.
      if (was.size() != window.look.rect.size() && shapeEvent_) {
        if (window.look.bounding) AskAfter(window.id, window.id, Asked::Bounding, event.full_sequence);
        if (window.content == window.id) AskAfter(window.id, window.id, Asked::Input, event.full_sequence);
      }
      stack_.erase(at);
      const auto below = Find(e.above_sibling);
      stack_.insert(below == stack_.end() ? stack_.begin() : below + 1, window);
      return window.mapped;
    }
    case XCB_GRAVITY_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_gravity_notify_event_t&>(event);
      const auto at = Find(e.window);
      if (at == stack_.end()) return false;
      at->look.rect.moveTo(e.x, e.y);
      return at->mapped;
    }
    case XCB_CIRCULATE_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_circulate_notify_event_t&>(event);
      const auto at = Find(e.window);
      if (at == stack_.end()) return false;
      const TopLevel window = *at;
      stack_.erase(at);
      stack_.insert(e.place == XCB_PLACE_ON_TOP ? stack_.end() : stack_.begin(), window);
      return window.mapped;
    }
    case XCB_REPARENT_NOTIFY: {
      // A window of the program taken into a frame, or given back.
      const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
      topLevelOf_.erase(e.window);
      std::erase_if(topLevelOf_, [&e](const auto& entry) { return entry.second == e.window; });
      if (e.parent != root_) return Remove(e.window);
      // Given back to the root, as a window manager does with every window
      // it stops managing: the report holds its place but not its size.
      // It comes on top of the stack, mapped again later if it was mapped.
      Remove(e.window);
      if (std::optional<TopLevel> window = Answer(Ask(e.window))) {
        TopLevel& back = stack_.emplace_back(*window);
        if (back.mapped) Learn(back);
      }
      return true;
    }
    default:
      return false;
  }
}

// `sequence`: the report's number.
bool ServerView::ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence) {
  const auto at = Find(e.affected_window);
  if (e.shape_kind == XCB_SHAPE_SK_BOUNDING && at != stack_.end()) {
    if (e.shaped) {
      AskAfter(at->id, at->id, Asked::Bounding, sequence);
      return false;
    }
    const bool was = at->look.bounding.has_value();
    at->look.bounding.reset();
    return was && at->mapped;
  }
  if (e.shape_kind == XCB_SHAPE_SK_INPUT)
    if (const xcb_window_t top = TopOfContent(e.affected_window); top != XCB_NONE)
      AskAfter(top, e.affected_window, Asked::Input, sequence);
  return false;
}

// A report of the program's window in a frame, of itself.
bool ServerView::ContentChanged(std::uint8_t type, const xcb_generic_event_t& event) {
  const xcb_window_t window = reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
  const auto top = contentOf_.find(window);
  if (top == contentOf_.end()) return false;
  if (type == XCB_CONFIGURE_NOTIFY) {
    // A window manager tells of every move of its frame this way too.
    AskAfter(top->second, window, Asked::ContentSize, event.full_sequence);
    AskAfter(top->second, window, Asked::ContentPlace, event.full_sequence);
    if (shapeEvent_) AskAfter(top->second, window, Asked::Input, event.full_sequence);
    return false;
  }
  if (type != XCB_DESTROY_NOTIFY && type != XCB_REPARENT_NOTIFY) return false;
  // Out of its frame: the frame is looked into again once it is mapped.
  const xcb_window_t frame = top->second;
  contentOf_.erase(top);
  const auto at = Find(frame);
  if (at == stack_.end() || at->content != window) return false;
  at->content = XCB_NONE;
  at->look.content.reset();
  return at->mapped && at->look.alpha;
}

xcb_window_t ServerView::TopOfContent(xcb_window_t window) {
  if (const auto known = contentOf_.find(window); known != contentOf_.end()) return known->second;
  const auto at = Find(window);
  return at != stack_.end() && at->content == window ? window : XCB_NONE;
}

}  // namespace windowstack

#endif
