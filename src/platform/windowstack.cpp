#include "platform/windowstack.h"

#ifdef QDV_XCB_SHAPE
#include "platform/windowlook.h"
#include "platform/windowshape.h"
#include "platform/xconnection.h"

#include <xcb/shape.h>
#include <xcb/xcbext.h>

#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#endif

namespace windowstack {

#ifdef QDV_XCB_SHAPE

namespace {

template <class T>
struct FreeReply {
  void operator()(T* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

// A window's place and size on the screen, its border included.
QRect Outer(int x, int y, int width, int height, int border) {
  return {x, y, width + 2 * border, height + 2 * border};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : XCB_NONE;
}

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

// A window's shape as the server answers it; none when it is the window's
// whole rectangle, as it is while the window is not shaped, so that it
// follows the window's size. A shape that lags behind a change of size is
// asked again after it.
std::optional<QRegion> Shape(void* reply, const QRect& whole) {
  QRegion shape = RegionOf(*static_cast<const xcb_shape_get_rectangles_reply_t*>(reply));
  if (shape == QRegion(whole)) return std::nullopt;
  return shape;
}

// The windows that a top-level window holds that a window manager may have
// put the program's window in are searched this deep for it.
constexpr int kFrameDepth = 4;
// Questions lead to questions this many times at most: a window's kind to
// what it holds, to that window's input region, shadow and place.
constexpr int kAnswerRounds = 3;

class Stack : public QObject {
 public:
  explicit Stack(OwnXConnection own) : c_(own.connection), root_(own.screen->root) {
    for (auto d = xcb_screen_allowed_depths_iterator(own.screen); d.rem; xcb_depth_next(&d))
      for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
        depthOf_[v.data->visual_id] = d.data->depth;
    if (const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c_, &xcb_shape_id); shape && shape->present)
      shapeEvent_ = shape->first_event;
    if (xcb_connection_t* program = XConnection()) {
      ownBase_ = xcb_get_setup(program)->resource_id_base;
      ownMask_ = xcb_get_setup(program)->resource_id_mask;
    }
    wmState_ = Atom(c_, "WM_STATE");
    shadow_ = Atom(c_, "_GTK_FRAME_EXTENTS");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    Resync();
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    // Blended or not, a window with an alpha channel hides another part.
    windowshape::WatchCompositing(this, [this] { Tell(); });
  }
  ~Stack() override { xcb_disconnect(c_); }
  Stack(const Stack&) = delete;
  Stack& operator=(const Stack&) = delete;

  bool Working() const { return !xcb_connection_has_error(c_); }

  void Watch(QObject* receiver, std::function<void()> changed) {
    watchers_.push_back({receiver, std::move(changed)});
  }

  void CatchUp() {
    if (xcb_connection_t* program = XConnection()) RoundTrip(program);
    // Every report of what the server did up to now comes before the answer.
    RoundTrip(c_);
    Read();
    // What those reports made the stack ask is answered too: a new window's
    // shape, and what a window with an alpha channel holds.
    for (int round = 0; round < kAnswerRounds && !pending_.empty() && Working(); ++round) {
      RoundTrip(c_);
      Read();
    }
  }

  QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored) {
    const std::unordered_set<xcb_window_t> own = TopLevelsOf(shown);
    const std::unordered_set<xcb_window_t> skipped = TopLevelsOf(ignored);
    // Finding a top level waits for answers, with reports queued meanwhile.
    Read();
    const bool blended = Blended();
    QRegion showing;
    for (const TopLevel& window : stack_) {
      if (!window.mapped) continue;
      if (own.contains(window.id))
        showing += window.look.rect;
      else if (window.drawn && !skipped.contains(window.id))
        showing -= Hides(window.look, blended);
    }
    return showing;
  }

  std::vector<WId> OthersAbove(WId window, const std::vector<WId>& own) {
    const xcb_window_t top = TopLevelOf(static_cast<xcb_window_t>(window));
    const std::unordered_set<xcb_window_t> program = TopLevelsOf(own);
    Read();
    const auto at = Find(top);
    if (at == stack_.end()) return {};
    const bool blended = Blended();
    std::vector<WId> above;
    for (auto it = at + 1; it != stack_.end(); ++it)
      if (it->mapped && it->drawn && !program.contains(it->id) && Hides(it->look, blended).intersects(at->look.rect))
        above.push_back(it->id);
    return above;
  }

 private:
  struct TopLevel {
    explicit TopLevel(xcb_window_t window) : id(window) {}
    xcb_window_t id;
    WindowLook look;
    bool mapped = false;
    bool drawn = true;  // an input-only window shows nothing
    bool kindKnown = false;  // drawn and alpha as the server says
    bool learned = false;    // asked about, once mapped
    xcb_window_t content = XCB_NONE;  // the program's window it holds, once looked for
  };

  static bool Blended() { return windowshape::CompositingManagerRunning(); }

  // Made on the program's own connection: its ids share that connection's base.
  bool Ours(xcb_window_t window) const { return ownMask_ != 0 && (window & ~ownMask_) == ownBase_; }

  std::unordered_set<xcb_window_t> TopLevelsOf(const std::vector<WId>& windows) {
    std::unordered_set<xcb_window_t> tops;
    for (WId window : windows) tops.insert(TopLevelOf(static_cast<xcb_window_t>(window)));
    return tops;
  }

  // The whole view anew, with the server held still: no report from before
  // it counts, and none can come in between.
  void Resync() {
    validFrom_ = xcb_grab_server(c_).sequence;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
    stack_.clear();
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      const int count = xcb_query_tree_children_length(tree.get());
      std::vector<Question> questions;
      for (int i = 0; i < count; ++i) questions.push_back(Ask(children[i]));
      for (const Question& question : questions)
        if (const std::optional<TopLevel> window = Answer(question)) stack_.push_back(*window);
    }
    xcb_ungrab_server(c_);
    for (TopLevel& window : stack_)
      if (window.mapped) Learn(window);
    xcb_flush(c_);
  }

  // What a window is, asked of the server; the answers wait in the queue.
  struct Question {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
  };
  Question Ask(xcb_window_t window) {
    return {window, xcb_get_window_attributes(c_, window), xcb_get_geometry(c_, window)};
  }
  // None when the window is gone meanwhile.
  std::optional<TopLevel> Answer(const Question& question) {
    Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, question.attributes, nullptr));
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, question.geometry, nullptr));
    if (!a || !g) return std::nullopt;
    TopLevel window(question.window);
    window.look.rect = Outer(g->x, g->y, g->width, g->height, g->border_width);
    window.look.border = g->border_width;
    window.look.alpha = g->depth == 32;
    window.mapped = a->map_state != XCB_MAP_STATE_UNMAPPED;
    window.drawn = a->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
    window.kindKnown = true;
    return window;
  }

  // What the server says of a window, asked without waiting: the answers
  // are taken in as they come, like reports.
  enum class Asked { Kind, Bounding, Input, Shadow, ContentSize, ContentPlace };
  struct Pending {
    xcb_window_t top;     // the top-level window it tells of
    xcb_window_t window;  // the window asked about
    Asked what;
    unsigned sequence;
  };
  void Ask(xcb_window_t top, xcb_window_t window, Asked what) {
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
  void AskAfter(xcb_window_t top, xcb_window_t window, Asked what, std::uint32_t after) {
    const bool pending = std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) {
      return p.window == window && p.what == what && p.sequence > after;
    });
    if (!pending) Ask(top, window, what);
  }

  // A top-level window mapped for the first time: what it is and its
  // shape are asked, and it is to tell of changes to its shape. Until the
  // answers come it hides its whole rectangle. A window that is never
  // mapped, or gone before the reports of its mapping are read, is never
  // asked about: a storm of short-lived windows costs no questions.
  void Learn(TopLevel& window) {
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
  void LearnMapped() {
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
  void FindContent(TopLevel& window) {
    if (window.content != XCB_NONE) return;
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
      AskPlace(window.id, content);
    }
  }
  void AskPlace(xcb_window_t top, xcb_window_t content) {
    Ask(top, content, Asked::ContentSize);
    Ask(top, content, Asked::ContentPlace);
  }

  std::optional<xcb_window_t> ProgramWindowIn(xcb_window_t top) {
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

  // The reports read so far, and the answers to what was asked.
  void Read() {
    bool changed = false;
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) Take(event, changed);
      LearnMapped();
      // The questions go out now: the answers wake the notifier like any
      // report.
      xcb_flush(c_);
      changed |= TakeAnswers();
      // Looking for answers reads reports too, which the socket no longer
      // tells of.
      xcb_generic_event_t* queued = xcb_poll_for_queued_event(c_);
      if (!queued) break;
      Take(queued, changed);
    }
    if (xcb_connection_has_error(c_)) notifier_->setEnabled(false);
    if (changed) Tell();
  }

  void Tell() {
    std::erase_if(watchers_, [](const Watcher& w) { return w.receiver.isNull(); });
    for (const Watcher& w : std::vector<Watcher>(watchers_))
      if (w.receiver) w.changed();
  }

  void Take(xcb_generic_event_t* event, bool& changed) {
    if (event->response_type != 0 && event->full_sequence >= validFrom_) changed |= Apply(*event);
    std::free(event);
  }

  // Takes in one report; whether it changed what shows.
  bool Apply(const xcb_generic_event_t& event) {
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
  bool ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence) {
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
  bool ContentChanged(std::uint8_t type, const xcb_generic_event_t& event) {
    const xcb_window_t window = reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
    const auto top = contentOf_.find(window);
    if (top == contentOf_.end()) return false;
    if (type == XCB_CONFIGURE_NOTIFY) {
      AskPlace(top->second, window);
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

  xcb_window_t TopOfContent(xcb_window_t window) {
    if (const auto known = contentOf_.find(window); known != contentOf_.end()) return known->second;
    const auto at = Find(window);
    return at != stack_.end() && at->content == window ? window : XCB_NONE;
  }

  // The answers come in the order asked: taken up to the first not here yet.
  bool TakeAnswers() {
    bool changed = false;
    std::size_t taken = 0;
    for (; taken < pending_.size(); ++taken) {
      void* reply = nullptr;
      xcb_generic_error_t* error = nullptr;
      if (!xcb_poll_for_reply(c_, pending_[taken].sequence, &reply, &error)) break;
      if (reply) changed |= TakeAnswer(pending_[taken], reply);
      std::free(reply);
      std::free(error);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
    return changed;
  }

  // Whether the answer changed what a mapped window hides.
  bool TakeAnswer(const Pending& asked, void* reply) {
    const auto at = Find(asked.top);
    if (at == stack_.end()) return false;
    TopLevel& window = *at;
    const bool drawn = window.drawn;
    const WindowLook was = window.look;
    switch (asked.what) {
      case Asked::Kind: {
        const auto* a = static_cast<const xcb_get_window_attributes_reply_t*>(reply);
        window.drawn = a->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
        window.kindKnown = true;
        const auto depth = depthOf_.find(a->visual);
        window.look.alpha = window.drawn && depth != depthOf_.end() && depth->second == 32;
        if (window.look.alpha && window.mapped) FindContent(window);
        break;
      }
      case Asked::Bounding:
        window.look.bounding = Shape(reply, QRect(QPoint(-window.look.border, -window.look.border),
                                                  window.look.rect.size()));
        break;
      case Asked::Input:
        if (window.look.content && asked.window == window.content) {
          const std::optional<QRect>& place = window.look.content->place;
          const QSize size = place ? place->size() : window.look.rect.size() - 2 * QSize(window.look.border, window.look.border);
          window.look.content->input = Shape(reply, QRect(QPoint(), size));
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

  // The child of the root that holds window: the window itself, or its
  // frame under a window manager. Asked of the server once, and again after
  // the window has moved to another parent.
  xcb_window_t TopLevelOf(xcb_window_t window) {
    if (const auto known = topLevelOf_.find(window); known != topLevelOf_.end()) return known->second;
    xcb_window_t at = window;
    for (;;) {
      Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, at), nullptr));
      if (!tree) return XCB_NONE;
      if (tree->parent == root_ || tree->parent == XCB_NONE) break;
      at = tree->parent;
    }
    topLevelOf_[window] = at;
    return at;
  }

  std::vector<TopLevel>::iterator Find(xcb_window_t id) {
    return std::find_if(stack_.begin(), stack_.end(), [id](const TopLevel& w) { return w.id == id; });
  }

  bool Remove(xcb_window_t id) {
    const auto at = Find(id);
    if (at == stack_.end()) return false;
    const bool mapped = at->mapped;
    if (at->content != id) contentOf_.erase(at->content);
    stack_.erase(at);
    return mapped;
  }

  bool SetMapped(xcb_window_t id, bool mapped) {
    const auto at = Find(id);
    if (at == stack_.end() || at->mapped == mapped) return false;
    at->mapped = mapped;
    return true;
  }

  struct Watcher {
    QPointer<QObject> receiver;
    std::function<void()> changed;
  };

  xcb_connection_t* c_;
  xcb_window_t root_;
  std::uint8_t shapeEvent_ = 0;  // none without the Shape extension
  std::uint32_t ownBase_ = 0;
  std::uint32_t ownMask_ = 0;
  xcb_atom_t wmState_ = XCB_NONE;
  xcb_atom_t shadow_ = XCB_NONE;
  std::unordered_map<xcb_visualid_t, std::uint8_t> depthOf_;
  QSocketNotifier* notifier_ = nullptr;
  std::vector<TopLevel> stack_;  // bottom first
  std::unordered_map<xcb_window_t, xcb_window_t> topLevelOf_;
  std::unordered_map<xcb_window_t, xcb_window_t> contentOf_;  // the frame that holds each
  std::vector<Pending> pending_;
  std::vector<xcb_window_t> mapped_;  // mapped for the first time, to learn about
  std::uint32_t validFrom_ = 0;  // reports of requests before this one are stale
  std::vector<Watcher> watchers_;
};

Stack* TheStack() {
  static QPointer<Stack> stack = [] {
    const std::string display = XDisplayNameOfProgram();
    if (display.empty()) return QPointer<Stack>();
    const OwnXConnection own = ConnectTo(display);
    if (!own.screen) {
      xcb_disconnect(own.connection);
      return QPointer<Stack>();
    }
    auto* made = new Stack(own);
    made->setParent(QCoreApplication::instance());
    return QPointer<Stack>(made);
  }();
  return stack && stack->Working() ? stack.data() : nullptr;
}

}  // namespace

bool Available() { return TheStack() != nullptr; }

void Watch(QObject* receiver, std::function<void()> changed) {
  if (Stack* stack = TheStack()) stack->Watch(receiver, std::move(changed));
}

void CatchUp() {
  if (Stack* stack = TheStack()) stack->CatchUp();
}

QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored) {
  Stack* stack = TheStack();
  return stack ? stack->Showing(shown, ignored) : QRegion();
}

std::vector<WId> OthersAbove(WId window, const std::vector<WId>& own) {
  Stack* stack = TheStack();
  return stack ? stack->OthersAbove(window, own) : std::vector<WId>();
}

#else

bool Available() { return false; }
void Watch(QObject*, std::function<void()>) {}
void CatchUp() {}
QRegion Showing(const std::vector<WId>&, const std::vector<WId>&) { return {}; }
std::vector<WId> OthersAbove(WId, const std::vector<WId>&) { return {}; }

#endif

}  // namespace windowstack
