// Which decorative objects block building and which go under a road.
#include "world/map/decor_object_table.h"

namespace {
// Maps a decorative object's number to two independent rules, whether it blocks building and
// whether a road removes it. The table is indexed directly by number, and DecorObjectRules is the
// checked way in, with a blocking fallback for numbers past its end.
constexpr DECOR_OBJECT_RULES FREE = {0, 0};
constexpr DECOR_OBJECT_RULES BLOCKS = {1, 0};
constexpr DECOR_OBJECT_RULES UNDER_ROAD = {0, 1};
constexpr DECOR_OBJECT_RULES BLOCKS_UNDER_ROAD = {1, 1};
// Damaged maps can name objects the table does not have: treat them as solid.
constexpr DECOR_OBJECT_RULES UNKNOWN_OBJECT = {1, 0};
}  // namespace

// The position is the object number, so an entry may not be moved or left out. Number 11, for
// example, blocks building and also gives way to a road.
const DECOR_OBJECT_RULES DECOR_OBJECT_TABLE[DECOR_OBJECT_COUNT] = {
    FREE,       FREE,       FREE,       FREE,       UNDER_ROAD, UNDER_ROAD, UNDER_ROAD,  // 0-6
    UNDER_ROAD, UNDER_ROAD, UNDER_ROAD, UNDER_ROAD, BLOCKS_UNDER_ROAD, UNDER_ROAD, UNDER_ROAD,  // 7-13
    UNDER_ROAD, UNDER_ROAD, UNDER_ROAD, UNDER_ROAD, UNDER_ROAD, UNDER_ROAD, UNDER_ROAD,  // 14-20
    BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,      // 21-27
    BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     FREE,        // 28-34
    FREE,       FREE,       FREE,       FREE,       FREE,       FREE,       FREE,        // 35-41
    FREE,       BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,     BLOCKS,      // 42-48
    BLOCKS,     BLOCKS,     FREE,       FREE,       FREE,       FREE,                    // 49-54
};

const DECOR_OBJECT_RULES& DecorObjectRules(uint16_t number)
{
    // The last valid number is 54; 55 and above get the fallback. The reference points to constant
    // data and stays valid.
    return number < DECOR_OBJECT_COUNT ? DECOR_OBJECT_TABLE[number] : UNKNOWN_OBJECT;
}
