/*
 * Adds a window manager's bookkeeping to the other client: frameOf_ maps each framed client to its
 * frame, shownIn_ each frame to the client it shows, and each method keeps both in step with the
 * reparenting, mapping and destroying it asks of the server.
 */
#include "xserver/testwindowmanager.h"

xcb_window_t TestWindowManager::Frame(xcb_window_t client, QRect frame, QPoint at,
                                      std::initializer_list<std::uint32_t> decorations, Marked marked) {
  // Window maps the frame, so it is unmapped until the client is inside, and the two come up
  // together.
  const xcb_window_t id = Window(frame);
  Unmap(id);
  if (marked == Marked::First) Mark(client);
  SetFrameExtents(client, decorations);
  Reparent(client, id, at.x(), at.y());
  Map(id);
  frameOf_[client] = id;
  shownIn_[id] = client;
  return id;
}

void TestWindowManager::Mark(xcb_window_t client, State state) {
  const xcb_atom_t wmState = Atom("WM_STATE");
  // WM_STATE holds the state and an icon window, here none, as two 32-bit values of type WM_STATE.
  SetCardinals(client, wmState, wmState, {static_cast<std::uint32_t>(state), XCB_NONE});
}

void TestWindowManager::MoveIntoTab(xcb_window_t client, xcb_window_t frame, QPoint at) {
  HideShown(frame);
  Reparent(client, frame, at.x(), at.y());
  if (const auto old = frameOf_.find(client); old != frameOf_.end()) {
    shownIn_.erase(old->second);
    Destroy(old->second);
  }
  frameOf_[client] = frame;
  shownIn_[frame] = client;
}

void TestWindowManager::ShowTab(xcb_window_t client) {
  // at throws for a client never framed here.
  const xcb_window_t frame = frameOf_.at(client);
  HideShown(frame);
  Map(client);
  shownIn_[frame] = client;
}

void TestWindowManager::Unframe(xcb_window_t client, QPoint where) {
  const auto frame = frameOf_.find(client);
  if (frame == frameOf_.end()) return;
  Reparent(client, Root(), where.x(), where.y());
  shownIn_.erase(frame->second);
  Destroy(frame->second);
  frameOf_.erase(frame);
}

void TestWindowManager::HideShown(xcb_window_t frame) {
  if (const auto shown = shownIn_.find(frame); shown != shownIn_.end()) Unmap(shown->second);
}

xcb_window_t TestWindowManager::FrameOf(xcb_window_t client) const {
  const auto frame = frameOf_.find(client);
  return frame != frameOf_.end() ? frame->second : client;
}

void TestWindowManager::Focus(xcb_window_t client) {
  SetCardinals(Root(), Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, {client});
  Raise(FrameOf(client));
}
