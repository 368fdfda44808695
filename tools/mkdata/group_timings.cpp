// The console lines of the timings.
#include "tools/mkdata/group_timings.h"

#include "platform/console.h"

void GROUP_TIMINGS::Print() const
{
    uint64_t total = 0;
    for (const auto& [group, ns] : times_) {
        ConsolePrintf("%-20s %7.3f s\n", group.c_str(), double(ns) / 1e9);
        total += ns;
    }
    ConsolePrintf("%-20s %7.3f s\n", "total", double(total) / 1e9);
}
