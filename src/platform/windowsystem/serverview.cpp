// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview.h"

#include "platform/windowsystem/windowshape.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstring>

namespace windowstack {

namespace {

void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : XCB_NONE;
}

// Questions lead to questions this many times at most: a window's kind to
// what it holds, to that window's input region, shadow and place.
constexpr int kAnswerRounds = 3;

}  // namespace

bool ServerView::Blended() { return windowshape::CompositingManagerRunning(); }

ServerView::ServerView(OwnXConnection own) : c_(own.connection), root_(own.screen->root) {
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

void ServerView::Watch(QObject* receiver, std::function<void()> changed) {
  watchers_.push_back({receiver, std::move(changed)});
}

void ServerView::CatchUp() {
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

QRegion ServerView::Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored) {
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

std::vector<WId> ServerView::OthersAbove(WId window, const std::vector<WId>& own) {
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

std::unordered_set<xcb_window_t> ServerView::TopLevelsOf(const std::vector<WId>& windows) {
  std::unordered_set<xcb_window_t> tops;
  for (WId window : windows) tops.insert(TopLevelOf(static_cast<xcb_window_t>(window)));
  return tops;
}

// The whole view anew, with the server held still: no report from before
// it counts, and none can come in between.
void ServerView::Resync() {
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

// The reports read so far, and the answers to what was asked.
void ServerView::Read() {
  bool changed = false;
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) Take(event, changed);
    LearnMapped();
    // The questions go out now: the answers wake the notifier like any
    // report.
    xcb_flush(c_);
    changed |= TakeAnswers(std::nullopt);
    // And those the answers led to.
    xcb_flush(c_);
    // Looking for answers reads reports too, which the socket no longer
    // tells of.
    xcb_generic_event_t* queued = xcb_poll_for_queued_event(c_);
    if (!queued) break;
    Take(queued, changed);
  }
  if (xcb_connection_has_error(c_)) notifier_->setEnabled(false);
  if (changed) Tell();
}

void ServerView::Tell() {
  std::erase_if(watchers_, [](const Watcher& w) { return w.receiver.isNull(); });
  for (const Watcher& w : std::vector<Watcher>(watchers_))
    if (w.receiver) w.changed();
}

// The answers the server sent before the report are taken first, as it
// sent them: an answer about a window that has changed size since, or is
// gone and its id given to another, would otherwise outlive the report.
void ServerView::Take(xcb_generic_event_t* event, bool& changed) {
  if (event->response_type != 0) {
    changed |= TakeAnswers(event->full_sequence);
    if (!Before(event->full_sequence, validFrom_)) changed |= Apply(*event);
  }
  std::free(event);
}

// The child of the root that holds window: the window itself, or its
// frame under a window manager. Asked of the server once, and again after
// the window has moved to another parent.
xcb_window_t ServerView::TopLevelOf(xcb_window_t window) {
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

std::vector<ServerView::TopLevel>::iterator ServerView::Find(xcb_window_t id) {
  return std::find_if(stack_.begin(), stack_.end(), [id](const TopLevel& w) { return w.id == id; });
}

bool ServerView::Remove(xcb_window_t id) {
  const auto at = Find(id);
  if (at == stack_.end()) return false;
  const bool mapped = at->mapped;
  if (at->content != id) contentOf_.erase(at->content);
  stack_.erase(at);
  return mapped;
}

bool ServerView::SetMapped(xcb_window_t id, bool mapped) {
  const auto at = Find(id);
  if (at == stack_.end() || at->mapped == mapped) return false;
  at->mapped = mapped;
  return true;
}

}  // namespace windowstack

#endif
