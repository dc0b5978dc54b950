#pragma once
// The X server's view of the screen's top-level windows, kept on a
// connection of the program's own (see windowstack.h, which offers it): its
// reports (serverviewreports.cpp) and what it asks of each window
// (serverviewquestions.cpp). Only for code built with the X libraries.

#include "platform/windowsystem/windowlook.h"
#include "platform/windowsystem/xconnection.h"

#include <xcb/shape.h>

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QSocketNotifier;

namespace windowstack {

template <class T>
struct FreeReply {
  void operator()(T* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply<T>>;

class ServerView : public QObject {
 public:
  explicit ServerView(OwnXConnection own);
  ~ServerView() override { xcb_disconnect(c_); }
  ServerView(const ServerView&) = delete;
  ServerView& operator=(const ServerView&) = delete;

  bool Working() const { return !xcb_connection_has_error(c_); }
  void Watch(QObject* receiver, std::function<void()> changed);
  void CatchUp();
  QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored);
  std::vector<WId> OthersAbove(WId window, const std::vector<WId>& own);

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

  // What a window is, asked of the server while it is held still; the
  // answers wait in the queue.
  struct Question {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
  };

  // What the server says of a window, asked without waiting: the answers
  // are taken in as they come, like reports.
  enum class Asked { Kind, Bounding, Input, Shadow, ContentSize, ContentPlace };
  struct Pending {
    xcb_window_t top;     // the top-level window it tells of
    xcb_window_t window;  // the window asked about
    Asked what;
    unsigned sequence;
  };

  struct Watcher {
    QPointer<QObject> receiver;
    std::function<void()> changed;
  };

  static bool Blended();
  // Made on the program's own connection: its ids share that connection's base.
  bool Ours(xcb_window_t window) const { return ownMask_ != 0 && (window & ~ownMask_) == ownBase_; }

  // The view as a whole (serverview.cpp).
  std::unordered_set<xcb_window_t> TopLevelsOf(const std::vector<WId>& windows);
  void Resync();
  void Read();
  void Tell();
  void Take(xcb_generic_event_t* event, bool& changed);
  xcb_window_t TopLevelOf(xcb_window_t window);
  std::vector<TopLevel>::iterator Find(xcb_window_t id);
  bool Remove(xcb_window_t id);
  bool SetMapped(xcb_window_t id, bool mapped);

  // Its reports (serverviewreports.cpp).
  bool Apply(const xcb_generic_event_t& event);
  bool ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence);
  bool ContentChanged(std::uint8_t type, const xcb_generic_event_t& event);
  xcb_window_t TopOfContent(xcb_window_t window);

  // Its questions (serverviewquestions.cpp).
  Question Ask(xcb_window_t window);
  std::optional<TopLevel> Answer(const Question& question);
  void TakeKind(TopLevel& window, const xcb_get_window_attributes_reply_t& attributes);
  void Ask(xcb_window_t top, xcb_window_t window, Asked what);
  void AskAfter(xcb_window_t top, xcb_window_t window, Asked what, std::uint32_t after);
  void Learn(TopLevel& window);
  void LearnMapped();
  void FindContent(TopLevel& window);
  std::optional<xcb_window_t> ProgramWindowIn(xcb_window_t top);
  // Those answers here of the questions asked up to request upTo, or all.
  bool TakeAnswers(std::optional<std::uint32_t> upTo);
  bool TakeAnswer(const Pending& asked, void* reply);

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

// Whether request number a came before b, as the server counts them in 32
// bits.
inline bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

// A window's own size, inside its border.
inline QSize Inner(const WindowLook& look) { return look.rect.size() - 2 * QSize(look.border, look.border); }

// A window's place and size on the screen, its border included.
inline QRect Outer(int x, int y, int width, int height, int border) {
  return {x, y, width + 2 * border, height + 2 * border};
}

}  // namespace windowstack
