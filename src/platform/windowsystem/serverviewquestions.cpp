// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview.h"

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
std::optional<QRegion> Shape(void* reply, QSize size, int border) {
  QRegion shape = RegionOf(*static_cast<const xcb_shape_get_rectangles_reply_t*>(reply));
  const QPoint corner(-border, -border);
  if (shape == QRegion(QRect(corner, size + 2 * QSize(border, border))) ||
      shape == QRegion(QRect(corner, size + QSize(border, border))))
    return std::nullopt;
  return shape;
}

// The windows that a top-level window holds that a window manager may have
// put the program's window in are searched this deep for it.
constexpr int kFrameDepth = 4;

}  // namespace

ServerView::Question ServerView::Ask(xcb_window_t window) {
  return {window, xcb_get_window_attributes(c_, window), xcb_get_geometry(c_, window)};
}

// None when the window is gone meanwhile.
std::optional<ServerView::TopLevel> ServerView::Answer(const Question& question) {
  Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, question.attributes, nullptr));
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, question.geometry, nullptr));
  if (!a || !g) return std::nullopt;
  TopLevel window(question.window);
  window.look.rect = Outer(g->x, g->y, g->width, g->height, g->border_width);
  window.look.border = g->border_width;
  window.mapped = a->map_state != XCB_MAP_STATE_UNMAPPED;
  TakeKind(window, *a);
  return window;
}

void ServerView::TakeKind(TopLevel& window, const xcb_get_window_attributes_reply_t& attributes) {
  window.drawn = attributes._class != XCB_WINDOW_CLASS_INPUT_ONLY;
  const auto depth = depthOf_.find(attributes.visual);
  window.look.alpha = window.drawn && depth != depthOf_.end() && depth->second == 32;
  window.kindKnown = true;
}

void ServerView::Ask(xcb_window_t top, xcb_window_t window, Asked what) {
  unsigned sequence = 0;
  switch (what) {
    case Asked::Kind: sequence = xcb_get_window_attributes(c_, window).sequence; break;
    case Asked::Bounding: sequence = xcb_shape_get_rectangles(c_, window, XCB_SHAPE_SK_BOUNDING).sequence; break;
    case Asked::Input: sequence = xcb_shape_get_rectangles(c_, window, XCB_SHAPE_SK_INPUT).sequence; break;
    case Asked::Shadow:
      sequence = xcb_get_property(c_, 0, window, shadow_, XCB_ATOM_CARDINAL, 0, 4).sequence;
      break;
    case Asked::ContentSize: sequence = xcb_get_geometry(c_, window).sequence; break;
    case Asked::ContentPlace: sequence = xcb_translate_coordinates(c_, window, top, 0, 0).sequence; break;
  }
  pending_.push_back({top, window, what, sequence});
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

// A top-level window mapped for the first time: what it is and its
// shape are asked, and it is to tell of changes to its shape. Until the
// answers come it hides its whole rectangle. A window that is never
// mapped, or gone before the reports of its mapping are read, is never
// asked about: a storm of short-lived windows costs no questions.
void ServerView::Learn(TopLevel& window) {
  if (window.learned) return;
  window.learned = true;
  // The program's own windows are never another program's.
  if (Ours(window.id)) return;
  if (shapeEvent_) {
    xcb_shape_select_input(c_, window.id, 1);
    Ask(window.id, window.id, Asked::Bounding);
  }
  if (!window.kindKnown)
    Ask(window.id, window.id, Asked::Kind);
  else if (window.look.alpha)
    FindContent(window);
}

void ServerView::LearnMapped() {
  for (xcb_window_t id : mapped_)
    if (const auto at = Find(id); at != stack_.end() && at->mapped) Learn(*at);
  mapped_.clear();
}

// A window with an alpha channel shows through where the program's
// window in it takes no clicks. That window is the one a window manager
// marks with WM_STATE, deep in its frame, or the top-level itself. Looked
// for once it is mapped: a window manager frames a window before it maps
// the frame. A search of a few round trips, for the few windows with an
// alpha channel.
void ServerView::FindContent(TopLevel& window) {
  if (window.content != XCB_NONE || Ours(window.id)) return;
  const xcb_window_t content = ProgramWindowIn(window.id).value_or(window.id);
  window.content = content;
  window.look.content = Content{};
  const std::uint32_t events = content == window.id
                                   ? XCB_EVENT_MASK_PROPERTY_CHANGE
                                   : XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, content, XCB_CW_EVENT_MASK, &events);
  if (shapeEvent_) {
    if (content != window.id) xcb_shape_select_input(c_, content, 1);
    Ask(window.id, content, Asked::Input);
  }
  Ask(window.id, content, Asked::Shadow);
  if (content != window.id) {
    contentOf_[content] = window.id;
    window.look.content->place = QRect();
    Ask(window.id, content, Asked::ContentSize);
    Ask(window.id, content, Asked::ContentPlace);
  }
}

std::optional<xcb_window_t> ServerView::ProgramWindowIn(xcb_window_t top) {
  std::vector<xcb_window_t> level{top};
  for (int depth = 0; depth < kFrameDepth && !level.empty(); ++depth) {
    std::vector<xcb_get_property_cookie_t> states;
    std::vector<xcb_query_tree_cookie_t> trees;
    for (xcb_window_t w : level) {
      states.push_back(xcb_get_property(c_, 0, w, wmState_, XCB_ATOM_ANY, 0, 0));
      trees.push_back(xcb_query_tree(c_, w));
    }
    std::optional<xcb_window_t> found;
    std::vector<xcb_window_t> next;
    for (std::size_t i = 0; i < level.size(); ++i) {
      Reply<xcb_get_property_reply_t> state(xcb_get_property_reply(c_, states[i], nullptr));
      Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, trees[i], nullptr));
      if (state && state->type != XCB_NONE && !found) found = level[i];
      if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        next.insert(next.end(), children, children + xcb_query_tree_children_length(tree.get()));
      }
    }
    if (found) return found;
    level = std::move(next);
  }
  return std::nullopt;
}

// The answers come in the order asked: taken up to the first not here yet.
bool ServerView::TakeAnswers(std::optional<std::uint32_t> upTo) {
  bool changed = false;
  std::size_t taken = 0;
  for (; taken < pending_.size(); ++taken) {
    // A copy: an answer may ask more, and pending_ grow.
    const Pending asked = pending_[taken];
    if (upTo && Before(*upTo, asked.sequence)) break;
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (!xcb_poll_for_reply(c_, asked.sequence, &reply, &error)) break;
    if (reply) changed |= TakeAnswer(asked, reply);
    std::free(reply);
    std::free(error);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
  return changed;
}

// Whether the answer changed what a mapped window hides.
bool ServerView::TakeAnswer(const Pending& asked, void* reply) {
  const auto at = Find(asked.top);
  if (at == stack_.end()) return false;
  TopLevel& window = *at;
  const bool drawn = window.drawn;
  const WindowLook was = window.look;
  switch (asked.what) {
    case Asked::Kind:
      TakeKind(window, *static_cast<const xcb_get_window_attributes_reply_t*>(reply));
      if (window.look.alpha && window.mapped) FindContent(window);
      break;
    case Asked::Bounding:
      window.look.bounding = Shape(reply, Inner(window.look), window.look.border);
      break;
    case Asked::Input:
      if (window.look.content && asked.window == window.content) {
        const std::optional<QRect>& place = window.look.content->place;
        window.look.content->input =
            place ? Shape(reply, place->size(), 0) : Shape(reply, Inner(window.look), window.look.border);
      }
      break;
    case Asked::Shadow:
      if (window.look.content && asked.window == window.content) {
        const auto* p = static_cast<const xcb_get_property_reply_t*>(reply);
        QMargins shadow;
        if (p->format == 32 && xcb_get_property_value_length(p) == 16) {
          const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(p));
          shadow = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                            static_cast<int>(v[3]));
        }
        window.look.content->shadow = shadow;
      }
      break;
    case Asked::ContentSize:
      if (window.look.content && window.look.content->place && asked.window == window.content) {
        const auto* g = static_cast<const xcb_get_geometry_reply_t*>(reply);
        window.look.content->place->setSize(QSize(g->width, g->height));
      }
      break;
    case Asked::ContentPlace:
      if (window.look.content && window.look.content->place && asked.window == window.content) {
        const auto* t = static_cast<const xcb_translate_coordinates_reply_t*>(reply);
        window.look.content->place->moveTo(t->dst_x, t->dst_y);
      }
      break;
  }
  if (!window.mapped) return false;
  if (window.drawn != drawn) return true;
  return window.drawn && Hides(window.look, Blended()) != Hides(was, Blended());
}

}  // namespace windowstack

#endif
