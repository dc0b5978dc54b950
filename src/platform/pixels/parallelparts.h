#pragma once
// Work on a large image split into parts that other cores take on at once:
// a screen-sized overlay's background fill and its composition each cost
// more than showing the whole picture once, and they are the same work on
// every row. The caller takes parts too. Its callers see one thread: Run
// returns, or throws, only after every part has ended, and between jobs the
// helpers touch nothing.

#include <cstdint>
#include <functional>

namespace parallelparts {

// How many parts the work is best split into: the cores there are, within
// reason.
int Count();

// Runs work(part) for every part from 0 up to parts, on the caller's thread
// and on a helper thread for each part beyond the first, as far as there are
// helpers; returns once all are done. Parts must not share what they write.
// A job started while another runs, from one of its parts say, runs whole
// there and then on the thread that started it. When a part throws, the
// parts not begun yet are left out, and the first exception thrown reaches
// the caller once the parts begun have ended.
void Run(int parts, const std::function<void(int part)>& work);

// How many parts `rows` rows of a screen-wide image are best split into:
// one a core, each of enough rows to be worth it.
int PartsOfRows(std::int64_t rows);

// Runs work(from, to) for the rows top up to bottom, split into `parts`
// bands one after another, as Run does.
void RunRows(int parts, std::int64_t top, std::int64_t bottom,
             const std::function<void(std::int64_t from, std::int64_t to)>& work);

// Tests run jobs as on a machine of this many cores (Count() gives it back),
// with one helper thread fewer; never while a job runs.
void SetCoresForTesting(int cores);
// How often a helper thread has been woken for a job, for tests.
std::int64_t WakeUpsForTesting();

}  // namespace parallelparts
