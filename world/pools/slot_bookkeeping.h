// The free-slot bookkeeping of the flag and road tables, whose records carry
// a `used` byte: how many records are in use, the lowest free index and the
// highest index in use, as they are kept, streamed and checked on load.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/stream_io.h"

struct SLOT_BOOKKEEPING {
    uint16_t count = 0;
    uint16_t first_free = 0;
    uint16_t highest = 0;

    bool operator==(const SLOT_BOOKKEEPING&) const = default;

    /// Takes the lowest free record (first_free, below the table's capacity)
    /// and moves first_free on to the next free one.
    template <class RECORD>
    uint16_t HandOut(const RECORD* records)
    {
        const uint16_t index = first_free;
        ++count;
        highest = std::max(highest, index);
        // Every index below the count is in use once none below the next
        // free one is, so the search ends at the count.
        auto next = static_cast<uint16_t>(index + 1);
        while (next < count && records[next].used != 0)
            ++next;
        first_free = next;
        return index;
    }

    /// Books the record at `index`, already marked free, as given back.
    template <class RECORD>
    void GiveBack(uint16_t index, const RECORD* records)
    {
        --count;
        first_free = std::min(first_free, index);
        if (index != highest)
            return;
        while (highest != 0 && records[highest].used == 0)
            --highest;
    }

    /// Writes the table's capacity and the bookkeeping, in stream order.
    void Write(engine::FILE& stream, uint16_t capacity) const
    {
        WriteU16(stream, capacity);
        WriteU16(stream, count);
        WriteU16(stream, first_free);
        WriteU16(stream, highest);
    }

    /// Reads what Write wrote; the capacity goes to `capacity`.
    static SLOT_BOOKKEEPING Read(engine::FILE& stream, uint16_t& capacity)
    {
        capacity = ReadU16(stream);
        SLOT_BOOKKEEPING read;
        read.count = ReadU16(stream);
        read.first_free = ReadU16(stream);
        read.highest = ReadU16(stream);
        return read;
    }

    /// The bookkeeping that a table of `capacity` free records starts from
    /// when it is counted record by record (NoteUsed/NoteFree in index order).
    static SLOT_BOOKKEEPING Counting(uint16_t capacity)
    {
        SLOT_BOOKKEEPING counted;
        counted.first_free = capacity;
        return counted;
    }
    void NoteUsed(uint16_t index)
    {
        ++count;
        highest = index;
    }
    void NoteFree(uint16_t index) { first_free = std::min(first_free, index); }
};
