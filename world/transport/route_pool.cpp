// Stored routes: creation, reading them back step by step, and the stream
// check of their runs.
#include "world/transport/route_pool.h"

#include "world/map/map_type.h"

void ROUTE::TakePath(const GRID_PATH& path, uint16_t x, uint16_t y)
{
    position = path.position;
    length = path.length;
    // Runs past the length are copied too, but neither NextDirection nor LinksSound reads them.
    for (int i = 0; i < max_runs; ++i)
        runs[i] = path.runs[i];
    target_x = x;
    target_y = y;
}

uint8_t ROUTE::NextDirection()
{
    if (position >= length)
        return finished;
    // A spent run is left only on the call after its last step: 0x11 (two steps in direction 1)
    // becomes 0x09, then 0x01, both calls returning 1, and the third call moves on.
    if ((runs[position] >> count_shift) == 0) {
        ++position;
        if (position >= length)
            return finished;
    }
    uint8_t& run = runs[position];
    run = static_cast<uint8_t>(run - (1 << count_shift));
    return run & direction_bits;
}

uint16_t ROUTE_POOL::Create()
{
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    ROUTE& route = *GetRecord(index);
    // Length 0 already counts as in use, since only 255 means free.
    route = ROUTE{};
    return index;
}

bool ROUTE_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    const auto* routes = reinterpret_cast<const ROUTE*>(records);
    for (uint32_t index = 0; index < capacity; ++index) {
        const ROUTE& route = routes[index];
        // A free record's length, 255, would fail the check below.
        if (!route.IsUsed())
            continue;
        if (route.length > ROUTE::max_runs)
            return false;
        for (uint8_t run = 0; run < route.length; ++run) {
            // Three bits can also hold 6 and 7, which are no direction.
            if ((route.runs[run] & ROUTE::direction_bits) >= DIRECTION_COUNT)
                return false;
        }
    }
    return true;
}
