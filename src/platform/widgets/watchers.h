#pragma once
// Those who asked to hear of a change, each for as long as its receiver
// lives: a receiver destroyed is dropped, never called.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class Watchers {
 public:
  void Add(QObject* receiver, std::function<void(Args...)> changed) {
    list_.push_back({receiver, std::make_shared<std::function<void(Args...)>>(std::move(changed))});
  }

  // A call may add watchers or destroy receivers: those added hear from the
  // next change on, and one destroyed meanwhile is not called. Each call
  // goes to the function as it was added, which keeps what it learns from
  // one change to the next.
  void Tell(const Args&... args) {
    std::erase_if(list_, [](const Watcher& w) { return w.receiver.isNull(); });
    for (const Watcher& w : std::vector<Watcher>(list_))
      if (w.receiver) (*w.changed)(args...);
  }

 private:
  struct Watcher {
    QPointer<QObject> receiver;
    std::shared_ptr<std::function<void(Args...)>> changed;
  };
  std::vector<Watcher> list_;
};
