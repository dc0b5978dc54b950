// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

namespace windowstack {

namespace {

// The report as what its type says it is.
template <class Report>
const Report& As(const xcb_generic_event_t& report) {
  return reinterpret_cast<const Report&>(report);
}

}  // namespace

// Takes in one report of the server's own: of a child of the root, or of a
// window inside one the view looked into.
QRegion ServerView::Apply(const xcb_generic_event_t& report) {
  const std::uint32_t sequence = report.full_sequence;
  if (shapeEvent_ && report.response_type == shapeEvent_ + XCB_SHAPE_NOTIFY)
    return ShapeChanged(As<xcb_shape_notify_event_t>(report), sequence);
  switch (report.response_type) {
    case XCB_CREATE_NOTIFY: return Created(As<xcb_create_notify_event_t>(report));
    case XCB_DESTROY_NOTIFY: return Destroyed(As<xcb_destroy_notify_event_t>(report));
    case XCB_MAP_NOTIFY: {
      const auto& e = As<xcb_map_notify_event_t>(report);
      return MapChanged(e.event, e.window, true);
    }
    case XCB_UNMAP_NOTIFY: {
      const auto& e = As<xcb_unmap_notify_event_t>(report);
      return MapChanged(e.event, e.window, false);
    }
    case XCB_CONFIGURE_NOTIFY: return Configured(As<xcb_configure_notify_event_t>(report), sequence);
    case XCB_GRAVITY_NOTIFY: return Moved(As<xcb_gravity_notify_event_t>(report), sequence);
    case XCB_CIRCULATE_NOTIFY: return Circulated(As<xcb_circulate_notify_event_t>(report));
    case XCB_REPARENT_NOTIFY: return Reparented(As<xcb_reparent_notify_event_t>(report));
    case XCB_PROPERTY_NOTIFY: PropertyChanged(As<xcb_property_notify_event_t>(report), sequence); return {};
    default: return {};
  }
}

QRegion ServerView::Created(const xcb_create_notify_event_t& e) {
  if (ServersOwn(e.window)) return {};
  tree_.Created(e.parent, e.window);
  const QRegion changed = TakeChanges();
  if (TopLevel* top = e.parent == root_ ? Find(e.window) : nullptr)
    Place(top->look, e.x, e.y, e.width, e.height, e.border_width);
  return changed;
}

QRegion ServerView::Destroyed(const xcb_destroy_notify_event_t& e) {
  tree_.Destroyed(e.window);
  return TakeChanges();
}

QRegion ServerView::MapChanged(xcb_window_t parent, xcb_window_t window, bool mapped) {
  if (parent != root_) {
    tree_.Mapped(window, mapped);
    return TakeChanges();
  }
  TopLevel* top = Find(window);
  if (!top || top->mapped == mapped) return {};
  const QRegion was = Covers(*top);
  top->mapped = mapped;
  // Looked into at the end of the batch of reports: a window gone by then
  // costs no questions.
  if (mapped) mapped_.push_back(window);
  return was + Covers(*top);
}

// Moved, resized or restacked; `sequence`: the report's number.
QRegion ServerView::Configured(const xcb_configure_notify_event_t& e, std::uint32_t sequence) {
  tree_.Restacked(e.window, e.above_sibling);
  QRegion changed = TakeChanges();
  TopLevel* top = e.event == root_ ? Find(e.window) : nullptr;
  if (!top) {
    InnerMoved(e.window, sequence);
    return changed;
  }
  changed += Covers(*top);
  const QSize size = top->look.rect.size();
  Place(top->look, e.x, e.y, e.width, e.height, e.border_width);
  // Shapes are told no change when the window changes size.
  if (size != top->look.rect.size() && shapeEvent_) {
    if (top->look.bounding) AskBounding(*top, sequence);
    if (top->content == top->id && top->look.alpha) AskInput(*top, sequence);
  }
  return changed + Covers(*top);
}

// Moved as its parent changed size.
QRegion ServerView::Moved(const xcb_gravity_notify_event_t& e, std::uint32_t sequence) {
  TopLevel* top = e.event == root_ ? Find(e.window) : nullptr;
  if (!top) {
    InnerMoved(e.window, sequence);
    return {};
  }
  const QRegion was = Covers(*top);
  top->look.rect.moveTo(e.x, e.y);
  return was + Covers(*top);
}

QRegion ServerView::Circulated(const xcb_circulate_notify_event_t& e) {
  tree_.Circulated(e.window, e.place == XCB_PLACE_ON_TOP);
  const QRegion changed = TakeChanges();
  const TopLevel* top = e.event == root_ ? Find(e.window) : nullptr;
  return top ? changed + Covers(*top) : changed;
}

// A window taken into a frame, moved from one to another, or given back to
// the root, as a window manager does with every window it stops managing:
// the report holds its place but not its size, which is asked with what it
// is. It comes on top of the stack, mapped or not. The server tells of it
// both the old parent and the new one.
QRegion ServerView::Reparented(const xcb_reparent_notify_event_t& e) {
  const bool givenBack = e.parent == root_ && tree_.TopLevelOf(e.window) != e.window;
  tree_.Reparented(e.window, e.parent);
  const QRegion changed = TakeChanges();
  if (TopLevel* top = givenBack ? Find(e.window) : nullptr) {
    top->look.rect = QRect(e.x, e.y, 0, 0);
    AskGeometry(*top);
    AskKind(*top);
  }
  return changed;
}

QRegion ServerView::ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence) {
  if (e.shape_kind == XCB_SHAPE_SK_BOUNDING) {
    TopLevel* top = Find(e.affected_window);
    if (!top) return {};
    if (e.shaped) {
      AskBounding(*top, sequence);
      return {};
    }
    if (!top->look.bounding) return {};
    top->look.bounding.reset();
    return Covers(*top);
  }
  if (e.shape_kind == XCB_SHAPE_SK_INPUT)
    if (const TopLevel* top = TopOfContent(e.affected_window); top && top->look.alpha)
      AskInput(*top, sequence);
  return {};
}

// A window marked or unmarked by its window manager; the shadow or the
// frame's decorations named anew.
void ServerView::PropertyChanged(const xcb_property_notify_event_t& e, std::uint32_t sequence) {
  if (e.atom == wmState_) {
    if (const std::optional<WindowTree::Life> life = tree_.LifeOf(e.window)) AskMark(*life, sequence);
    return;
  }
  const TopLevel* top = TopOfContent(e.window);
  if (!top) return;
  if (e.atom == shadow_ && top->look.alpha)
    AskShadow(*top, sequence);
  else if (e.atom == frameExtents_ && top->content != top->id)
    AskFrameExtents(*top, sequence);
}

// A window inside a top-level one moved or changed size: where the client
// lies in its frame is asked again when it is the client or holds it. A
// window manager moves its frame without moving the client in it.
void ServerView::InnerMoved(xcb_window_t window, std::uint32_t sequence) {
  const TopLevel* top = Find(tree_.TopLevelOf(window));
  if (!top || top->content == top->id || top->content == XCB_NONE || !tree_.Within(top->content, window)) return;
  AskContentSize(*top, sequence);
  AskContentPlace(*top, sequence);
  if (shapeEvent_ && top->look.alpha) AskInput(*top, sequence);
}

ServerView::TopLevel* ServerView::TopOfContent(xcb_window_t window) {
  TopLevel* top = Find(tree_.TopLevelOf(window));
  return top && top->content == window ? top : nullptr;
}

}  // namespace windowstack

#endif
