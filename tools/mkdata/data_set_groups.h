// Groups of data-set files that depend on nothing but the folders: made one
// by one in this process, or side by side, each in a copy of this process
// (a child process), which makes the same bytes without sharing the tool's
// heap or machine with another group.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/mkdata/group_timings.h"

enum class GROUP_RUN { one_by_one, side_by_side };

struct DATA_SET_GROUP {
    std::string name;
    /// A rough measure of the group's work; side by side the heaviest
    /// start first, so that no heavy group starts last and runs alone.
    int weight;
    std::function<void()> make;
};

/// Makes every group, side by side with as many at once as the host has
/// processors (heaviest first), or one by one in list order. Each group's time goes to
/// `timings` (side by side under the time of all of them). The first group
/// that failed is thrown as MKDATA_ERROR naming it, with its error's text.
void MakeGroups(const std::vector<DATA_SET_GROUP>& groups, GROUP_TIMINGS& timings, GROUP_RUN run);
