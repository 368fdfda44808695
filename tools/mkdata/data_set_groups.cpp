// The groups in child processes: a child reports the nanoseconds its group
// took, or the text of the error that stopped it.
#include "tools/mkdata/data_set_groups.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/base_error.h"
#include "platform/child_processes.h"
#include "platform/clock.h"
#include "tools/mkdata/mkdata_error.h"

void MakeGroups(const std::vector<DATA_SET_GROUP>& groups, GROUP_TIMINGS& timings, GROUP_RUN run)
{
    if (run == GROUP_RUN::one_by_one) {
        for (const DATA_SET_GROUP& group : groups)
            timings.Measure(group.name.c_str(), group.make);
        return;
    }
    // Sorting indices leaves the groups in place: weights 3, 1, 6 give the order 2, 0, 1.
    std::vector<size_t> order(groups.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Groups of equal weight keep their list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return groups[a].weight > groups[b].weight; });
    std::vector<CHILD_JOB> jobs;
    for (const size_t index : order) {
        const DATA_SET_GROUP& group = groups[index];
        // The job holds a reference into `groups`, which must therefore stay unchanged until the
        // children have run.
        jobs.push_back([&group](std::string& report) {
            try {
                MonotonicClock clock;
                const uint64_t start = clock.NowNs();
                group.make();
                // On success the report is a plain decimal number, which the parent parses back
                // below.
                report = std::to_string(clock.NowNs() - start);
                return true;
            } catch (const BASE_ERROR& error) {
                report = error.what();
                return false;
            }
        });
    }
    std::vector<CHILD_OUTCOME> outcomes;
    timings.Measure("groups side by side", [&] { outcomes = RunInChildProcesses(jobs, HostProcessorCount()); });
    // Outcomes come in job order; this maps them back to list order. With the order 2, 0, 1,
    // outcome 0 belongs to group 2.
    std::vector<const CHILD_OUTCOME*> outcome_of(groups.size());
    for (size_t i = 0; i < order.size(); ++i)
        outcome_of[order[i]] = &outcomes[i];
    // Walking in list order makes the error thrown that of the first failed group in the list,
    // whichever child stopped first.
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!outcome_of[i]->succeeded)
            throw MKDATA_ERROR((groups[i].name + " failed").c_str(), outcome_of[i]->report);
        timings.AddPart(groups[i].name.c_str(), std::stoull(outcome_of[i]->report));
    }
}
