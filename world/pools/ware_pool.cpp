// Wares in transit: the stream check of the wares' records and links.
#include "world/pools/ware_pool.h"

#include "world/pools/ware_table.h"

bool WARE_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    // Only the flag knows where its chain starts, and a ware that has left
    // its flag may keep an old link, so the chain is not walked here; a link
    // must still stay inside the table.
    const auto* wares = reinterpret_cast<const WARE*>(records);
    for (uint32_t index = 0; index < capacity; ++index) {
        const WARE& ware = wares[index];
        if (!ware.IsUsed())
            continue;
        if (ware.kind >= ware_kind_count || ware.state < WARE::waiting ||
            ware.state > WARE::carried_out_no_destination || ware.slot >= 8)
            return false;
        if (ware.next_ware != none && ware.next_ware >= capacity)
            return false;
    }
    return true;
}
