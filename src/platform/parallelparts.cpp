#include "platform/parallelparts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace parallelparts {

namespace {

// More cores than this add little: the work is mostly memory, which a few
// cores already keep busy.
constexpr int kMostCores = 8;

// Fewer rows of a screen-wide image are done sooner than a helper wakes.
constexpr std::int64_t kLeastPartRows = 128;

// Threads that wait for a job and take its parts, one after another, until
// none is left. Made at the first job and kept: a thread made for each
// job would cost more than the parts it takes.
class Helpers {
 public:
  explicit Helpers(int count) { Start(count); }
  ~Helpers() { Stop(); }
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  void Restart(int count) {
    Stop();
    Start(count);
  }

  std::int64_t WakeUps() {
    const std::lock_guard lock(mutex_);
    return wakeUps_;
  }

  void Run(int parts, const std::function<void(int)>& work) {
    std::unique_lock lock(mutex_);
    work_ = &work;
    parts_ = parts;
    next_ = 0;
    done_ = 0;
    ++job_;
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    // The caller takes parts itself: helpers that are slow to wake (a busy
    // machine) leave theirs to it.
    TakeParts(lock);
    finished_.wait(lock, [this, parts] { return done_ == parts; });
    work_ = nullptr;
  }

 private:
  void Start(int count) {
    stopping_ = false;
    for (int i = 0; i < count; ++i) threads_.emplace_back([this, seen = job_] { Serve(seen); });
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
  }

  void Serve(unsigned long seen) {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this, &seen] { return stopping_ || job_ != seen; });
      if (stopping_) return;
      seen = job_;
      ++wakeUps_;
      TakeParts(lock);
    }
  }

  void TakeParts(std::unique_lock<std::mutex>& lock) {
    while (work_ && next_ < parts_) {
      const int part = next_++;
      const std::function<void(int)>& work = *work_;
      lock.unlock();
      work(part);
      lock.lock();
      if (++done_ == parts_) finished_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int)>* work_ = nullptr;
  int parts_ = 0;
  int next_ = 0;
  int done_ = 0;
  unsigned long job_ = 0;
  std::int64_t wakeUps_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

std::atomic<int>& Cores() {
  static std::atomic<int> cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostCores);
  return cores;
}

Helpers& Pool() {
  static Helpers helpers(Count() - 1);
  return helpers;
}

}  // namespace

int Count() { return Cores().load(std::memory_order_relaxed); }

void Run(int parts, const std::function<void(int)>& work) {
  if (parts <= 1 || Count() == 1) {
    for (int part = 0; part < parts; ++part) work(part);
    return;
  }
  Pool().Run(parts, work);
}

int PartsOfRows(std::int64_t rows) {
  return static_cast<int>(std::clamp<std::int64_t>(rows / kLeastPartRows, 1, Count()));
}

void RunRows(int parts, std::int64_t top, std::int64_t bottom,
             const std::function<void(std::int64_t from, std::int64_t to)>& work) {
  const std::int64_t rows = bottom - top;
  Run(parts, [&](int part) { work(top + rows * part / parts, top + rows * (part + 1) / parts); });
}

void SetCoresForTesting(int cores) {
  Cores().store(cores, std::memory_order_relaxed);
  Pool().Restart(cores - 1);
}

std::int64_t WakeUpsForTesting() { return Pool().WakeUps(); }

}  // namespace parallelparts
