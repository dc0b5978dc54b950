// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/windowtree.h"

#include <algorithm>
#include <utility>

namespace windowstack {

// Restart puts the root in, so the root node is there from the start.
WindowTree::WindowTree(xcb_window_t root) : root_(root) { Restart({}); }

void WindowTree::Restart(const std::vector<xcb_window_t>& tops) {
  nodes_.clear();
  toLookInto_.clear();
  changes_.clear();
  // The root is -1 deep, so its children come out 0 deep. Each node gets a fresh serial, which
  // starts a new Life.
  Node& root = nodes_.emplace(root_, Node{root_, XCB_NONE, -1, ++serials_}).first->second;
  root.childrenKnown = true;
  for (xcb_window_t top : tops) Add(top, root, false);
}

void WindowTree::Created(xcb_window_t parent, xcb_window_t window) {
  Node* to = Find(parent);
  // Until TakeChildren answers for the parent, that answer will hold the window, so the report is
  // dropped.
  if (!to || !to->childrenKnown) return;
  // An id used again drops the old window and everything under it before the new one is added.
  if (Node* old = Find(window)) Remove(*old);
  Add(window, *to, false);
}

void WindowTree::Destroyed(xcb_window_t window) {
  Node* node = Find(window);
  if (!node) return;
  const xcb_window_t top = TopOf(*node);
  // Taken before Remove, which erases the node and its children.
  const bool matters = Matters(*node);
  Remove(*node);
  if (matters) Refresh(top);
}

// Into a window whose children are known, or out of the tree. A window
// moved from one frame straight into another at the same depth keeps what
// is known of it.
void WindowTree::Reparented(xcb_window_t window, xcb_window_t parent) {
  Node* node = Find(window);
  Node* to = Find(parent);
  // A parent whose children are not known yet is treated like a window outside the tree.
  if (to && !to->childrenKnown) to = nullptr;
  if (node && to && node->parent == parent) {
    // Put on top of its siblings again.
    Circulated(window, true);
    return;
  }
  const xcb_window_t from = node ? TopOf(*node) : XCB_NONE;
  const bool matters = node && Matters(*node);
  // Only a window one level below its new parent keeps its node: the depths of what it holds stay
  // right. A top-level window taken into a frame is removed and added again as a new life.
  if (node && to && node->depth > 0 && node->depth == to->depth + 1) {
    Detach(*node);
    Attach(*node, *to);
    if (matters) {
      Refresh(from);
      Refresh(TopOf(*node));
    }
    return;
  }
  if (node) {
    Remove(*node);
    if (matters) Refresh(from);
  }
  if (to) Add(window, *to, false);
}

void WindowTree::Restacked(xcb_window_t window, xcb_window_t sibling) {
  Node* node = Find(window);
  Node* parent = node ? Find(node->parent) : nullptr;
  if (!parent) return;
  std::vector<xcb_window_t>& stack = parent->children;
  const auto at = std::find(stack.begin(), stack.end(), window);
  const auto below = std::find(stack.begin(), stack.end(), sibling);
  // Moved or resized only, as most reports of a window tell.
  if (at == (below == stack.end() ? stack.begin() : below + 1)) return;
  stack.erase(at);
  // Looked up again, because the erase moved the elements after at.
  const auto under = std::find(stack.begin(), stack.end(), sibling);
  stack.insert(under == stack.end() ? stack.begin() : under + 1, window);
  if (Matters(*node)) Refresh(TopOf(*node));
}

void WindowTree::Circulated(xcb_window_t window, bool onTop) {
  Node* node = Find(window);
  Node* parent = node ? Find(node->parent) : nullptr;
  if (!parent) return;
  std::vector<xcb_window_t>& stack = parent->children;
  stack.erase(std::find(stack.begin(), stack.end(), window));
  stack.insert(onTop ? stack.end() : stack.begin(), window);
  if (Matters(*node)) Refresh(TopOf(*node));
}

void WindowTree::Mapped(xcb_window_t window, bool mapped) {
  Node* node = Find(window);
  // A report that repeats the known state changes nothing and queues nothing.
  if (!node || node->mapped == mapped) return;
  node->mapped = mapped;
  if (Matters(*node)) Refresh(TopOf(*node));
}

bool WindowTree::Open(xcb_window_t top) {
  Node* node = Find(top);
  // Only top-level windows, and only once per life: a window added again gets a new node with
  // opened false.
  if (!node || node->depth != 0 || node->opened) return false;
  OpenNode(*node);
  return true;
}

void WindowTree::TakeChildren(Life life, const xcb_window_t* children, int count) {
  Node* node = Find(life);
  if (!node || node->childrenKnown) return;
  // Set first, so a second answer for the same life is ignored.
  node->childrenKnown = true;
  // Mapped or not is asked of each; until then each may be the one shown.
  for (int i = 0; i < count; ++i) {
    if (Node* old = Find(children[i])) Remove(*old);
    Add(children[i], *node, true);
  }
}

void WindowTree::TakeMapped(Life life, bool mapped) {
  // The Life check drops an answer meant for an earlier window with this id.
  if (Find(life)) Mapped(life.window, mapped);
}

void WindowTree::TakeMark(Life life, Mark mark) {
  Node* node = Find(life);
  if (!node) return;
  // Same mark is still refreshed for a top-level window, below.
  const bool changed = node->mark != mark;
  node->mark = mark;
  // A top-level window's own mark is the first answer about it: from then
  // on whether it holds a client is known.
  if (changed || node->depth == 0) Refresh(TopOf(*node));
}

void WindowTree::TakeLookIntos(const std::function<void(const LookInto&)>& lookInto) {
  // toLookInto_ is left empty to gather the next ones while due_ is walked. Clearing due_
  // afterwards keeps its memory.
  std::swap(due_, toLookInto_);
  for (const Life& life : due_)
    if (const Node* node = Find(life)) lookInto({life, node->depth > 0, node->depth < kDeepest});
  due_.clear();
}

std::optional<WindowTree::Change> WindowTree::NextChange() {
  if (changes_.empty()) return std::nullopt;
  const Change change = changes_.front();
  changes_.pop_front();
  return change;
}

std::optional<WindowTree::Life> WindowTree::LifeOf(xcb_window_t window) const {
  const Node* node = Find(window);
  if (!node) return std::nullopt;
  return Life{window, node->serial};
}

xcb_window_t WindowTree::TopLevelOf(xcb_window_t window) const {
  const Node* node = Find(window);
  return node ? TopOf(*node) : XCB_NONE;
}

xcb_window_t WindowTree::ClientOf(xcb_window_t top) const {
  const Node* node = Find(top);
  return node ? node->client : XCB_NONE;
}

bool WindowTree::ClientIconic(xcb_window_t top) const {
  const Node* node = Find(top);
  return node && node->clientMark == Mark::Iconic;
}

bool WindowTree::Within(xcb_window_t window, xcb_window_t outer) const {
  // The walk stops at the root, which is -1 deep, so passing the root as outer is never matched.
  for (const Node* node = Find(window); node && node->depth >= 0; node = Find(node->parent))
    if (node->id == outer) return true;
  return false;
}

WindowTree::Node* WindowTree::Find(xcb_window_t window) {
  const auto at = nodes_.find(window);
  return at != nodes_.end() ? &at->second : nullptr;
}

const WindowTree::Node* WindowTree::Find(xcb_window_t window) const {
  const auto at = nodes_.find(window);
  return at != nodes_.end() ? &at->second : nullptr;
}

WindowTree::Node* WindowTree::Find(Life life) {
  Node* node = Find(life.window);
  // A window with the same id but another serial is a later life, so the answer is stale.
  return node && node->serial == life.serial ? node : nullptr;
}

void WindowTree::Add(xcb_window_t window, Node& parent, bool mapped) {
  Node& node = nodes_.emplace(window, Node{window, parent.id, parent.depth + 1, ++serials_}).first->second;
  node.mapped = mapped;
  parent.children.push_back(window);
  // A new top-level window waits for Open. A window inside one is named to look into right away.
  if (node.depth == 0)
    changes_.push_back({Change::Kind::Appeared, window});
  else
    OpenNode(node);
}

void WindowTree::Remove(Node& node) {
  // Children are taken out of the vector first, so each child's Detach finds it empty and the loop
  // walks a vector nothing changes.
  for (xcb_window_t child : std::exchange(node.children, {}))
    if (Node* inner = Find(child)) Remove(*inner);
  Detach(node);
  if (node.depth == 0) changes_.push_back({Change::Kind::Gone, node.id});
  // Erased last: node is a dangling reference after this line.
  nodes_.erase(node.id);
}

void WindowTree::Detach(const Node& node) {
  if (Node* parent = Find(node.parent)) std::erase(parent->children, node.id);
}

void WindowTree::Attach(Node& node, Node& parent) {
  node.parent = parent.id;
  parent.children.push_back(node.id);
}

void WindowTree::OpenNode(Node& node) {
  node.opened = true;
  toLookInto_.push_back({node.id, node.serial});
}

void WindowTree::Refresh(xcb_window_t window) {
  Node* top = Find(window);
  if (!top || top->depth != 0 || !top->opened) return;
  // A marked top-level window is its own client. Otherwise a shown Normal window comes first, then
  // any window that is marked.
  xcb_window_t client = top->mark != Mark::None ? top->id : FirstMarked(*top, true);
  if (client == XCB_NONE) client = FirstMarked(*top, false);
  // FirstMarked returns only ids found in the tree, so Find succeeds here.
  const Mark mark = client != XCB_NONE ? Find(client)->mark : Mark::None;
  // Once known, a Client change is queued only when the client or its mark differs.
  if (top->clientKnown && client == top->client && mark == top->clientMark) return;
  top->clientKnown = true;
  top->client = client;
  top->clientMark = mark;
  changes_.push_back({Change::Kind::Client, top->id});
}

// Changes to a top-level window itself count only through TakeMark and Open, not here.
bool WindowTree::Matters(const Node& node) const { return node.depth > 0 && HoldsMark(node); }

bool WindowTree::HoldsMark(const Node& node) const {
  if (node.mark != Mark::None) return true;
  return std::any_of(node.children.begin(), node.children.end(), [this](xcb_window_t child) {
    const Node* inner = Find(child);
    return inner && HoldsMark(*inner);
  });
}

// The first window marked, from the top of the stack down and each window
// before what it holds; `shown`: only one shown and marked Normal, inside
// windows that are mapped.
xcb_window_t WindowTree::FirstMarked(const Node& node, bool shown) const {
  // Reversed, because children are kept bottom first and the top of the stack is searched first.
  for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) {
    const Node* child = Find(*it);
    // With shown set, an unmapped window is skipped along with everything it holds.
    if (!child || (shown && !child->mapped)) continue;
    if (child->mark != Mark::None) {
      if (!shown || child->mark == Mark::Normal) return child->id;
      // A window that is marked Iconic is passed over, and what it holds is not searched.
      continue;
    }
    if (const xcb_window_t found = FirstMarked(*child, shown); found != XCB_NONE) return found;
  }
  return XCB_NONE;
}

xcb_window_t WindowTree::TopOf(const Node& node) const {
  const Node* at = &node;
  while (at && at->depth > 0) at = Find(at->parent);
  return at && at->depth == 0 ? at->id : XCB_NONE;
}

}  // namespace windowstack

#endif
