#pragma once
// The X server's view of the screen's top-level windows, kept on a
// connection of the program's own (see windowstack.h, which offers it): its
// reports (serverviewreports.cpp) and what it asks of each window
// (serverviewquestions.cpp). Only for code built with the X libraries.

#include "platform/widgets/watchers.h"
#include "platform/windowsystem/serverview/windowlook.h"
#include "platform/windowsystem/xconnection.h"

#include <xcb/shape.h>

#include <QObject>
#include <QRegion>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QSocketNotifier;

namespace windowstack {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

class ServerView : public QObject {
 public:
  explicit ServerView(OwnXConnection own);
  ~ServerView() override;
  ServerView(const ServerView&) = delete;
  ServerView& operator=(const ServerView&) = delete;

  bool Working() const { return !xcb_connection_has_error(c_); }
  void Watch(QObject* receiver, std::function<void(const QRegion&)> changed) {
    watchers_.Add(receiver, std::move(changed));
  }
  void CatchUp();
  QRegion Showing(const std::vector<WId>& shown, const std::vector<WId>& ignored);
  QRegion Frames(const std::vector<WId>& windows);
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
    // The program's window it holds, once found: itself when it holds none.
    xcb_window_t content = XCB_NONE;
    int searching = 0;  // questions of the search for it not yet answered
  };

  // What a window is, asked while the server is held still and waited for.
  struct Description {
    xcb_window_t window;
    xcb_get_window_attributes_cookie_t attributes;
    xcb_get_geometry_cookie_t geometry;
  };

  // What the server says of a window, asked without waiting: the answers
  // are taken in as they come, in the order the server sent them among its
  // reports.
  enum class Asked {
    Kind, Geometry, Bounding, Input, Shadow, FrameExtents, ContentSize, ContentPlace, Managed, Children
  };
  struct Pending {
    xcb_window_t top;     // the top-level window it tells of
    xcb_window_t window;  // the window asked about
    Asked what;
    std::uint32_t sequence;
    int depth = 0;  // of window in top, for the search of the program's window
    bool answered = false;  // read ahead of a report the server sent before it
    Reply<void> reply;
  };

  // Made on the program's own connection: its ids share that connection's base.
  bool Ours(xcb_window_t window) const { return ownMask_ != 0 && (window & ~ownMask_) == ownBase_; }
  // Made by the X server itself, as the root is: a compositing manager's
  // overlay window, which shows what the manager draws, nothing of its own.
  bool ServersOwn(xcb_window_t window) const { return (window & ~idMask_) == (root_ & ~idMask_); }
  static bool Blended();
  // What of a window hides others, or shows, on the screen: nothing while
  // it is unmapped.
  static QRegion Covers(const TopLevel& window);

  // The view as a whole (serverview.cpp).
  std::unordered_set<xcb_window_t> TopLevelsOf(const std::vector<WId>& windows);
  void Resync();
  void Read();
  QRegion Take(xcb_generic_event_t* report);
  bool TakeNextAnswer(QRegion& changed);
  xcb_window_t TopLevelOf(xcb_window_t window);
  void ReadLater();
  std::vector<TopLevel>::iterator Find(xcb_window_t id);
  QRegion Remove(xcb_window_t id);

  // Its reports (serverviewreports.cpp): each gives where it changed what shows.
  QRegion Apply(const xcb_generic_event_t& report);
  QRegion Restacked(const xcb_configure_notify_event_t& e, std::uint32_t sequence);
  QRegion ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence);
  QRegion ContentChanged(std::uint8_t type, const xcb_generic_event_t& report);
  QRegion GivenBack(xcb_window_t window, int x, int y);
  QRegion LookAgain(TopLevel& frame);
  void PropertyChanged(const xcb_property_notify_event_t& e, std::uint32_t sequence);
  TopLevel* TopOfContent(xcb_window_t window);

  // Its questions (serverviewquestions.cpp).
  Description Describe(xcb_window_t window);
  std::optional<TopLevel> TopLevelFrom(const Description& description);
  void TakeKind(TopLevel& window, const xcb_get_window_attributes_reply_t& attributes);
  void Ask(xcb_window_t top, xcb_window_t window, Asked what, int depth = 0);
  void AskAfter(xcb_window_t top, xcb_window_t window, Asked what, std::uint32_t after);
  void Learn(TopLevel& window);
  void LearnMapped();
  void Search(TopLevel& top, xcb_window_t window, int depth);
  void Found(TopLevel& top, xcb_window_t content);
  // Whether the answer is here; it is kept with the question.
  bool Answered(Pending& asked);
  // The answers of the questions asked up to request upTo.
  QRegion TakeAnswers(std::uint32_t upTo);
  QRegion TakeFirstAnswer();
  void TakeAnswer(TopLevel& window, const Pending& asked, void* reply);
  void TakeSearchAnswer(TopLevel& top, const Pending& asked, void* reply);

  xcb_connection_t* c_;
  xcb_window_t root_;
  std::uint32_t idMask_;
  std::uint8_t shapeEvent_ = 0;  // none without the Shape extension
  std::uint32_t ownBase_ = 0;
  std::uint32_t ownMask_ = 0;
  xcb_atom_t wmState_ = XCB_NONE;
  xcb_atom_t shadow_ = XCB_NONE;
  xcb_atom_t frameExtents_ = XCB_NONE;
  std::unordered_map<xcb_visualid_t, std::uint8_t> depthOf_;
  QSocketNotifier* notifier_ = nullptr;
  std::vector<TopLevel> stack_;  // bottom first
  std::unordered_map<xcb_window_t, xcb_window_t> topLevelOf_;
  std::unordered_map<xcb_window_t, xcb_window_t> contentOf_;  // the frame that holds each
  std::deque<Pending> pending_;  // in the order asked
  xcb_generic_event_t* held_ = nullptr;  // a report read after an answer it came before
  bool readDue_ = false;  // a read is queued for when the event loop next turns
  std::vector<xcb_window_t> mapped_;  // mapped since the last batch of reports, to learn about
  std::optional<std::uint32_t> validFrom_;  // reports of requests before this one are stale
  Watchers<const QRegion&> watchers_;
};

// Whether request number a came before b, as the server counts them in 32
// bits.
inline bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

// A window's place and size on the screen, its border included.
inline QRect Outer(int x, int y, int width, int height, int border) {
  return {x, y, width + 2 * border, height + 2 * border};
}

}  // namespace windowstack
