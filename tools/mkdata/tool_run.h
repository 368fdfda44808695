// The data tool's run on a started machine: its heap, the storable classes,
// the data set, and the report of a failure.
#pragma once

/// The tool's heap, critical-error handler and storable classes, on a
/// started machine; the programs that draw the tool's art start the same way.
void StartToolEngine();

#include "tools/mkdata/data_set_groups.h"

/// Makes the data set on the tool's drives (ToolDriveRoots) and returns the
/// exit code: 0 when every file was written, 1 after an error, which is
/// printed as "mkdata: <text>". With `print_timings` the seconds of each
/// group follow on the console; `run` says how the groups are made.
int RunTool(bool print_timings = false, GROUP_RUN run = GROUP_RUN::side_by_side);
