// A fixed-capacity array of wrap rectangles that can merge neighbours and
// drop rectangles covered by others (the changed areas of the world).
#pragma once

#include "engine/core/wrap_rect.h"

#include <cstdint>

class WR_ARRAY {
public:
    /// Takes room for `capacity` rectangles from the engine heap; count 0.
    explicit WR_ARRAY(uint16_t capacity);
    ~WR_ARRAY();
    WR_ARRAY(const WR_ARRAY&) = delete;
    WR_ARRAY& operator=(const WR_ARRAY&) = delete;

    uint16_t Count() const { return count_; }
    uint16_t Capacity() const { return capacity_; }
    const WRAPRECT& operator[](uint16_t index) const { return items_[index]; }

    void Clear() { count_ = 0; }
    /// Copies the rectangle into the next item; false (nothing added) when full.
    bool Add(const WRAPRECT& rect);
    /// Sets the next item; false (nothing added) when full.
    bool AddNew(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xmax, int32_t ymax);
    /// Removes the item, moving the later ones down; an index past the end
    /// changes nothing.
    void Remove(uint16_t index);
    /// Joins items that continue each other and drops items inside others,
    /// until nothing changes; returns the count afterwards. The world size of
    /// the first item holds for all.
    uint16_t Merge();
    /// Prints the count and every item on the console.
    void Dump() const;

private:
    bool MergePair(uint16_t i, uint16_t j);

    uint16_t count_ = 0;
    uint16_t capacity_ = 0;
    WRAPRECT* items_ = nullptr;
};
