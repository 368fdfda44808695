// The data tool's start-up and its one job.
#include "tools/mkdata/tool_run.h"

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/dos_utils.h"
#include "engine/core/dpmi_memory.h"
#include "engine/core/heap.h"
#include "engine/gfx/gfx_classes.h"
#include "platform/console.h"
#include "platform/pc.h"
#include "tools/mkdata/data_set.h"
#include "tools/mkdata/group_timings.h"

namespace {

/// Room for the largest pictures the tool builds and their stored copies.
constexpr uint32_t kToolHeapBytes = 48u * 1024 * 1024;
/// Keeps every object aligned, as in the programs.
constexpr uint32_t kToolHeapGranularity = 16;

}  // namespace

void StartToolEngine()
{
    const uintptr_t block = DpmiAlloc(kToolHeapBytes, dpmi_extended | dpmi_zero_fill);
    GLOBAL_HEAP.Setup(LinearToHost(block), kToolHeapBytes, kToolHeapGranularity);
    InstallCriticalErrorHandler();
    RegisterCoreClasses();
    RegisterGfxClasses();
}

int RunTool(bool print_timings, GROUP_RUN run)
{
    try {
        StartToolEngine();
        GROUP_TIMINGS timings;
        MakeDataSet(ToolDriveRoots(), timings, run);
        if (print_timings)
            timings.Print();
        return 0;
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("mkdata: %s\n", error.what());
        return 1;
    }
}
