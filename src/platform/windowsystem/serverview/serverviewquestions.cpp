// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

#include <xcb/xcbext.h>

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
std::optional<QRegion> Shape(const xcb_shape_get_rectangles_reply_t& reply, QSize size, int border) {
  QRegion shape = RegionOf(reply);
  const QPoint corner(-border, -border);
  if (shape == QRegion(QRect(corner, size + 2 * QSize(border, border))) ||
      shape == QRegion(QRect(corner, size + QSize(border, border))))
    return std::nullopt;
  return shape;
}

// Four whole numbers a window names as left, right, top and bottom (the
// order of _NET_FRAME_EXTENTS and _GTK_FRAME_EXTENTS); none when it names
// no such thing.
std::optional<QMargins> Margins(const xcb_get_property_reply_t& p) {
  if (p.format != 32 || xcb_get_property_value_length(&p) != 16) return std::nullopt;
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(&p));
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// How WM_STATE marks a window, as the server answers it (none when the
// window is gone): its first number is the state, Withdrawn (0) for a
// window the manager no longer handles.
Mark MarkOf(const xcb_get_property_reply_t* p) {
  constexpr std::uint32_t kWithdrawn = 0;
  constexpr std::uint32_t kIconic = 3;
  if (!p || p->type == XCB_NONE) return Mark::None;
  if (p->format != 32 || xcb_get_property_value_length(p) < 4) return Mark::Normal;
  const std::uint32_t state = *static_cast<const std::uint32_t*>(xcb_get_property_value(p));
  if (state == kWithdrawn) return Mark::None;
  return state == kIconic ? Mark::Iconic : Mark::Normal;
}

}  // namespace

void ServerView::TakeKind(TopLevel& top, const xcb_get_window_attributes_reply_t& attributes) {
  top.drawn = attributes._class != XCB_WINDOW_CLASS_INPUT_ONLY;
  const auto depth = depthOf_.find(attributes.visual);
  top.look.alpha = top.drawn && depth != depthOf_.end() && depth->second == 32;
  top.mapped = attributes.map_state != XCB_MAP_STATE_UNMAPPED;
  top.kindKnown = true;
  if (top.mapped) mapped_.push_back(top.id);
}

// A top-level window mapped, or holding a window of the program: its shape
// and what it is are asked, it is to tell of changes to its shape, and the
// tree looks into it. Until the answers come it hides its whole rectangle.
// A window that is never mapped, or gone before the reports of its mapping
// are read, is never asked about: a storm of short-lived windows costs no
// questions. The program's own windows are never another program's, nor
// framed.
void ServerView::Learn(TopLevel& top) {
  if (Ours(top.id) || !tree_.Open(top.id)) return;
  if (shapeEvent_) {
    xcb_shape_select_input(c_, top.id, 1);
    AskBounding(top);
  }
  if (!top.kindKnown) AskKind(top);
}

// Each window the tree names is to tell of what it holds (not too deep) and
// of its properties, then asked how it is marked, and what it holds, and,
// inside a top-level window, whether it is mapped: reports of changes the
// answers already hold change nothing.
void ServerView::SendQuestions() {
  for (const xcb_window_t id : std::exchange(mapped_, {}))
    if (TopLevel* top = Find(id); top && top->mapped) Learn(*top);
  tree_.TakeLookIntos([this](const WindowTree::LookInto& into) {
    const std::uint32_t events =
        XCB_EVENT_MASK_PROPERTY_CHANGE | (into.children ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : 0);
    xcb_change_window_attributes(c_, into.life.window, XCB_CW_EVENT_MASK, &events);
    if (into.inner) AskMapped(into.life);
    AskMark(into.life);
    if (into.children) AskChildren(into.life);
  });
  xcb_flush(c_);
}

// What the tree knows of the top-level window's client is known or has
// changed: it shows nothing while its client is marked Iconic, and what
// shows of it is asked of its client anew when that is another window.
// What shows changes at once only where it is hidden or shown, or what
// was known of it is let go; the rest as the answers come.
QRegion ServerView::LookAtContent(TopLevel& top) {
  const xcb_window_t client = tree_.ClientOf(top.id);
  const xcb_window_t content = client != XCB_NONE ? client : top.id;
  const bool hidden = tree_.ClientIconic(top.id);
  const bool changes = hidden != top.look.hidden || (top.content != XCB_NONE && content != top.content);
  const QRegion was = changes ? Covers(top) : QRegion();
  top.look.hidden = hidden;
  if (content != top.content) LookAt(top, content);
  return changes ? was + Covers(top) : QRegion();
}

// What shows of the window it holds is asked: in a frame its place and the
// decorations the frame shows around it; with an alpha channel where it
// takes clicks and its shadow. The tree has it tell of changes to its
// properties, and of its moves to its parent.
void ServerView::LookAt(TopLevel& top, xcb_window_t content) {
  top.content = content;
  top.look.content = Content{};
  const bool framed = content != top.id;
  if (framed) {
    top.look.content->place = QRect();
    AskContentSize(top);
    AskContentPlace(top);
    AskFrameExtents(top);
  }
  if (!top.look.alpha) return;
  if (shapeEvent_) {
    if (framed) xcb_shape_select_input(c_, content, 1);
    AskInput(top);
  }
  AskShadow(top);
}

// Where a change of the window changed what shows.
template <class Change>
QRegion ServerView::ChangeLook(TopLevel& top, Change&& change) {
  const TopLevel before = top;
  change();
  const bool blended = Blended();
  const bool same = before.mapped == top.mapped && before.drawn == top.drawn &&
                    before.look.rect == top.look.rect && Shows(before.look) == Shows(top.look) &&
                    Hides(before.look, blended) == Hides(top.look, blended);
  return same ? QRegion() : Covers(before) + Covers(top);
}

// A question of the top-level window, answered for the same window in the
// same life only.
template <class Answer, class Use>
void ServerView::AskOfTop(const TopLevel& top, Asked what, std::uint32_t sequence, Use take) {
  questions_.Add(sequence, top.id, what, [this, id = top.id, serial = top.serial, take](const void* reply) {
    TopLevel* at = Find(id);
    if (!reply || !at || at->serial != serial) return QRegion();
    return ChangeLook(*at, [&] { take(*at, *static_cast<const Answer*>(reply)); });
  });
}

// A question of the window it shows, answered while it still shows that
// one.
template <class Answer, class Use>
void ServerView::AskOfContent(const TopLevel& top, Asked what, std::uint32_t sequence, Use take) {
  questions_.Add(sequence, top.content, what,
                 [this, id = top.id, serial = top.serial, content = top.content, take](const void* reply) {
                   TopLevel* at = Find(id);
                   if (!reply || !at || at->serial != serial || at->content != content) return QRegion();
                   return ChangeLook(*at, [&] { take(*at, *at->look.content, *static_cast<const Answer*>(reply)); });
                 });
}

bool ServerView::Waiting(xcb_window_t window, Asked what, After after) const {
  return after && questions_.Waiting(window, what, *after);
}

void ServerView::AskKind(const TopLevel& top) {
  AskOfTop<xcb_get_window_attributes_reply_t>(
      top, Asked::Kind, xcb_get_window_attributes(c_, top.id).sequence,
      [this](TopLevel& at, const xcb_get_window_attributes_reply_t& a) { TakeKind(at, a); });
}

void ServerView::AskGeometry(const TopLevel& top) {
  AskOfTop<xcb_get_geometry_reply_t>(top, Asked::Geometry, xcb_get_geometry(c_, top.id).sequence,
                                     [](TopLevel& at, const xcb_get_geometry_reply_t& g) {
                                       Place(at.look, g.x, g.y, g.width, g.height, g.border_width);
                                     });
}

void ServerView::AskBounding(const TopLevel& top, After after) {
  if (Waiting(top.id, Asked::Bounding, after)) return;
  AskOfTop<xcb_shape_get_rectangles_reply_t>(
      top, Asked::Bounding, xcb_shape_get_rectangles(c_, top.id, XCB_SHAPE_SK_BOUNDING).sequence,
      [](TopLevel& at, const xcb_shape_get_rectangles_reply_t& shape) {
        at.look.bounding = Shape(shape, Inner(at.look).size(), at.look.border);
      });
}

void ServerView::AskInput(const TopLevel& top, After after) {
  if (Waiting(top.content, Asked::Input, after)) return;
  AskOfContent<xcb_shape_get_rectangles_reply_t>(
      top, Asked::Input, xcb_shape_get_rectangles(c_, top.content, XCB_SHAPE_SK_INPUT).sequence,
      [](TopLevel& at, Content& content, const xcb_shape_get_rectangles_reply_t& shape) {
        content.input = content.place ? Shape(shape, content.place->size(), 0)
                                      : Shape(shape, Inner(at.look).size(), at.look.border);
      });
}

void ServerView::AskShadow(const TopLevel& top, After after) {
  if (Waiting(top.content, Asked::Shadow, after)) return;
  AskOfContent<xcb_get_property_reply_t>(
      top, Asked::Shadow, xcb_get_property(c_, 0, top.content, shadow_, XCB_ATOM_CARDINAL, 0, 4).sequence,
      [](TopLevel&, Content& content, const xcb_get_property_reply_t& p) {
        content.shadow = Margins(p).value_or(QMargins());
      });
}

void ServerView::AskFrameExtents(const TopLevel& top, After after) {
  if (Waiting(top.content, Asked::FrameExtents, after)) return;
  AskOfContent<xcb_get_property_reply_t>(
      top, Asked::FrameExtents, xcb_get_property(c_, 0, top.content, frameExtents_, XCB_ATOM_CARDINAL, 0, 4).sequence,
      [](TopLevel&, Content& content, const xcb_get_property_reply_t& p) {
        if (content.place) content.frame = Margins(p);
      });
}

void ServerView::AskContentSize(const TopLevel& top, After after) {
  if (Waiting(top.content, Asked::ContentSize, after)) return;
  AskOfContent<xcb_get_geometry_reply_t>(top, Asked::ContentSize, xcb_get_geometry(c_, top.content).sequence,
                                         [](TopLevel&, Content& content, const xcb_get_geometry_reply_t& g) {
                                           if (content.place) content.place->setSize(QSize(g.width, g.height));
                                         });
}

void ServerView::AskContentPlace(const TopLevel& top, After after) {
  if (Waiting(top.content, Asked::ContentPlace, after)) return;
  AskOfContent<xcb_translate_coordinates_reply_t>(
      top, Asked::ContentPlace, xcb_translate_coordinates(c_, top.content, top.id, 0, 0).sequence,
      [](TopLevel&, Content& content, const xcb_translate_coordinates_reply_t& t) {
        if (content.place) content.place->moveTo(t.dst_x, t.dst_y);
      });
}

void ServerView::AskMark(WindowTree::Life life, After after) {
  if (Waiting(life.window, Asked::Mark, after)) return;
  const std::uint32_t sequence = xcb_get_property(c_, 0, life.window, wmState_, XCB_ATOM_ANY, 0, 1).sequence;
  questions_.Add(sequence, life.window, Asked::Mark, [this, life](const void* reply) {
    tree_.TakeMark(life, MarkOf(static_cast<const xcb_get_property_reply_t*>(reply)));
    return TakeChanges();
  });
}

void ServerView::AskMapped(WindowTree::Life life) {
  const std::uint32_t sequence = xcb_get_window_attributes(c_, life.window).sequence;
  questions_.Add(sequence, life.window, Asked::Mapped, [this, life](const void* reply) {
    if (const auto* a = static_cast<const xcb_get_window_attributes_reply_t*>(reply))
      tree_.TakeMapped(life, a->map_state != XCB_MAP_STATE_UNMAPPED);
    return TakeChanges();
  });
}

void ServerView::AskChildren(WindowTree::Life life) {
  const std::uint32_t sequence = xcb_query_tree(c_, life.window).sequence;
  questions_.Add(sequence, life.window, Asked::Children, [this, life](const void* reply) {
    if (const auto* tree = static_cast<const xcb_query_tree_reply_t*>(reply))
      tree_.TakeChildren(life, xcb_query_tree_children(tree), xcb_query_tree_children_length(tree));
    return TakeChanges();
  });
}

}  // namespace windowstack

#endif
