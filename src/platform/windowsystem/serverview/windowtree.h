#pragma once
// The screen's windows as the X server nests them: the root's children
// (the top-level windows, bottom of the stack first) and, inside each
// top-level window looked into, the windows it holds a few levels deep,
// where a window manager puts the window it handles: its client, the one
// it marks with WM_STATE. Kept from the server's reports and the answers
// to what was asked of each window, taken in the order the server sent
// them. A window is looked into by selecting its reports first and asking
// what it holds after: until that answer, what it holds is not known, and
// reports of windows coming into it are left to the answer. The tree asks
// nothing itself: it names the windows to look into, and tells the rest
// of a change to a top-level window through a short queue.

#include <xcb/xcb.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace windowstack {

// How a window manager marks a window it handles (WM_STATE).
enum class Mark : std::uint8_t { None, Normal, Iconic };

class WindowTree {
 public:
  // One life of a window in the tree: a window given back to the root, or
  // an id given to another window, starts another. An answer is taken only
  // for the life that asked.
  struct Life {
    xcb_window_t window;
    std::uint64_t serial;
  };
  struct Change {
    // Client: its client, or how the client is marked, is known or changed.
    enum class Kind { Appeared, Gone, Client } kind;
    xcb_window_t top;
  };
  // A window to look into: its reports to select, how it is marked, and,
  // for one not too deep, what it holds; whether it is mapped too, for one
  // inside a top-level window.
  struct LookInto {
    Life life;
    bool inner;
    bool children;
  };

  explicit WindowTree(xcb_window_t root);

  // The root's children anew, bottom first, as the server has them now.
  void Restart(const std::vector<xcb_window_t>& tops);

  // What the server reports of the children of the root and of the windows
  // looked into.
  void Created(xcb_window_t parent, xcb_window_t window);
  void Destroyed(xcb_window_t window);
  void Reparented(xcb_window_t window, xcb_window_t parent);
  // Just above sibling, or at the bottom when sibling is none.
  void Restacked(xcb_window_t window, xcb_window_t sibling);
  void Circulated(xcb_window_t window, bool onTop);
  void Mapped(xcb_window_t window, bool mapped);

  // Looks into a top-level window, once in its life: whether it does now.
  bool Open(xcb_window_t top);
  // The answers: what a window holds (bottom first), whether it is mapped,
  // how it is marked.
  void TakeChildren(Life life, const xcb_window_t* children, int count);
  void TakeMapped(Life life, bool mapped);
  void TakeMark(Life life, Mark mark);

  // Gives each window to look into now, once.
  void TakeLookIntos(const std::function<void(const LookInto&)>& lookInto);
  std::optional<Change> NextChange();

  std::optional<Life> LifeOf(xcb_window_t window) const;
  // The top-level windows, bottom first.
  const std::vector<xcb_window_t>& Stack() const { return nodes_.at(root_).children; }
  // The top-level window that holds window, or is it; none when the tree
  // does not know the window.
  xcb_window_t TopLevelOf(xcb_window_t window) const;
  // The window of a top-level window that its window manager handles: the
  // one shown there, or else any, marked; none when it holds none marked.
  xcb_window_t ClientOf(xcb_window_t top) const;
  bool ClientIconic(xcb_window_t top) const;
  // Whether window is outer or lies inside it.
  bool Within(xcb_window_t window, xcb_window_t outer) const;

 private:
  // How deep windows are known: the top-level windows are 0 deep, and the
  // windows deepest known hold no windows known.
  static constexpr int kDeepest = 3;

  struct Node {
    xcb_window_t id;
    xcb_window_t parent;
    int depth;
    std::uint64_t serial;
    std::vector<xcb_window_t> children{};  // bottom first
    bool childrenKnown = false;
    bool opened = false;
    bool mapped = false;
    Mark mark = Mark::None;
    // Of a top-level window looked into: its client, and its mark, once
    // known.
    bool clientKnown = false;
    xcb_window_t client = XCB_NONE;
    Mark clientMark = Mark::None;
  };

  Node* Find(xcb_window_t window);
  const Node* Find(xcb_window_t window) const;
  Node* Find(Life life);
  // Adds window on top of parent's children: a new top-level window
  // appears; a window inside one is looked into.
  void Add(xcb_window_t window, Node& parent, bool mapped);
  // Takes the window and all it holds out of the tree.
  void Remove(Node& node);
  void Detach(const Node& node);
  void Attach(Node& node, Node& parent);
  void OpenNode(Node& node);
  // Whether a change of the window, inside a top-level one, can change
  // which is its client: where it is marked or holds one marked. A frame's
  // decorations come and go, move and are mapped and unmapped as they like.
  bool Matters(const Node& node) const;
  bool HoldsMark(const Node& node) const;
  // Its client found anew, and a change queued when it is another one or
  // marked otherwise.
  void Refresh(xcb_window_t window);
  xcb_window_t FirstMarked(const Node& node, bool shown) const;
  xcb_window_t TopOf(const Node& node) const;

  xcb_window_t root_;
  std::uint64_t serials_ = 0;
  std::unordered_map<xcb_window_t, Node> nodes_;
  std::vector<Life> toLookInto_;
  std::vector<Life> due_;  // being given, its memory kept for the next
  std::deque<Change> changes_;
};

}  // namespace windowstack
