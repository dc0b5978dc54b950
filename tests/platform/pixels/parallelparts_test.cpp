// A job's parts run on the caller and on helper threads: a job started inside
// a part, a part that throws, how many helpers a job wakes, and a machine of
// one core.

#include "platform/pixels/parallelparts.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using parallelparts::WakeUpsForTesting;

// Far longer than any wait here takes on a busy machine.
constexpr std::chrono::milliseconds kGenerous = 30s;

constexpr int kCores = 4;

// Whether `happened` comes true within the limit, looked at every millisecond.
bool Within(std::chrono::milliseconds limit, const std::function<bool()>& happened) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!happened()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Runs `work` on a thread of its own and waits for it to end. Threads that
// wait on each other do so for good: the test program ends at once, with the
// failure, rather than hang on them later.
void EndsWithin(const std::string& what, const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> ended = task.get_future();
  std::thread(std::move(task)).detach();
  if (ended.wait_for(kGenerous) == std::future_status::ready) return ended.get();
  ADD_FAILURE() << what << " has not ended after " << kGenerous.count() << " ms: its threads wait on each other";
  std::fflush(stdout);
  std::_Exit(EXIT_FAILURE);
}

// Parts that wait for each other until all of them run at once: each on a
// thread of its own.
class Meeting {
 public:
  explicit Meeting(int parts) : parts_(parts) {}

  void Arrive() {
    {
      const std::lock_guard lock(mutex_);
      threads_.insert(std::this_thread::get_id());
    }
    ++arrived_;
    EXPECT_TRUE(Within(kGenerous, [this] { return arrived_ >= parts_; }))
        << "only " << arrived_ << " of " << parts_ << " parts ran at once";
  }

  int Threads() {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(threads_.size());
  }

 private:
  const int parts_;
  std::atomic<int> arrived_{0};
  std::mutex mutex_;
  std::set<std::thread::id> threads_;
};

// As on a machine of four cores, whatever this one has: the caller and three
// helpers. The helpers made for the test end with it, also those a fault
// left waiting.
class FourCores {
 public:
  FourCores() { parallelparts::SetCoresForTesting(kCores); }
  ~FourCores() {
    EndsWithin("stopping the helpers", [this] { parallelparts::SetCoresForTesting(machine_); });
  }
  FourCores(const FourCores&) = delete;
  FourCores& operator=(const FourCores&) = delete;

 private:
  const int machine_ = parallelparts::Count();
};

class ParallelParts : public ::testing::Test {
  FourCores cores_;
};

// A fill of a large surface inside a part starts a job of its own: on the
// caller's part and on every helper's it runs there and then, and wakes no
// helper.
TEST_F(ParallelParts, AJobStartedInAPartRunsWholeOnThatPartsThread) {
  constexpr int kInner = 3;
  Meeting meeting(kCores);
  std::array<std::thread::id, kCores> outer{};
  std::array<std::array<std::thread::id, kInner>, kCores> inner{};
  const std::int64_t wakeUps = WakeUpsForTesting();
  EndsWithin("the job", [&] {
    parallelparts::Run(kCores, [&](int part) {
      const auto p = static_cast<std::size_t>(part);
      outer[p] = std::this_thread::get_id();
      meeting.Arrive();
      parallelparts::Run(kInner, [&](int i) { inner[p][static_cast<std::size_t>(i)] = std::this_thread::get_id(); });
    });
  });
  EXPECT_EQ(meeting.Threads(), kCores);
  for (std::size_t p = 0; p < kCores; ++p)
    for (std::size_t i = 0; i < kInner; ++i)
      EXPECT_EQ(inner[p][i], outer[p]) << "part " << i << " of the job started in part " << p;
  EXPECT_EQ(WakeUpsForTesting() - wakeUps, kCores - 1);
}

enum class Thrower { kCaller, kHelpers };

std::string Name(Thrower thrower) { return thrower == Thrower::kCaller ? "OnTheCaller" : "OnAHelper"; }
void PrintTo(Thrower thrower, std::ostream* os) { *os << Name(thrower); }

class ParallelPartsThrown : public ::testing::TestWithParam<Thrower> {
  FourCores cores_;
};

// The exception reaches the caller of Run, and only once no part runs: a
// part still at work would use what the caller is about to unwind.
TEST_P(ParallelPartsThrown, ReachesTheCallerOnceEveryPartHasEnded) {
  const bool onCaller = GetParam() == Thrower::kCaller;
  const std::string message = onCaller ? "thrown on the caller" : "thrown on a helper";
  Meeting meeting(kCores);
  std::atomic<int> ended{0};
  std::atomic<bool> caught{false};
  int endedWhenCaught = -1;
  std::string what;
  EndsWithin("the job", [&] {
    const std::thread::id caller = std::this_thread::get_id();
    try {
      parallelparts::Run(kCores, [&](int) {
        meeting.Arrive();
        if ((std::this_thread::get_id() == caller) == onCaller) {
          ++ended;
          throw std::runtime_error(message);
        }
        // Long enough to see a caller that got the exception too soon.
        Within(200ms, [&] { return caught.load(); });
        ++ended;
      });
    } catch (const std::runtime_error& e) {
      endedWhenCaught = ended;
      caught = true;
      what = e.what();
    }
  });
  EXPECT_EQ(what, message);
  EXPECT_EQ(endedWhenCaught, kCores) << "parts still ran when the exception reached the caller";

  std::atomic<int> ran{0};
  parallelparts::Run(kCores, [&](int) { ++ran; });
  EXPECT_EQ(ran, kCores) << "the job after the exception";
}

INSTANTIATE_TEST_SUITE_P(Part, ParallelPartsThrown, ::testing::Values(Thrower::kCaller, Thrower::kHelpers),
                         [](const auto& info) { return Name(info.param); });

class ParallelPartsWakeUps : public ::testing::TestWithParam<int> {
  FourCores cores_;
};

// Waking a helper costs more than a small part: a job wakes one for each
// part beyond the caller's, up to all of them, and no more.
TEST_P(ParallelPartsWakeUps, AJobWakesAHelperForEachPartBeyondTheCallers) {
  const int parts = GetParam();
  constexpr int kJobs = 10;
  const std::int64_t wakeUps = WakeUpsForTesting();
  for (int job = 0; job < kJobs; ++job) {
    Meeting meeting(parts);
    parallelparts::Run(parts, [&](int) { meeting.Arrive(); });
    EXPECT_EQ(meeting.Threads(), parts) << "job " << job;
  }
  EXPECT_EQ(WakeUpsForTesting() - wakeUps, kJobs * (parts - 1));
}

INSTANTIATE_TEST_SUITE_P(Parts, ParallelPartsWakeUps, ::testing::Range(1, kCores + 1));

// On one core there is no helper: the caller runs every part in turn, and a
// part's exception ends the job there.
TEST_F(ParallelParts, OnOneCoreTheCallerRunsThePartsInTurn) {
  parallelparts::SetCoresForTesting(1);
  EXPECT_EQ(parallelparts::Count(), 1);
  EXPECT_EQ(parallelparts::PartsOfRows(2160), 1);
  const std::int64_t wakeUps = WakeUpsForTesting();
  std::vector<int> ran;
  std::set<std::thread::id> threads;
  parallelparts::Run(4, [&](int part) {
    ran.push_back(part);
    threads.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(threads, std::set{std::this_thread::get_id()});

  ran.clear();
  EXPECT_THROW(parallelparts::Run(4,
                   [&](int part) {
                     ran.push_back(part);
                     if (part == 1) throw std::runtime_error("part 1");
                   }),
               std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{0, 1}));
  EXPECT_EQ(WakeUpsForTesting(), wakeUps);
}

}  // namespace
