// Seconds per group of the data set, for `mkdata --timings`: the tool must
// stay fast enough to run before every test. Times are only printed, never
// written into the data.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"

class GROUP_TIMINGS {
public:
    /// Runs `make` and notes how long it took under `group`.
    template <class F>
    void Measure(const char* group, F&& make)
    {
        const uint64_t start = clock_.NowNs();
        make();
        times_.emplace_back(group, clock_.NowNs() - start);
    }
    /// One line per group and the total, on the console.
    void Print() const;

private:
    MonotonicClock clock_;
    std::vector<std::pair<std::string, uint64_t>> times_;
};
