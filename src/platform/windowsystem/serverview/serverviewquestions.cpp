// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

#include <xcb/xcbext.h>

#include <algorithm>

namespace windowstack {

namespace {

// The server gives a shape in bands, as QRegion keeps it: taken whole, a
// shape of tens of thousands of rectangles (another overlay's) costs no
// more than reading it.
QRegion RegionOf(const xcb_shape_get_rectangles_reply_t& reply) {
  const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(&reply);
  const int count = xcb_shape_get_rectangles_rectangles_length(&reply);
  std::vector<QRect> rects;
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rects.emplace_back(r[i].x, r[i].y, r[i].width, r[i].height);
  QRegion region;
  if (reply.ordering == XCB_CLIP_ORDERING_YX_BANDED) {
    region.setRects(rects.data(), count);
  } else {
    for (const QRect& rect : rects) region += rect;
  }
  return region;
}

// A window's shape as the server answers it, in its own pixels; none when
// it is the window's whole rectangle, as it is while the window is not
// shaped, so that it follows the window's size. For an unshaped window
// with a border the X server answers its rectangle and one border width
// only, not two.
std::optional<QRegion> Shape(const void* reply, QSize size, int border) {
  QRegion shape = RegionOf(*static_cast<const xcb_shape_get_rectangles_reply_t*>(reply));
  const QPoint corner(-border, -border);
  if (shape == QRegion(QRect(corner, size + 2 * QSize(border, border))) ||
      shape == QRegion(QRect(corner, size + QSize(border, border))))
    return std::nullopt;
  return shape;
}

// Four whole numbers a window names as left, right, top and bottom (the
// order of _NET_FRAME_EXTENTS and _GTK_FRAME_EXTENTS); none when it names
// no such thing.
std::optional<QMargins> Margins(const void* reply) {
  const auto* p = static_cast<const xcb_get_property_reply_t*>(reply);
  if (p->format != 32 || xcb_get_property_value_length(p) != 16) return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(p));
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// The windows that a top-level window holds, in which a window manager may
// have put the program's window, are searched this deep for it.
constexpr int kFrameDepth = 4;

}  // namespace

ServerView::Description ServerView::Describe(xcb_window_t window) {
  return {window, xcb_get_window_attributes(c_, window), xcb_get_geometry(c_, window)};
}

// None when the window is gone meanwhile.
std::optional<ServerView::TopLevel> ServerView::TopLevelFrom(const Description& description) {
  Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, description.attributes, nullptr));
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, description.geometry, nullptr));
  if (!a || !g) return std::nullopt;
  TopLevel window(description.window);
  window.look.rect = Outer(g->x, g->y, g->width, g->height, g->border_width);
  window.look.border = g->border_width;
  TakeKind(window, *a);
  return window;
}

void ServerView::TakeKind(TopLevel& window, const xcb_get_window_attributes_reply_t& attributes) {
  window.drawn = attributes._class != XCB_WINDOW_CLASS_INPUT_ONLY;
  const auto depth = depthOf_.find(attributes.visual);
  window.look.alpha = window.drawn && depth != depthOf_.end() && depth->second == 32;
  window.mapped = attributes.map_state != XCB_MAP_STATE_UNMAPPED;
  window.kindKnown = true;
}

void ServerView::Ask(xcb_window_t top, xcb_window_t window, Asked what, int depth) {
  std::uint32_t sequence = 0;
  switch (what) {
    case Asked::Kind: sequence = xcb_get_window_attributes(c_, window).sequence; break;
    case Asked::Geometry:
    case Asked::ContentSize: sequence = xcb_get_geometry(c_, window).sequence; break;
    case Asked::Bounding: sequence = xcb_shape_get_rectangles(c_, window, XCB_SHAPE_SK_BOUNDING).sequence; break;
    case Asked::Input: sequence = xcb_shape_get_rectangles(c_, window, XCB_SHAPE_SK_INPUT).sequence; break;
    case Asked::Shadow: sequence = xcb_get_property(c_, 0, window, shadow_, XCB_ATOM_CARDINAL, 0, 4).sequence; break;
    case Asked::FrameExtents:
      sequence = xcb_get_property(c_, 0, window, frameExtents_, XCB_ATOM_CARDINAL, 0, 4).sequence;
      break;
    case Asked::ContentPlace: sequence = xcb_translate_coordinates(c_, window, top, 0, 0).sequence; break;
    case Asked::Managed: sequence = xcb_get_property(c_, 0, window, wmState_, XCB_ATOM_ANY, 0, 0).sequence; break;
    case Asked::Children: sequence = xcb_query_tree(c_, window).sequence; break;
  }
  pending_.push_back({top, window, what, sequence, depth, false, nullptr});
}

// The same, unless a question of the same asked after the server did what
// a report (numbered `after`) tells is still to be answered: a window
// reshaped at every step of a drag is asked once a batch of reports.
void ServerView::AskAfter(xcb_window_t top, xcb_window_t window, Asked what, std::uint32_t after) {
  const bool pending = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.window == window && p.what == what && Before(after, p.sequence);
  });
  if (!pending) Ask(top, window, what);
}

// A top-level window mapped: its shape, what it is and the program's
// window in it are asked, and it is to tell of changes to its shape. Until
// the answers come it hides its whole rectangle. A window that is never
// mapped, or gone before the reports of its mapping are read, is never
// asked about: a storm of short-lived windows costs no questions. The
// program's own windows are never another program's, nor framed.
void ServerView::Learn(TopLevel& window) {
  if (Ours(window.id)) return;
  if (!window.learned) {
    window.learned = true;
    if (shapeEvent_) {
      xcb_shape_select_input(c_, window.id, 1);
      Ask(window.id, window.id, Asked::Bounding);
    }
    if (!window.kindKnown) Ask(window.id, window.id, Asked::Kind);
  }
  if (window.content == XCB_NONE && window.searching == 0) Search(window, window.id, 0);
}

void ServerView::LearnMapped() {
  for (xcb_window_t id : mapped_)
    if (const auto at = Find(id); at != stack_.end() && at->mapped) Learn(*at);
  mapped_.clear();
}

// The program's window in a top-level window is the one a window manager
// marks with WM_STATE, deep in its frame, or the top-level itself: looked
// for a level at a time, without waiting.
void ServerView::Search(TopLevel& top, xcb_window_t window, int depth) {
  Ask(top.id, window, Asked::Managed, depth);
  Ask(top.id, window, Asked::Children, depth);
  top.searching += 2;
}

void ServerView::TakeSearchAnswer(TopLevel& top, const Pending& asked, void* reply) {
  --top.searching;
  if (top.content == XCB_NONE && reply) {
    if (asked.what == Asked::Managed) {
      if (static_cast<const xcb_get_property_reply_t*>(reply)->type != XCB_NONE) Found(top, asked.window);
    } else if (asked.depth + 1 < kFrameDepth) {
      auto* tree = static_cast<xcb_query_tree_reply_t*>(reply);
      const xcb_window_t* children = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) Search(top, children[i], asked.depth + 1);
    }
  }
  if (top.content == XCB_NONE && top.searching == 0) Found(top, top.id);
}

// What shows of the window found is asked, and it is to tell of changes:
// in a frame its place and the decorations the frame shows around it; with
// an alpha channel where it takes clicks and its shadow.
void ServerView::Found(TopLevel& top, xcb_window_t content) {
  top.content = content;
  top.look.content = Content{};
  const bool framed = content != top.id;
  if (!framed && !top.look.alpha) return;
  std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  if (framed) {
    contentOf_[content] = top.id;
    top.look.content->place = QRect();
    events |= XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    Ask(top.id, content, Asked::ContentSize);
    Ask(top.id, content, Asked::ContentPlace);
    Ask(top.id, content, Asked::FrameExtents);
  }
  xcb_change_window_attributes(c_, content, XCB_CW_EVENT_MASK, &events);
  if (!top.look.alpha) return;
  if (shapeEvent_) {
    if (framed) xcb_shape_select_input(c_, content, 1);
    Ask(top.id, content, Asked::Input);
  }
  Ask(top.id, content, Asked::Shadow);
}

bool ServerView::Answered(Pending& asked) {
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  if (!xcb_poll_for_reply(c_, asked.sequence, &reply, &error)) return false;
  std::free(error);
  asked.answered = true;
  asked.reply.reset(reply);
  return true;
}

// The answers come in the order asked: those sent before the report
// numbered upTo are here.
QRegion ServerView::TakeAnswers(std::uint32_t upTo) {
  QRegion changed;
  while (!pending_.empty() && !Before(upTo, pending_.front().sequence)) {
    if (!pending_.front().answered && !Answered(pending_.front())) break;
    changed += TakeFirstAnswer();
  }
  return changed;
}

QRegion ServerView::TakeFirstAnswer() {
  // Off the list first: the answer may ask more.
  Pending asked = std::move(pending_.front());
  pending_.pop_front();
  const auto at = Find(asked.top);
  if (at == stack_.end()) return {};
  if (asked.what == Asked::Managed || asked.what == Asked::Children) {
    TakeSearchAnswer(*at, asked, asked.reply.get());
    return {};
  }
  if (!asked.reply) return {};
  const TopLevel before = *at;
  TakeAnswer(*at, asked, asked.reply.get());
  const TopLevel& after = *at;
  const bool blended = Blended();
  const bool same = before.mapped == after.mapped && before.drawn == after.drawn &&
                    before.look.rect == after.look.rect && Shows(before.look) == Shows(after.look) &&
                    Hides(before.look, blended) == Hides(after.look, blended);
  return same ? QRegion() : Covers(before) + Covers(after);
}

void ServerView::TakeAnswer(TopLevel& window, const Pending& asked, void* reply) {
  const bool ofContent = window.look.content && asked.window == window.content;
  Content* content = ofContent ? &*window.look.content : nullptr;
  switch (asked.what) {
    case Asked::Kind:
      TakeKind(window, *static_cast<const xcb_get_window_attributes_reply_t*>(reply));
      if (window.mapped) mapped_.push_back(window.id);
      break;
    case Asked::Geometry: {
      const auto* g = static_cast<const xcb_get_geometry_reply_t*>(reply);
      window.look.rect = Outer(g->x, g->y, g->width, g->height, g->border_width);
      window.look.border = g->border_width;
      break;
    }
    case Asked::Bounding:
      window.look.bounding = Shape(reply, Inner(window.look).size(), window.look.border);
      break;
    case Asked::Input:
      if (content)
        content->input = content->place ? Shape(reply, content->place->size(), 0)
                                        : Shape(reply, Inner(window.look).size(), window.look.border);
      break;
    case Asked::Shadow:
      if (content) content->shadow = Margins(reply).value_or(QMargins());
      break;
    case Asked::FrameExtents:
      if (content && content->place) content->frame = Margins(reply);
      break;
    case Asked::ContentSize:
      if (content && content->place) {
        const auto* g = static_cast<const xcb_get_geometry_reply_t*>(reply);
        content->place->setSize(QSize(g->width, g->height));
      }
      break;
    case Asked::ContentPlace:
      if (content && content->place) {
        const auto* t = static_cast<const xcb_translate_coordinates_reply_t*>(reply);
        content->place->moveTo(t->dst_x, t->dst_y);
      }
      break;
    case Asked::Managed:
    case Asked::Children:
      break;
  }
}

}  // namespace windowstack

#endif
