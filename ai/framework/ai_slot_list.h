// The fixed lists of task slot numbers that a computer player keeps: -1
// marks an unused entry, used entries stay packed to the front.
#pragma once

#include <cstdint>

namespace ai_slot_list {

/// Puts the value into the first unused entry; false (and nothing changed)
/// when the list is full.
bool Append(int16_t* entries, uint16_t capacity, uint16_t& count, int16_t value);
/// Removes the first entry equal to the value (the scan stops at the first
/// unused entry), shifting the rest forward; false when it is not there.
bool Remove(int16_t* entries, uint16_t capacity, uint16_t& count, int16_t value);
/// Every entry unused, count 0.
void Clear(int16_t* entries, uint16_t capacity, uint16_t& count);
/// Used entries lie in 0 .. limit-1, packed to the front, and their number
/// is the count.
bool IsSound(const int16_t* entries, uint16_t capacity, uint16_t count, int16_t limit);

}  // namespace ai_slot_list
