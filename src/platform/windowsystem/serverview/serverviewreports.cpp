// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

#include <algorithm>

namespace windowstack {

// Takes in one report.
QRegion ServerView::Apply(const xcb_generic_event_t& report) {
  const std::uint8_t type = report.response_type & 0x7F;
  if (shapeEvent_ && type == shapeEvent_ + XCB_SHAPE_NOTIFY)
    return ShapeChanged(reinterpret_cast<const xcb_shape_notify_event_t&>(report), report.full_sequence);
  switch (type) {
    case XCB_CREATE_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(report);
      if (e.parent != root_ || ServersOwn(e.window)) return {};
      Remove(e.window);
      TopLevel& window = stack_.emplace_back(e.window);
      window.look.rect = Outer(e.x, e.y, e.width, e.height, e.border_width);
      window.look.border = e.border_width;
      return {};
    }
    case XCB_PROPERTY_NOTIFY:
      PropertyChanged(reinterpret_cast<const xcb_property_notify_event_t&>(report), report.full_sequence);
      return {};
    default:
      break;
  }
  // The rest are structure reports: of a child of the root, or of the
  // program's window in a frame, which tells of itself.
  const xcb_window_t about = reinterpret_cast<const xcb_configure_notify_event_t&>(report).event;
  if (about != root_) return ContentChanged(type, report);
  switch (type) {
    case XCB_DESTROY_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(report);
      std::erase_if(topLevelOf_, [&e](const auto& entry) { return entry.second == e.window; });
      return Remove(e.window);
    }
    case XCB_MAP_NOTIFY: {
      const auto at = Find(reinterpret_cast<const xcb_map_notify_event_t&>(report).window);
      if (at == stack_.end() || at->mapped) return {};
      at->mapped = true;
      // Asked about at the end of the batch of reports: a frame a window
      // manager filled is looked into as it is mapped.
      mapped_.push_back(at->id);
      return Covers(*at);
    }
    case XCB_UNMAP_NOTIFY: {
      const auto at = Find(reinterpret_cast<const xcb_unmap_notify_event_t&>(report).window);
      if (at == stack_.end()) return {};
      const QRegion was = Covers(*at);
      at->mapped = false;
      return was;
    }
    case XCB_CONFIGURE_NOTIFY:
      return Restacked(reinterpret_cast<const xcb_configure_notify_event_t&>(report), report.full_sequence);
    case XCB_GRAVITY_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_gravity_notify_event_t&>(report);
      const auto at = Find(e.window);
      if (at == stack_.end()) return {};
      const QRegion was = Covers(*at);
      at->look.rect.moveTo(e.x, e.y);
      return was + Covers(*at);
    }
    case XCB_CIRCULATE_NOTIFY: {
      const auto& e = reinterpret_cast<const xcb_circulate_notify_event_t&>(report);
      const auto at = Find(e.window);
      if (at == stack_.end()) return {};
      const TopLevel window = *at;
      stack_.erase(at);
      stack_.insert(e.place == XCB_PLACE_ON_TOP ? stack_.end() : stack_.begin(), window);
      return Covers(window);
    }
    case XCB_REPARENT_NOTIFY: {
      // A window taken into a frame, or given back.
      const auto& e = reinterpret_cast<const xcb_reparent_notify_event_t&>(report);
      topLevelOf_.erase(e.window);
      std::erase_if(topLevelOf_, [&e](const auto& entry) { return entry.second == e.window; });
      if (e.parent == root_) return GivenBack(e.window, e.x, e.y);
      QRegion changed = Remove(e.window);
      if (const auto frame = Find(e.parent); frame != stack_.end()) changed += LookAgain(*frame);
      return changed;
    }
    default:
      return {};
  }
}

// Moved, resized or restacked; `sequence`: the report's number.
QRegion ServerView::Restacked(const xcb_configure_notify_event_t& e, std::uint32_t sequence) {
  const auto at = Find(e.window);
  if (at == stack_.end()) return {};
  TopLevel window = *at;
  const QRegion was = Covers(window);
  const QSize size = window.look.rect.size();
  window.look.rect = Outer(e.x, e.y, e.width, e.height, e.border_width);
  window.look.border = e.border_width;
  // Shapes are told no change when the window changes size.
  if (size != window.look.rect.size() && shapeEvent_) {
    if (window.look.bounding) AskAfter(window.id, window.id, Asked::Bounding, sequence);
    if (window.content == window.id && window.look.alpha) AskAfter(window.id, window.id, Asked::Input, sequence);
  }
  stack_.erase(at);
  const auto below = Find(e.above_sibling);
  stack_.insert(below == stack_.end() ? stack_.begin() : below + 1, window);
  return was + Covers(window);
}

// Given back to the root, as a window manager does with every window it
// stops managing: the report holds its place but not its size, which is
// asked with what it is. It comes on top of the stack, mapped or not.
QRegion ServerView::GivenBack(xcb_window_t window, int x, int y) {
  const QRegion was = Remove(window);
  TopLevel& back = stack_.emplace_back(window);
  back.look.rect = QRect(x, y, 0, 0);
  Ask(window, window, Asked::Geometry);
  Ask(window, window, Asked::Kind);
  return was;
}

QRegion ServerView::ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence) {
  if (e.shape_kind == XCB_SHAPE_SK_BOUNDING) {
    const auto at = Find(e.affected_window);
    if (at == stack_.end()) return {};
    if (e.shaped) {
      AskAfter(at->id, at->id, Asked::Bounding, sequence);
      return {};
    }
    if (!at->look.bounding) return {};
    at->look.bounding.reset();
    return Covers(*at);
  }
  if (e.shape_kind == XCB_SHAPE_SK_INPUT)
    if (const TopLevel* top = TopOfContent(e.affected_window); top && top->look.alpha)
      AskAfter(top->id, e.affected_window, Asked::Input, sequence);
  return {};
}

// The shadow or the frame's decorations named anew.
void ServerView::PropertyChanged(const xcb_property_notify_event_t& e, std::uint32_t sequence) {
  const TopLevel* top = TopOfContent(e.window);
  if (!top) return;
  if (e.atom == shadow_ && top->look.alpha)
    AskAfter(top->id, e.window, Asked::Shadow, sequence);
  else if (e.atom == frameExtents_ && top->content != top->id)
    AskAfter(top->id, e.window, Asked::FrameExtents, sequence);
}

// A report of the program's window in a frame, of itself.
QRegion ServerView::ContentChanged(std::uint8_t type, const xcb_generic_event_t& report) {
  const xcb_window_t window = reinterpret_cast<const xcb_configure_notify_event_t&>(report).window;
  const auto top = contentOf_.find(window);
  if (top == contentOf_.end()) return {};
  const auto at = Find(top->second);
  if (type == XCB_CONFIGURE_NOTIFY) {
    if (at == stack_.end()) return {};
    // A window manager tells of every move of its frame this way too.
    AskAfter(at->id, window, Asked::ContentSize, report.full_sequence);
    AskAfter(at->id, window, Asked::ContentPlace, report.full_sequence);
    if (shapeEvent_ && at->look.alpha) AskAfter(at->id, window, Asked::Input, report.full_sequence);
    return {};
  }
  if (type != XCB_DESTROY_NOTIFY && type != XCB_REPARENT_NOTIFY) return {};
  // Out of its frame, perhaps into another one.
  contentOf_.erase(top);
  topLevelOf_.erase(window);
  if (at == stack_.end() || at->content != window) return {};
  return LookAgain(*at);
}

// What a frame holds has changed: the program's window in it is looked for
// anew, at once while the frame shows, else once it is mapped. Until it is
// found the frame is taken whole.
QRegion ServerView::LookAgain(TopLevel& frame) {
  const QRegion was = Covers(frame);
  if (frame.content != XCB_NONE && frame.content != frame.id) contentOf_.erase(frame.content);
  frame.content = XCB_NONE;
  frame.look.content.reset();
  if (frame.mapped && frame.learned) Search(frame, frame.id, 0);
  return was + Covers(frame);
}

ServerView::TopLevel* ServerView::TopOfContent(xcb_window_t window) {
  const auto known = contentOf_.find(window);
  const auto at = Find(known != contentOf_.end() ? known->second : window);
  return at != stack_.end() && at->content == window ? &*at : nullptr;
}

}  // namespace windowstack

#endif
