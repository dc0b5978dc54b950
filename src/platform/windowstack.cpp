#include "platform/windowstack.h"

#ifdef QDV_XCB_SHAPE
#include "platform/xconnection.h"

#include <xcb/xcbext.h>

#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

class Stack : public QObject {
 public:
  explicit Stack(OwnXConnection own) : c_(own.connection), root_(own.screen->root) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    Resync();
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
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
  }

  QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored) {
    std::unordered_set<xcb_window_t> own;
    std::unordered_set<xcb_window_t> skipped;
    for (WId window : shown) own.insert(TopLevelOf(static_cast<xcb_window_t>(window)));
    for (WId window : ignored) skipped.insert(TopLevelOf(static_cast<xcb_window_t>(window)));
    // Finding a top level waits for answers, with reports queued meanwhile.
    Read();
    QRegion showing;
    for (const TopLevel& window : stack_) {
      if (!window.mapped) continue;
      if (own.contains(window.id))
        showing += window.rect;
      else if (window.drawn && !skipped.contains(window.id))
        showing -= window.rect;
    }
    return showing;
  }

 private:
  struct TopLevel {
    xcb_window_t id;
    QRect rect;
    bool mapped = false;
    bool drawn = true;  // an input-only window shows nothing
  };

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
    xcb_flush(c_);
    for (const auto& asked : classAsked_) xcb_discard_reply(c_, asked.second);
    classAsked_.clear();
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
    return TopLevel{question.window, Outer(g->x, g->y, g->width, g->height, g->border_width),
                    a->map_state != XCB_MAP_STATE_UNMAPPED, a->_class != XCB_WINDOW_CLASS_INPUT_ONLY};
  }

  // The reports read so far, and the answers to what was asked of new windows.
  void Read() {
    bool changed = false;
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) Take(event, changed);
      // The questions about new windows go out now: the answers wake the
      // notifier like any report.
      xcb_flush(c_);
      changed |= TakeClasses();
      // Looking for answers reads reports too, which the socket no longer
      // tells of.
      xcb_generic_event_t* queued = xcb_poll_for_queued_event(c_);
      if (!queued) break;
      Take(queued, changed);
    }
    if (xcb_connection_has_error(c_)) notifier_->setEnabled(false);
    if (!changed) return;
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
    switch (event.response_type & 0x7F) {
      case XCB_CREATE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (e.parent != root_) return false;
        Remove(e.window);
        stack_.push_back({e.window, Outer(e.x, e.y, e.width, e.height, e.border_width)});
        classAsked_.push_back({e.window, xcb_get_window_attributes(c_, e.window).sequence});
        return false;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        std::erase_if(topLevelOf_, [&e](const auto& entry) { return entry.second == e.window; });
        return Remove(e.window);
      }
      case XCB_MAP_NOTIFY:
        return SetMapped(reinterpret_cast<const xcb_map_notify_event_t&>(event).window, true);
      case XCB_UNMAP_NOTIFY:
        return SetMapped(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window, false);
      case XCB_CONFIGURE_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        const auto at = Find(e.window);
        if (at == stack_.end()) return false;
        TopLevel window = *at;
        window.rect = Outer(e.x, e.y, e.width, e.height, e.border_width);
        stack_.erase(at);
        const auto below = Find(e.above_sibling);
        stack_.insert(below == stack_.end() ? stack_.begin() : below + 1, window);
        return window.mapped;
      }
      case XCB_GRAVITY_NOTIFY: {
        const auto& e = reinterpret_cast<const xcb_gravity_notify_event_t&>(event);
        const auto at = Find(e.window);
        if (at == stack_.end()) return false;
        at->rect.moveTo(e.x, e.y);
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
        if (const std::optional<TopLevel> window = Answer(Ask(e.window))) stack_.push_back(*window);
        return true;
      }
      default:
        return false;
    }
  }

  // Whether a window that shows turned out to show nothing.
  bool TakeClasses() {
    bool changed = false;
    std::erase_if(classAsked_, [this, &changed](const std::pair<xcb_window_t, unsigned>& asked) {
      void* reply = nullptr;
      xcb_generic_error_t* error = nullptr;
      if (!xcb_poll_for_reply(c_, asked.second, &reply, &error)) return false;
      if (reply) {
        const auto at = Find(asked.first);
        const bool drawn = static_cast<xcb_get_window_attributes_reply_t*>(reply)->_class != XCB_WINDOW_CLASS_INPUT_ONLY;
        if (at != stack_.end() && at->drawn != drawn) {
          at->drawn = drawn;
          changed |= at->mapped;
        }
      }
      std::free(reply);
      std::free(error);
      return true;
    });
    return changed;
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
  QSocketNotifier* notifier_ = nullptr;
  std::vector<TopLevel> stack_;  // bottom first
  std::unordered_map<xcb_window_t, xcb_window_t> topLevelOf_;
  std::vector<std::pair<xcb_window_t, unsigned>> classAsked_;  // and the request's number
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

#else

bool Available() { return false; }
void Watch(QObject*, std::function<void()>) {}
void CatchUp() {}
QRegion Showing(const std::vector<WId>&, const std::vector<WId>&) { return {}; }

#endif

}  // namespace windowstack
