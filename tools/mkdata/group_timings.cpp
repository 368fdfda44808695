// The console lines of the timings.
#include "tools/mkdata/group_timings.h"

#include "platform/console.h"

// Prints the entries in the order they were recorded, parts indented, then sums the groups that
// are not parts into the closing total line.
void GROUP_TIMINGS::Print() const
{
    uint64_t total = 0;
    for (const GROUP_TIME& entry : times_) {
        // The two-space indent and an 18-wide name fill the same 20 columns as an unindented name,
        // so the seconds line up; a longer name pushes its own time to the right.
        ConsolePrintf("%s%-*s %7.3f s\n", entry.part ? "  " : "", entry.part ? 18 : 20, entry.group.c_str(),
                      double(entry.ns) / 1e9);
        // Parts overlap the group that contains them: a group of 4 s with parts of 3 s and 2 s
        // adds 4 s here, not 9 s.
        if (!entry.part)
            total += entry.ns;
    }
    ConsolePrintf("%-20s %7.3f s\n", "total", double(total) / 1e9);
}
