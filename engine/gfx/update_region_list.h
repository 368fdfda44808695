// UPDATE_REGION_LIST: a set of rectangles of one desktop's area that never
// overlap, each tagged with an owner. A rectangle added later cuts the older
// ones it meets into the pieces outside it, so every pixel belongs to the
// newest rectangle that covers it.
#pragma once

#include <cstddef>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"

/// One region of the list: its owner (the list never looks at it) and its rectangle.
struct UPDATE_REGION {
    void* owner;
    RECT rect;

    static void* operator new(size_t size_bytes);
    static void operator delete(void* p);
};

class UPDATE_REGION_LIST : public OBJECT {
public:
    /// An empty list whose regions are cut to `bounds`.
    explicit UPDATE_REGION_LIST(const RECT& bounds);
    ~UPDATE_REGION_LIST() override { Done(); }
    UPDATE_REGION_LIST(const UPDATE_REGION_LIST&) = delete;
    UPDATE_REGION_LIST& operator=(const UPDATE_REGION_LIST&) = delete;

    /// Removes and deletes every region.
    void Done() override { Clear(); }

    /// Adds `rect` (cut to the bounds) with its owner at the front; the parts
    /// of older regions under it are cut away. A rectangle outside the
    /// bounds changes nothing.
    void Add(const RECT& rect, void* owner);
    /// Removes and deletes every region.
    void Clear();

    /// The regions, newest first, as UPDATE_REGION pointers; walk them with
    /// First and Next.
    LIST& Regions() { return regions_; }
    const RECT& Bounds() const { return bounds_; }

private:
    LIST regions_;
    RECT bounds_;
};
