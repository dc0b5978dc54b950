// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/serverview.h"

#include "platform/windowsystem/windowshape.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

namespace windowstack {

namespace {

void RoundTrip(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

// Questions lead to questions a few times at most: a top-level window's
// mark and what it holds, a level at a time, to what its client shows.
constexpr int kAnswerRounds = 8;

// What a compositing manager's start or stop changes.
const QRect kEverywhere(-32768, -32768, 65536, 65536);

// A report another client sent (SendEvent) rather than the server: it
// tells nothing of the screen, whatever it says.
constexpr std::uint8_t kSent = 0x80;

}  // namespace

bool ServerView::Blended() { return windowshape::CompositingManagerRunning(); }

QRegion ServerView::Covers(const TopLevel& window) {
  return window.mapped && window.drawn && !window.look.hidden ? QRegion(window.look.rect) : QRegion();
}

ServerView::ServerView(OwnXConnection own)
    : c_(own.connection),
      root_(own.screen->root),
      idMask_(xcb_get_setup(c_)->resource_id_mask),
      tree_(root_),
      questions_(c_) {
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
  // What those reports made the view ask is answered too: what a new
  // window holds, and what its client shows.
  for (int round = 0; round < kAnswerRounds && !questions_.Empty() && Working(); ++round) {
    RoundTrip(c_);
    Read();
  }
}

QRegion ServerView::Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored) {
  Read();
  const std::unordered_set<xcb_window_t> own = TopLevelsShowing(shown);
  const std::unordered_set<xcb_window_t> skipped = TopLevelsShowing(ignored);
  const bool blended = Blended();
  QRegion showing;
  for (const xcb_window_t id : tree_.Stack()) {
    const TopLevel* window = Find(id);
    if (!window || !window->mapped) continue;
    if (own.contains(id))
      showing += Shows(window->look);
    else if (window->drawn && !skipped.contains(id))
      showing -= Hides(window->look, blended);
  }
  return showing;
}

QRegion ServerView::Frames(const std::vector<WId>& windows) {
  QRegion frames;
  for (const xcb_window_t top : TopLevelsShowing(windows))
    if (const TopLevel* window = Find(top)) frames += window->look.rect;
  return frames;
}

std::vector<Above> ServerView::OthersAbove(WId window, const std::vector<WId>& own) {
  Read();
  const xcb_window_t mine = TopLevelOf(static_cast<xcb_window_t>(window));
  const std::unordered_set<xcb_window_t> program = TopLevelsShowing(own);
  const TopLevel* below = Find(mine);
  if (!below) return {};
  const std::vector<xcb_window_t>& stack = tree_.Stack();
  const auto at = std::find(stack.begin(), stack.end(), mine);
  if (at == stack.end()) return {};
  const bool blended = Blended();
  std::vector<Above> above;
  for (auto it = at + 1; it != stack.end(); ++it) {
    const TopLevel* other = Find(*it);
    if (other && other->mapped && other->drawn && !program.contains(*it) &&
        Hides(other->look, blended).intersects(below->look.rect))
      above.push_back({*it, tree_.ClientOf(*it)});
  }
  return above;
}

// The top-level windows that show the windows: each one's own, unless it
// shows another client there, as a frame of tabs does.
std::unordered_set<xcb_window_t> ServerView::TopLevelsShowing(const std::vector<WId>& windows) {
  std::unordered_set<xcb_window_t> tops;
  for (const WId id : windows) {
    const auto window = static_cast<xcb_window_t>(id);
    const xcb_window_t top = TopLevelOf(window);
    const xcb_window_t client = tree_.ClientOf(top);
    if (client == XCB_NONE || client == window) tops.insert(top);
  }
  return tops;
}

// The whole view anew, with the server held still: no report from before
// it counts, and none can come in between.
void ServerView::Resync() {
  validFrom_ = xcb_grab_server(c_).sequence;
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr));
  std::vector<xcb_window_t> tops;
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    std::copy_if(children, children + xcb_query_tree_children_length(tree.get()), std::back_inserter(tops),
                 [this](xcb_window_t child) { return !ServersOwn(child); });
  }
  tree_.Restart(tops);
  TakeChanges();
  std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> asked;
  for (const xcb_window_t top : tops) asked.emplace_back(xcb_get_window_attributes(c_, top), xcb_get_geometry(c_, top));
  for (std::size_t i = 0; i < tops.size(); ++i) {
    Reply<xcb_get_window_attributes_reply_t> a(xcb_get_window_attributes_reply(c_, asked[i].first, nullptr));
    Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c_, asked[i].second, nullptr));
    TopLevel& top = *Find(tops[i]);
    if (g) Place(top.look, g->x, g->y, g->width, g->height, g->border_width);
    if (a) TakeKind(top, *a);
  }
  xcb_ungrab_server(c_);
  SendQuestions();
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
      // The questions go out now: the answers wake the notifier like any
      // report.
      SendQuestions();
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
    changed = questions_.TakeUpTo(report->full_sequence);
    // Counted in 32 bits, sequence numbers come round again: once one
    // report is new, all that follow are.
    if (validFrom_ && !Before(report->full_sequence, *validFrom_)) validFrom_.reset();
    if (!validFrom_ && !(report->response_type & kSent)) changed += Apply(*report);
  }
  std::free(report);
  return changed;
}

// The first answer still to be taken, once it is here and every report the
// server sent before it is taken: reading the answer may read such reports
// along with it.
bool ServerView::TakeNextAnswer(QRegion& changed) {
  if (questions_.Empty()) return false;
  if (!questions_.FirstRead()) {
    if (!questions_.ReadFirst()) return false;
    held_ = xcb_poll_for_queued_event(c_);
    if (held_ && Before(held_->full_sequence, questions_.FirstSequence())) return true;
  }
  changed += questions_.TakeFirst();
  return true;
}

// The child of the root that holds window: the window itself, or its
// frame under a window manager. Asked of the server, and waited for, while
// the tree does not know the window: its reports not read yet, or its
// frame not looked into yet, which it is from then on.
xcb_window_t ServerView::TopLevelOf(xcb_window_t window) {
  if (const xcb_window_t known = tree_.TopLevelOf(window); known != XCB_NONE) return known;
  xcb_window_t at = window;
  for (;;) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c_, xcb_query_tree(c_, at), nullptr));
    ReadLater();
    if (!tree) return XCB_NONE;
    if (tree->parent == root_ || tree->parent == XCB_NONE) break;
    at = tree->parent;
  }
  if (TopLevel* top = Find(at); top && at != window) Learn(*top);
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

ServerView::TopLevel* ServerView::Find(xcb_window_t id) {
  const auto at = tops_.find(id);
  return at != tops_.end() ? &at->second : nullptr;
}

QRegion ServerView::TakeChanges() {
  QRegion changed;
  while (const std::optional<WindowTree::Change> change = tree_.NextChange()) {
    switch (change->kind) {
      case WindowTree::Change::Kind::Appeared:
        tops_.insert_or_assign(change->top, TopLevel{change->top, tree_.LifeOf(change->top)->serial});
        break;
      case WindowTree::Change::Kind::Gone:
        if (const auto at = tops_.find(change->top); at != tops_.end()) {
          changed += Covers(at->second);
          tops_.erase(at);
        }
        questions_.Drop(change->top);
        break;
      case WindowTree::Change::Kind::Client:
        // Which window a manager handles there is news where nothing shows
        // otherwise: the overlay is kept above managed windows only.
        if (TopLevel* top = Find(change->top)) changed += LookAtContent(*top) + Covers(*top);
        break;
    }
  }
  return changed;
}

}  // namespace windowstack

#endif
