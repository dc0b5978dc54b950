// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

#include "platform/windowsystem/windowshape.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace windowstack {

namespace {

void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

// Questions lead to questions a few times at most: a window's kind to the
// search of its frame, a level at a time, to what the window found holds.
constexpr int kAnswerRounds = 8;

// What a compositing manager's start or stop changes.
const QRect kEverywhere(-32768, -32768, 65536, 65536);

}  // namespace

bool ServerView::Blended() { return windowshape::CompositingManagerRunning(); }

QRegion ServerView::Covers(const TopLevel& window) {
  return window.mapped && window.drawn ? QRegion(window.look.rect) : QRegion();
}

ServerView::ServerView(OwnXConnection own)
    : c_(own.connection), root_(own.screen->root), idMask_(xcb_get_setup(c_)->resource_id_mask) {
  for (auto d = xcb_screen_allowed_depths_iterator(own.screen); d.rem; xcb_depth_next(&d))
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
      depthOf_[v.data->visual_id] = d.data->depth;
  if (const xcb_query_extension_reply_t* shape = xcb_get_extension_data(c_, &xcb_shape_id); shape && shape->present)
    shapeEvent_ = shape->first_event;
  if (xcb_connection_t* program = XConnection()) {
    ownBase_ = xcb_get_setup(program)->resource_id_base;
    ownMask_ = xcb_get_setup(program)->resource_id_mask;
  }
  wmState_ = InternedAtom(c_, "WM_STATE");
  shadow_ = InternedAtom(c_, "_GTK_FRAME_EXTENTS");
  frameExtents_ = InternedAtom(c_, "_NET_FRAME_EXTENTS");
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
  Resync();
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(c_), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
  // Reports read along with the answers above.
  ReadLater();
  // Blended or not, a window with an alpha channel hides another part.
  windowshape::WatchCompositing(this, [this] { watchers_.Tell(QRegion(kEverywhere)); });
}

ServerView::~ServerView() {
  std::free(held_);
  xcb_disconnect(c_);
}

void ServerView::CatchUp() {
  if (xcb_connection_t* program = XConnection()) RoundTrip(program);
  // Every report of what the server did up to now comes before the answer.
  RoundTrip(c_);
  Read();
  // What those reports made the view ask is answered too: a new window's
  // shape, and the search of its frame.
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
      showing += Shows(window.look);
    else if (window.drawn && !skipped.contains(window.id))
      showing -= Hides(window.look, blended);
  }
  return showing;
}

QRegion ServerView::Frames(const std::vector<WId>& windows) {
  QRegion frames;
  for (const xcb_window_t top : TopLevelsOf(windows))
    if (const auto at = Find(top); at != stack_.end()) frames += at->look.rect;
  return frames;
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
    std::vector<Description> descriptions;
    for (int i = 0; i < count; ++i)
      if (!ServersOwn(children[i])) descriptions.push_back(Describe(children[i]));
    for (const Description& description : descriptions)
      if (std::optional<TopLevel> window = TopLevelFrom(description)) stack_.push_back(std::move(*window));
  }
  xcb_ungrab_server(c_);
  for (TopLevel& window : stack_)
    if (window.mapped) Learn(window);
  xcb_flush(c_);
}

// The reports read so far and the answers to what was asked, in the order
// the server sent them, then word to the watchers of where they changed
// what shows.
void ServerView::Read() {
  for (;;) {
    QRegion changed;
    for (;;) {
      if (xcb_generic_event_t* report = held_ ? std::exchange(held_, nullptr) : xcb_poll_for_event(c_)) {
        changed += Take(report);
        continue;
      }
      LearnMapped();
      // The questions go out now: the answers wake the notifier like any
      // report.
      xcb_flush(c_);
      if (TakeNextAnswer(changed)) continue;
      // Looking for the answer reads what the socket holds, reports among
      // it, which the notifier then no longer tells of.
      held_ = xcb_poll_for_queued_event(c_);
      if (!held_) break;
    }
    if (xcb_connection_has_error(c_)) notifier_->setEnabled(false);
    if (changed.isEmpty()) return;
    // A watcher may wait for the server, which leaves its reports queued:
    // they are read on.
    watchers_.Tell(changed);
  }
}

// The answers the server sent before the report are taken first: an
// answer about a window that has changed size since, or is gone and its id
// given to another, would otherwise outlive the report.
QRegion ServerView::Take(xcb_generic_event_t* report) {
  QRegion changed;
  if (report->response_type != 0) {
    changed = TakeAnswers(report->full_sequence);
    // Counted in 32 bits, sequence numbers come round again: once one
    // report is new, all that follow are.
    if (validFrom_ && !Before(report->full_sequence, *validFrom_)) validFrom_.reset();
    if (!validFrom_) changed += Apply(*report);
  }
  std::free(report);
  return changed;
}

// The first answer still to be taken, once it is here and every report the
// server sent before it is taken: reading the answer may read such reports
// along with it.
bool ServerView::TakeNextAnswer(QRegion& changed) {
  if (pending_.empty()) return false;
  Pending& next = pending_.front();
  if (!next.answered) {
    if (!Answered(next)) return false;
    held_ = xcb_poll_for_queued_event(c_);
    if (held_ && Before(held_->full_sequence, next.sequence)) return true;
  }
  changed += TakeFirstAnswer();
  return true;
}

// The child of the root that holds window: the window itself, or its
// frame under a window manager. Asked of the server, and waited for, once,
// and again after the window has moved to another parent.
xcb_window_t ServerView::TopLevelOf(xcb_window_t window) {
  if (const auto known = topLevelOf_.find(window); known != topLevelOf_.end()) return known->second;
  xcb_window_t at = window;
  for (;;) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, at), nullptr));
    ReadLater();
    if (!tree) return XCB_NONE;
    if (tree->parent == root_ || tree->parent == XCB_NONE) break;
    at = tree->parent;
  }
  topLevelOf_[window] = at;
  return at;
}

// Waiting for the server reads off the connection whatever it sent
// meanwhile: reports, and answers to what was asked without waiting, which
// the notifier then no longer tells of. They are read once the caller is
// done.
void ServerView::ReadLater() {
  if (std::exchange(readDue_, true)) return;
  QTimer::singleShot(0, this, [this] {
    readDue_ = false;
    Read();
  });
}

std::vector<ServerView::TopLevel>::iterator ServerView::Find(xcb_window_t id) {
  return std::find_if(stack_.begin(), stack_.end(), [id](const TopLevel& w) { return w.id == id; });
}

QRegion ServerView::Remove(xcb_window_t id) {
  const auto at = Find(id);
  if (at == stack_.end()) return {};
  const QRegion was = Covers(*at);
  if (at->content != XCB_NONE && at->content != id) contentOf_.erase(at->content);
  stack_.erase(at);
  // What was asked of it would otherwise tell of a window given the same id
  // later, or of the same window given back.
  std::erase_if(pending_, [this, id](const Pending& asked) {
    if (asked.top != id) return false;
    if (!asked.answered) xcb_discard_reply(c_, asked.sequence);
    return true;
  });
  return was;
}

}  // namespace windowstack

#endif
