#pragma once
// A window manager that reparents, written for the tests: it does each step
// when the test asks, so that what real managers do only now and then
// happens every time. A client marked managed (WM_STATE) only after it
// was framed, as a manager may mark it late; one moved straight from its
// frame into another, as tabs are; a frame left mapped while its client is
// marked Iconic, as mutter keeps minimised windows and those of other
// workspaces; frames larger than what they show, as mutter's invisible
// borders are.

#include "xserver/otherclient.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <initializer_list>
#include <unordered_map>

class TestWindowManager : public OtherClient {
 public:
  enum class State : std::uint32_t { Normal = 1, Iconic = 3 };
  enum class Marked { First, Later };

  // Frames the client: a frame at `frame` on the screen, the client taken
  // into it at `at` within it, with the decorations named around it (left,
  // right, top, bottom), then the frame mapped. The client is marked
  // managed before, or only when the test calls Mark. Gives the frame.
  xcb_window_t Frame(xcb_window_t client, QRect frame, QPoint at, std::initializer_list<std::uint32_t> decorations,
                     Marked marked = Marked::First);
  // Marks the client (WM_STATE) as the manager handles it now.
  void Mark(xcb_window_t client, State state = State::Normal);
  // The decorations named around a client anew: left, right, top, bottom.
  void SetFrameExtents(xcb_window_t client, std::initializer_list<std::uint32_t> decorations) {
    SetMargins(client, "_NET_FRAME_EXTENTS", decorations);
  }
  // Takes the client out of its frame straight into another one, at `at`,
  // as the tab shown there: the client shown there before is unmapped, and
  // the old frame destroyed.
  void MoveIntoTab(xcb_window_t client, xcb_window_t frame, QPoint at);
  // Shows another tab of a frame: that client is mapped, the one shown
  // before unmapped.
  void ShowTab(xcb_window_t client);
  // What the X server does to a client when its window manager ends: puts
  // it back on the root, on top, where it showed, and destroys its frame.
  // A manager that starts again frames it anew.
  void Unframe(xcb_window_t client, QPoint where);
  // Gives the client the focus, as the user's click has a manager do: names
  // it the active window and raises its frame (or the client itself, when
  // it is not framed).
  void Focus(xcb_window_t client);
  // The frame a client is in; the client itself when it is not framed.
  xcb_window_t FrameOf(xcb_window_t client) const;

 private:
  std::unordered_map<xcb_window_t, xcb_window_t> frameOf_;  // of each client
  std::unordered_map<xcb_window_t, xcb_window_t> shownIn_;  // the client each frame shows

  void HideShown(xcb_window_t frame);
};
