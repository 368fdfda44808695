// Where every record table keeps its records right now: per record class the
// array, the record size and the highest index in use. All code reads a
// record as array + index x size and holds 16-bit indexes, never pointers,
// because a table's array moves whenever it grows or is loaded.
#pragma once

#include <cstddef>
#include <cstdint>

/// The record classes that publish an entry, one per record table.
enum class RECORD_CLASS : uint8_t {
    flags,
    roads,
    wares,
    figures,
    requests,
    buildings,
    stores,
    harbours,
    triggers,
    anim_cursors,
    garrisons,
    fights,
    ships,
    routes,
    route_search,
};

inline constexpr size_t record_class_count = 15;

/// One published entry; all zero while no table of the class exists.
struct POOL_STATIC {
    uint8_t* records = nullptr;
    uint32_t record_size = 0;
    uint16_t highest = 0;
};

class POOL_STATICS {
public:
    /// The entry of a record class.
    static const POOL_STATIC& Get(RECORD_CLASS record_class);
    /// Array + index x size of the class's entry; no range check.
    static uint8_t* Record(RECORD_CLASS record_class, uint16_t index);

    /// The table `owner` now holds the class's records here. A later table
    /// of the same class takes the entry over.
    static void Publish(RECORD_CLASS record_class, const void* owner, uint8_t* records, uint32_t record_size,
                        uint16_t highest);
    /// Clears the entry when `owner` is the table that published it last, so
    /// a table that goes away never leaves its old array behind.
    static void Withdraw(RECORD_CLASS record_class, const void* owner);
};
