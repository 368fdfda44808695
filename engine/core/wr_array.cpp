// Fixed-capacity array of wrap rectangles with its merge step.
#include "engine/core/wr_array.h"

#include "engine/core/heap_alloc.h"
#include "platform/console.h"

#include <new>

WR_ARRAY::WR_ARRAY(uint16_t capacity) : capacity_(capacity)
{
    // A capacity of 0 still asks for one item, so the heap never gets a request for zero bytes.
    items_ = static_cast<WRAPRECT*>(Malloc(sizeof(WRAPRECT) * (capacity > 0 ? capacity : 1)));
    // Malloc only gives raw memory, so each item is constructed in place before Add assigns to it.
    for (uint16_t i = 0; i < capacity_; ++i)
        new (&items_[i]) WRAPRECT();
}

WR_ARRAY::~WR_ARRAY()
{
    Free(items_);
}

bool WR_ARRAY::Add(const WRAPRECT& rect)
{
    if (count_ >= capacity_)
        return false;
    items_[count_++] = rect;
    return true;
}

bool WR_ARRAY::AddNew(int32_t x, int32_t y, int32_t w, int32_t h, int32_t xmax, int32_t ymax)
{
    return Add(WRAPRECT(x, y, w, h, xmax, ymax));
}

void WR_ARRAY::Remove(uint16_t index)
{
    if (index >= count_)
        return;
    for (uint16_t i = index; i + 1 < count_; ++i)
        items_[i] = items_[i + 1];
    --count_;
}

// Expects i < j < count_. After a merge one item is gone and later ones have moved down, so the
// caller must not go on with its old indexes.
bool WR_ARRAY::MergePair(uint16_t i, uint16_t j)
{
    WRAPRECT& a = items_[i];
    WRAPRECT& b = items_[j];
    const int32_t xmax = items_[0].xmax;
    const int32_t ymax = items_[0].ymax;
    RING_INTERVAL joined;
    if (a.x == b.x && a.w == b.w) {
        const auto ay = WRAPRECT::Extent(a.y, a.h, ymax), by = WRAPRECT::Extent(b.y, b.h, ymax);
        const RING_AXIS axis(ymax);
        // Equal columns let the rows be united on the ring: y 0, h 4 and y 4, h 4 become y 0, h 8.
        if (ay && by && axis.Unite(*ay, *by, joined)) {
            a.y = static_cast<int32_t>(joined.start);
            a.h = static_cast<int32_t>(axis.Length(joined));
            // The result is stored in `a` before this call, because afterwards `b` refers to
            // whatever moved into its place.
            Remove(j);
            return true;
        }
    }
    if (a.y == b.y && a.h == b.h) {
        const auto ax = WRAPRECT::Extent(a.x, a.w, xmax), bx = WRAPRECT::Extent(b.x, b.w, xmax);
        const RING_AXIS axis(xmax);
        if (ax && bx && axis.Unite(*ax, *bx, joined)) {
            a.x = static_cast<int32_t>(joined.start);
            a.w = static_cast<int32_t>(axis.Length(joined));
            Remove(j);
            return true;
        }
    }
    // Copies take the common world size, so the stored items keep their own.
    WRAPRECT in_world_a = a, in_world_b = b;
    in_world_a.xmax = in_world_b.xmax = xmax;
    in_world_a.ymax = in_world_b.ymax = ymax;
    // Of two equal rectangles the earlier one stays, because the later one is tested first.
    if (in_world_b.IsInside(in_world_a)) {
        Remove(j);
        return true;
    }
    if (in_world_a.IsInside(in_world_b)) {
        Remove(i);
        return true;
    }
    return false;
}

uint16_t WR_ARRAY::Merge()
{
    bool changed = true;
    // Every change removes one item, so the loop ends. It starts over from the first pair because
    // a grown item may now join or cover one that it did not fit before.
    while (changed && count_ >= 2) {
        changed = false;
        for (uint16_t i = 0; i < count_ && !changed; ++i) {
            for (uint16_t j = i + 1; j < count_ && !changed; ++j)
                changed = MergePair(i, j);
        }
    }
    return count_;
}

void WR_ARRAY::Dump() const
{
    ConsolePrintf("WR_ARRAY: %d of %d elements in use:\n", count_, capacity_);
    for (uint16_t i = 0; i < count_; ++i) {
        ConsolePrintf("WR_ARRAY %d: ", i);
        items_[i].Dump();
    }
}
