#pragma once
// What the view of the X server asks without waiting, and the answers. The
// server answers in the order asked, among its reports: each answer is
// taken once it is here and every report the server sent before it is
// taken, so that an answer about a window as it was gives way to the
// reports of what happened to it since. Only for code built with the X
// libraries.

#include <xcb/xcb.h>

#include <QRegion>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>

namespace windowstack {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Whether request number a came before b, as the server counts them in 32
// bits.
inline bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

// What a question asks of a window: the same question is asked again only
// once the one asked before is answered.
enum class Asked {
  Kind,
  Geometry,
  Bounding,
  Input,
  Shadow,
  FrameExtents,
  ContentSize,
  ContentPlace,
  Mark,
  Mapped,
  Children
};

class Questions {
 public:
  // Takes an answer, null when the server answered with an error, and
  // gives where on the screen that changed what shows.
  using Take = std::function<QRegion(const void* reply)>;

  explicit Questions(xcb_connection_t* c) : c_(c) {}

  // The question sent as request number `sequence`.
  void Add(std::uint32_t sequence, xcb_window_t window, Asked what, Take take);
  // Whether the question of `what` about window, asked after request
  // number `after`, is still to be answered.
  bool Waiting(xcb_window_t window, Asked what, std::uint32_t after) const;
  bool Empty() const { return pending_.empty(); }
  // Drops the questions about a window gone, unanswered: a storm of
  // short-lived windows costs no more than their reports.
  void Drop(xcb_window_t window);

  // The first question's answer: whether it was read before, read now if
  // it is here, its request's number, and taken.
  bool FirstRead() const { return pending_.front().read; }
  bool ReadFirst();
  std::uint32_t FirstSequence() const { return pending_.front().sequence; }
  QRegion TakeFirst();
  // The answers to the questions asked before request number upTo, as far
  // as they are here.
  QRegion TakeUpTo(std::uint32_t upTo);

 private:
  struct Pending {
    std::uint32_t sequence;
    xcb_window_t window;
    Asked what;
    Take take;
    bool read = false;
    Reply<void> reply{};
  };

  xcb_connection_t* c_;
  std::deque<Pending> pending_;  // in the order asked
};

}  // namespace windowstack
