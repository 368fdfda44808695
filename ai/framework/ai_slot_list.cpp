// The fixed lists of task slot numbers of a computer player.
#include "ai/framework/ai_slot_list.h"

namespace ai_slot_list {

namespace {
constexpr int16_t UNUSED = -1;
}

bool Append(int16_t* entries, uint16_t capacity, uint16_t& count, int16_t value)
{
    for (uint16_t i = 0; i < capacity; ++i) {
        if (entries[i] == UNUSED) {
            entries[i] = value;
            ++count;
            return true;
        }
    }
    return false;
}

bool Remove(int16_t* entries, uint16_t capacity, uint16_t& count, int16_t value)
{
    // Used entries are packed to the front, so the first unused one ends the search.
    for (uint16_t i = 0; i < capacity && entries[i] != UNUSED; ++i) {
        if (entries[i] != value)
            continue;
        // Closes the gap: removing 7 from 4, 7, 9, -1 gives 4, 9, -1, -1. The bound keeps the read
        // of j + 1 inside the array.
        for (uint16_t j = i; j + 1 < capacity; ++j)
            entries[j] = entries[j + 1];
        entries[capacity - 1] = UNUSED;
        --count;
        return true;
    }
    return false;
}

void Clear(int16_t* entries, uint16_t capacity, uint16_t& count)
{
    for (uint16_t i = 0; i < capacity; ++i)
        entries[i] = UNUSED;
    count = 0;
}

bool IsSound(const int16_t* entries, uint16_t capacity, uint16_t count, int16_t limit)
{
    uint16_t used = 0;
    while (used < capacity && entries[used] != UNUSED) {
        if (entries[used] < 0 || entries[used] >= limit)
            return false;
        ++used;
    }
    // Remove would never reach an entry behind a gap, so one makes the list unsound.
    for (uint16_t i = used; i < capacity; ++i) {
        if (entries[i] != UNUSED)
            return false;
    }
    // For example, 5, 8, -1 passes only with a count of 2.
    return used == count;
}

}  // namespace ai_slot_list
