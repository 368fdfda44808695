// Stored routes: the stream check of the run count.
#include "world/transport/route_pool.h"

bool ROUTE_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    const auto* routes = reinterpret_cast<const ROUTE*>(records);
    for (uint32_t index = 0; index < capacity; ++index) {
        if (routes[index].IsUsed() && routes[index].length > ROUTE::max_runs) {
            return false;
        }
    }
    return true;
}
