// UPDATE_REGION_LIST: adding a rectangle cuts the older regions under it.
#include "engine/gfx/update_region_list.h"

#include "engine/core/heap_alloc.h"

void* UPDATE_REGION::operator new(size_t size_bytes)
{
    return Malloc(size_bytes);
}

void UPDATE_REGION::operator delete(void* p)
{
    Free(p);
}

UPDATE_REGION_LIST::UPDATE_REGION_LIST(const RECT& bounds) : bounds_(bounds) {}

namespace {

void AddRegion(LIST& regions, int x, int y, int w, int h, void* owner)
{
    UPDATE_REGION* region = new UPDATE_REGION{owner, {}};
    region->rect.Set(x, y, w, h);
    regions.AddHead(region);
}

int OverlapsRect(void* element, void* user)
{
    return static_cast<UPDATE_REGION*>(element)->rect.Overlaps(*static_cast<RECT*>(user)) ? 1 : 0;
}

}  // namespace

void UPDATE_REGION_LIST::Add(const RECT& rect, void* owner)
{
    RECT cut;
    if (!cut.Intersect(rect, bounds_) || cut.w <= 0 || cut.h <= 0) return;
    // Pieces go to the front and never overlap the new rectangle, and
    // regions that do not overlap it stay, so looking for the first
    // overlapping region again visits the old regions in list order.
    while (void* found = regions_.FirstThat(OverlapsRect, &cut)) {
        UPDATE_REGION* old = static_cast<UPDATE_REGION*>(found);
        const RECT q = old->rect;
        int rest_y = q.y;
        int rest_h = q.h;
        if (q.y < cut.y) {
            AddRegion(regions_, q.x, q.y, q.w, cut.y - q.y, old->owner);
            rest_y = cut.y;
            rest_h = q.h - (cut.y - q.y);
        }
        if (cut.y + cut.h < q.y + q.h) {
            AddRegion(regions_, q.x, cut.y + cut.h, q.w, (q.y + q.h) - (cut.y + cut.h), old->owner);
            rest_h = cut.y + cut.h - rest_y;
        }
        if (q.x < cut.x) AddRegion(regions_, q.x, rest_y, cut.x - q.x, rest_h, old->owner);
        if (cut.x + cut.w < q.x + q.w) {
            AddRegion(regions_, cut.x + cut.w, rest_y, (q.x + q.w) - (cut.x + cut.w), rest_h, old->owner);
        }
        regions_.Remove(old);
        delete old;
    }
    AddRegion(regions_, cut.x, cut.y, cut.w, cut.h, owner);
}

void UPDATE_REGION_LIST::Clear()
{
    while (void* element = regions_.RemoveHead()) delete static_cast<UPDATE_REGION*>(element);
}
