// Wares in transit: the stream check of the wares' own links.
#include "world/pools/ware_pool.h"

#include "world/transport/flag_pool.h"

bool WARE_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    // Only the flag knows where its chain starts, and a ware that has left
    // its flag may keep an old link, so the chain is not walked here; a link
    // must still stay inside the table.
    const auto* wares = reinterpret_cast<const WARE*>(records);
    for (uint32_t index = 0; index < capacity; ++index) {
        const WARE& ware = wares[index];
        if (ware.IsUsed() && ware.next_ware != none && ware.next_ware >= capacity) {
            return false;
        }
    }
    return true;
}

void WARE_POOL::RedirectFrom(uint16_t a, uint16_t b)
{
    const FLAG* flag = FLAG_POOL::At(a);
    ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t, WARE& ware) {
        if (!ware.HasNoDestination() && ware.next_flag == b)
            ware.next_flag = a;
    });
}

void WARE_POOL::DropFlagWares(uint16_t flag_index)
{
    FLAG* flag = FLAG_POOL::At(flag_index);
    ForEachInChain(flag->first_ware, flag->ware_count, [&](uint16_t index, WARE&) { FreeRecord(index); });
    flag->first_ware = FLAG::none;
    flag->ware_count = 0;
}
