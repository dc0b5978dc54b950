#include "platform/pixels/parallelparts.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace parallelparts {

namespace {

// More cores than this add little: the work is mostly memory, which a few
// cores already keep busy.
constexpr int kMostCores = 8;

// Fewer rows of a screen-wide image are done sooner than a helper wakes.
constexpr std::int64_t kLeastPartRows = 128;

// Threads that wait to be asked into a job and take its parts, one after
// another, until none is left. Made at the first job and kept: a thread made
// for each job would cost more than the parts it takes.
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

  // Runs the job with the helpers, or returns false at once while they are
  // on another: a job started from a part would wait for helpers that wait
  // for it.
  bool Run(int parts, const std::function<void(int)>& work) {
    std::unique_lock lock(mutex_);
    if (work_) return false;
    work_ = &work;
    parts_ = parts;
    next_ = 0;
    running_ = 0;
    // Waking a helper costs more than a small part: only as many are asked
    // as there are parts beyond the caller's. When all are, one call wakes
    // them: a call for each would keep the caller from its own part.
    asked_ = std::min(parts - 1, static_cast<int>(threads_.size()));
    const int asked = asked_;
    const bool all = asked == static_cast<int>(threads_.size());
    lock.unlock();
    if (all)
      wake_.notify_all();
    else
      for (int i = 0; i < asked; ++i) wake_.notify_one();
    lock.lock();
    // The caller takes parts itself: helpers that are slow to wake (a busy
    // machine) leave theirs to it.
    TakeParts(lock);
    finished_.wait(lock, [this] { return Finished(); });
    // A helper asked too late finds nothing left: it is not asked into the
    // next job as well.
    asked_ = 0;
    work_ = nullptr;
    const std::exception_ptr error = std::exchange(error_, nullptr);
    lock.unlock();
    if (error) std::rethrow_exception(error);
    return true;
  }

 private:
  void Start(int count) {
    stopping_ = false;
    for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Serve(); });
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

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || asked_ > 0; });
      if (stopping_) return;
      --asked_;
      ++wakeUps_;
      TakeParts(lock);
    }
  }

  bool Finished() const { return next_ == parts_ && running_ == 0; }

  void TakeParts(std::unique_lock<std::mutex>& lock) {
    while (next_ < parts_) {
      const int part = next_++;
      ++running_;
      const std::function<void(int)>& work = *work_;
      lock.unlock();
      std::exception_ptr error;
      try {
        work(part);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      --running_;
      if (error && !error_) {
        error_ = error;
        next_ = parts_;
      }
      if (Finished()) finished_.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  // The job's, while one runs.
  const std::function<void(int)>* work_ = nullptr;
  int parts_ = 0;
  int next_ = 0;
  int running_ = 0;
  int asked_ = 0;
  std::exception_ptr error_;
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
  if (parts > 1 && Count() > 1 && Pool().Run(parts, work)) return;
  for (int part = 0; part < parts; ++part) work(part);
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
