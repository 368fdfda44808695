// The heap's failure path: its state goes to a fresh "HEAP.LOG", a console
// line names the failure, and the error is thrown.
#include <cstdio>

#include "engine/core/heap.h"
#include "engine/core/logfile.h"
#include "platform/console.h"
#include "platform/pc.h"

void HEAP::Dump(LOGFILE& log) const
{
    const auto start = static_cast<long>(reinterpret_cast<intptr_t>(start_));
    char line[128];
    std::snprintf(line, sizeof line, "    Start: % 8ld ", start);
    log.Print(line);
    std::snprintf(line, sizeof line, "     Size: % 8ld ", static_cast<long>(size_bytes_));
    log.Print(line);
    std::snprintf(line, sizeof line, "    Avail: % 8ld ", static_cast<long>(LargestFree()));
    log.Print(line);
    std::snprintf(line, sizeof line, " MaxAvail: % 8ld ", static_cast<long>(TotalFree()));
    log.Print(line);
    log.Print(" offset  :   prev   :   next   :   free   :  alloc");
    if (!IsSetUp()) {
        return;
    }
    // Links print as offsets from the start; a missing link as minus the
    // start address, as a null pointer would.
    auto link = [start](uint32_t offset) { return offset == no_link ? -start : static_cast<long>(offset); };
    for (uint32_t at = head_; at != no_link;) {
        const FREE_HEADER entry = Load(at);
        const long allocated = link(entry.next) - static_cast<long>(at) - entry.size;
        std::snprintf(line, sizeof line, "% 8ld : % 8ld : % 8ld : % 8ld : % 8ld", static_cast<long>(at),
                      link(entry.prev), link(entry.next), static_cast<long>(entry.size), allocated);
        log.Print(line);
        at = entry.next;
    }
}

void HEAP::Error(uint8_t code) const
{
    const char* text = HEAP_ERROR::Text(code);
    if (PlatformRunning()) {
        // The log is a report only: failing to write it must not hide the
        // heap's own error.
        try {
            LOGFILE log("HEAP.LOG");
            log.Print(text);
            Dump(log);
        } catch (const BASE_ERROR&) {
        }
    }
    ConsolePrintf("CRITICAL ERROR: HEAP %s!\n", text);
    throw HEAP_ERROR(code);
}
