// Built with the X libraries only.
#ifdef QDV_XCB_SHAPE
#include "platform/windowsystem/serverview/questions.h"

#include <xcb/xcbext.h>

#include <algorithm>
#include <utility>

namespace windowstack {

void Questions::Add(std::uint32_t sequence, xcb_window_t window, Asked what, Take take) {
  pending_.push_back({sequence, window, what, std::move(take)});
}

// True when the same kind of question about the window went out after request `after`, counted
// with wraparound: after 0xFFFFFFF0 and a question at 5 still counts as later.
bool Questions::Waiting(xcb_window_t window, Asked what, std::uint32_t after) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& asked) {
    return asked.window == window && asked.what == what && Before(after, asked.sequence);
  });
}

void Questions::Drop(xcb_window_t window) {
  std::erase_if(pending_, [this, window](const Pending& asked) {
    if (asked.window != window) return false;
    // An answer not read yet is discarded with xcb so that it is thrown away when it comes; one
    // already read is freed along with its Pending.
    if (!asked.read) xcb_discard_reply(c_, asked.sequence);
    return true;
  });
}

bool Questions::ReadFirst() {
  Pending& first = pending_.front();
  void* reply = nullptr;
  xcb_generic_error_t* error = nullptr;
  // Returns false while the answer is not here. An error leaves reply null, which is what Take is
  // given.
  if (!xcb_poll_for_reply(c_, first.sequence, &reply, &error)) return false;
  std::free(error);
  first.read = true;
  first.reply.reset(reply);
  return true;
}

QRegion Questions::TakeFirst() {
  // Off the list first: taking the answer may ask more.
  Pending asked = std::move(pending_.front());
  pending_.pop_front();
  return asked.take(asked.reply.get());
}

QRegion Questions::TakeUpTo(std::uint32_t upTo) {
  QRegion changed;
  // Answers are taken in the order asked: with questions at 7, 9 and 12 and upTo 10, it takes 7
  // and 9 and stops at 12. It also stops at the first answer that has not come.
  while (!pending_.empty() && !Before(upTo, pending_.front().sequence)) {
    if (!pending_.front().read && !ReadFirst()) break;
    changed += TakeFirst();
  }
  return changed;
}

}  // namespace windowstack

#endif
