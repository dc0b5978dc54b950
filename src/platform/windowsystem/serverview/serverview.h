#pragma once
// The X server's view of the screen's top-level windows, kept on a
// connection of the program's own (see windowstack.h, which offers it):
// the windows as the server nests them (windowtree.h), what shows of each
// top-level one (windowlook.h), the server's reports
// (serverviewreports.cpp) and what is asked of each window
// (serverviewquestions.cpp), answered in order (questions.h). Only for
// code built with the X libraries.

#include "platform/widgets/watchers.h"
#include "platform/windowsystem/serverview/questions.h"
#include "platform/windowsystem/serverview/windowlook.h"
#include "platform/windowsystem/serverview/windowtree.h"
#include "platform/windowsystem/windowstack.h"
#include "platform/windowsystem/xconnection.h"

#include <xcb/shape.h>

#include <QObject>
#include <QRegion>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QSocketNotifier;

namespace windowstack {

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
  std::vector<Above> OthersAbove(WId window, const std::vector<WId>& own);

 private:
  // A top-level window as it shows.
  struct TopLevel {
    xcb_window_t id;
    std::uint64_t serial;  // of its life in the tree: answers asked in another are not its
    WindowLook look{};
    bool mapped = false;
    bool drawn = true;       // an input-only window shows nothing
    bool kindKnown = false;  // drawn and alpha as the server says
    // The window that what shows of it was asked of: its client, or itself
    // when it holds none; none until it is looked into.
    xcb_window_t content = XCB_NONE;
  };
  // A question asked again after a report, numbered so, only unless the
  // same one asked after it is still to be answered: a window reshaped at
  // every step of a drag is asked once a batch of reports.
  using After = std::optional<std::uint32_t>;

  // Made on the program's own connection: its ids share that connection's base.
  bool Ours(xcb_window_t window) const { return ownMask_ != 0 && (window & ~ownMask_) == ownBase_; }
  // Made by the X server itself, as the root is: a compositing manager's
  // overlay window, which shows what the manager draws, nothing of its own.
  bool ServersOwn(xcb_window_t window) const { return (window & ~idMask_) == (root_ & ~idMask_); }
  static bool Blended();
  // What of a window hides others, or shows, on the screen: nothing while
  // it is unmapped, or its window manager hides it.
  static QRegion Covers(const TopLevel& window);

  // The view as a whole (serverview.cpp).
  std::unordered_set<xcb_window_t> TopLevelsShowing(const std::vector<WId>& windows);
  void Resync();
  void Read();
  QRegion Take(xcb_generic_event_t* report);
  bool TakeNextAnswer(QRegion& changed);
  xcb_window_t TopLevelOf(xcb_window_t window);
  void ReadLater();
  TopLevel* Find(xcb_window_t id);
  // The tree's changes of the top-level windows taken in: where they
  // changed what shows.
  QRegion TakeChanges();

  // Its reports (serverviewreports.cpp): each gives where it changed what shows.
  QRegion Apply(const xcb_generic_event_t& report);
  QRegion Created(const xcb_create_notify_event_t& e);
  QRegion Destroyed(const xcb_destroy_notify_event_t& e);
  QRegion MapChanged(xcb_window_t parent, xcb_window_t window, bool mapped);
  QRegion Configured(const xcb_configure_notify_event_t& e, std::uint32_t sequence);
  QRegion Moved(const xcb_gravity_notify_event_t& e, std::uint32_t sequence);
  QRegion Circulated(const xcb_circulate_notify_event_t& e);
  QRegion Reparented(const xcb_reparent_notify_event_t& e);
  QRegion ShapeChanged(const xcb_shape_notify_event_t& e, std::uint32_t sequence);
  void PropertyChanged(const xcb_property_notify_event_t& e, std::uint32_t sequence);
  void InnerMoved(xcb_window_t window, std::uint32_t sequence);
  TopLevel* TopOfContent(xcb_window_t window);

  // Its questions (serverviewquestions.cpp).
  void TakeKind(TopLevel& top, const xcb_get_window_attributes_reply_t& attributes);
  void Learn(TopLevel& top);
  // Asks what the top-level windows mapped since, and the windows the tree
  // names, hold; the questions go out.
  void SendQuestions();
  QRegion LookAtContent(TopLevel& top);
  void LookAt(TopLevel& top, xcb_window_t content);
  template <class Change>
  QRegion ChangeLook(TopLevel& top, Change&& change);
  template <class Answer, class Use>
  void AskOfTop(const TopLevel& top, Asked what, std::uint32_t sequence, Use take);
  template <class Answer, class Use>
  void AskOfContent(const TopLevel& top, Asked what, std::uint32_t sequence, Use take);
  bool Waiting(xcb_window_t window, Asked what, After after) const;
  void AskKind(const TopLevel& top);
  void AskGeometry(const TopLevel& top);
  void AskBounding(const TopLevel& top, After after = {});
  void AskInput(const TopLevel& top, After after = {});
  void AskShadow(const TopLevel& top, After after = {});
  void AskFrameExtents(const TopLevel& top, After after = {});
  void AskContentSize(const TopLevel& top, After after = {});
  void AskContentPlace(const TopLevel& top, After after = {});
  void AskMark(WindowTree::Life life, After after = {});
  void AskMapped(WindowTree::Life life);
  void AskChildren(WindowTree::Life life);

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
  WindowTree tree_;
  std::unordered_map<xcb_window_t, TopLevel> tops_;
  Questions questions_;
  xcb_generic_event_t* held_ = nullptr;  // a report read after an answer it came before
  bool readDue_ = false;  // a read is queued for when the event loop next turns
  std::vector<xcb_window_t> mapped_;  // mapped since the last batch of reports, to learn about
  std::optional<std::uint32_t> validFrom_;  // reports of requests before this one are stale
  Watchers<const QRegion&> watchers_;
};

}  // namespace windowstack
