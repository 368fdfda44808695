// Seconds per group of the data set, for `mkdata --timings`: the tool must
// stay fast enough to run before every test. Times are only printed, never
// written into the data.
#pragma once

#include <string>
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
        times_.push_back(GROUP_TIME{group, clock_.NowNs() - start, false});
    }
    /// Notes the time of a group made within the group measured last (side
    /// by side with others), which alone counts for the total.
    void AddPart(const char* group, uint64_t ns) { times_.push_back(GROUP_TIME{group, ns, true}); }
    /// One line per group and the total, on the console.
    void Print() const;

private:
    struct GROUP_TIME {
        std::string group;
        uint64_t ns;
        bool part;
    };
    MonotonicClock clock_;
    std::vector<GROUP_TIME> times_;
};
