// Copying and filling the short runs of pixels that sprite lines are made
// of. Runs are mostly a few to a few dozen pixels, where a call to the C
// library's block routines costs more than the move itself; the tail of a
// run is done by one more block that overlaps the one before it.
#pragma once

#include <cstdint>
#include <cstring>

/// Copies `count` pixels (count >= 0); the source and destination ranges
/// do not overlap.
inline void CopyPixelRun(uint8_t* dest, const uint8_t* source, int count)
{
    if (count >= 8) {
        uint64_t eight;
        for (int done = 0; count - done > 8; done += 8) {
            std::memcpy(&eight, source + done, 8);
            std::memcpy(dest + done, &eight, 8);
        }
        std::memcpy(&eight, source + count - 8, 8);
        std::memcpy(dest + count - 8, &eight, 8);
    } else if (count >= 4) {
        uint32_t head;
        uint32_t tail;
        std::memcpy(&head, source, 4);
        std::memcpy(&tail, source + count - 4, 4);
        std::memcpy(dest, &head, 4);
        std::memcpy(dest + count - 4, &tail, 4);
    } else if (count >= 2) {
        uint16_t head;
        uint16_t tail;
        std::memcpy(&head, source, 2);
        std::memcpy(&tail, source + count - 2, 2);
        std::memcpy(dest, &head, 2);
        std::memcpy(dest + count - 2, &tail, 2);
    } else if (count == 1) {
        *dest = *source;
    }
}

/// Stores `value` into `count` pixels (count >= 0).
inline void FillPixelRun(uint8_t* dest, uint8_t value, int count)
{
    const uint64_t eight = 0x0101010101010101ull * value;
    if (count >= 8) {
        for (int done = 0; count - done > 8; done += 8) std::memcpy(dest + done, &eight, 8);
        std::memcpy(dest + count - 8, &eight, 8);
    } else if (count >= 4) {
        std::memcpy(dest, &eight, 4);
        std::memcpy(dest + count - 4, &eight, 4);
    } else if (count >= 2) {
        std::memcpy(dest, &eight, 2);
        std::memcpy(dest + count - 2, &eight, 2);
    } else if (count == 1) {
        *dest = value;
    }
}
