// Reading the saved screen resolution at start-up.
#include "session/saved_resolution.h"

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/core/game_values.h"
#include "engine/core/heap.h"

namespace {

constexpr uint32_t kHeapBytesFor800 = 6000000;
constexpr uint32_t kHeapBytesFor1024 = 6500000;

}  // namespace

uint16_t MaxResolutionIndexForHeap(uint32_t heap_bytes)
{
    if (heap_bytes <= kHeapBytesFor800)
        return 0;
    if (heap_bytes <= kHeapBytesFor1024)
        return 1;
    return 2;
}

uint16_t MaxResolutionIndex() { return MaxResolutionIndexForHeap(static_cast<uint32_t>(GLOBAL_HEAP.GetSize())); }

void ReadSavedResolution()
{
    if (!FileExists(SAVED_RESOLUTION_FILE))
        return;
    // Read-only, so that a write-protected game directory still starts.
    engine::FILE file(SAVED_RESOLUTION_FILE);
    file.Reset(engine::file_read);
    uint8_t digit = 0;
    // One byte is enough: text after the digit is ignored, so "1junk" reads as index 1.
    const size_t count = file.Read(&digit, 1);
    // Closed before the count is checked, so the early return for an empty file leaves nothing
    // open.
    file.Close();
    if (count != 1)
        return;
    // For '/' (47) the difference is -1, which the cast turns into 65535; the limit below then
    // applies as it does for '3' or '9'.
    const uint16_t index = static_cast<uint16_t>(digit - '0');
    const uint16_t limit = MaxResolutionIndex();
    SCREEN_RESOLUTION = index > limit ? limit : index;
}
