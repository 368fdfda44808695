// The heap report of the game's start-up (code page 437 text).
#include "session/heap_report.h"

#include "engine/core/heap.h"
#include "platform/console.h"

void ReportHeapSize(bool german)
{
    const long size = GLOBAL_HEAP.GetSize();
    if (german) {
        ConsolePrintf("%ld Bytes f\x81r HEAP alloziert.\n", size);
    } else {
        ConsolePrintf("%ld bytes for game heap allocated.\n", size);
    }
}
