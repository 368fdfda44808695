// The makers of the window kinds, filled at start-up by the window
// libraries; a plain table, since every kind has at most one class.
#include "ui/desktop/window_registry.h"

namespace {

WINDOW_MAKER makers[WINDOW_KIND_COUNT] = {};
BUILDING_WINDOW_MAKER building_maker = nullptr;

}  // namespace

void RegisterWindowMaker(uint16_t kind, WINDOW_MAKER maker)
{
    if (kind < WINDOW_KIND_COUNT) makers[kind] = maker;
}

WINDOW_MAKER WindowMakerOf(uint16_t kind)
{
    return kind < WINDOW_KIND_COUNT ? makers[kind] : nullptr;
}

void RegisterBuildingWindowMaker(BUILDING_WINDOW_MAKER maker)
{
    building_maker = maker;
}

BUILDING_WINDOW_MAKER BuildingWindowMaker()
{
    return building_maker;
}

void ClearWindowMakers()
{
    for (WINDOW_MAKER& maker : makers) maker = nullptr;
    building_maker = nullptr;
}
