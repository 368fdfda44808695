// For the building tests: the economy world with a part of the map owned by
// nobody (where a headquarters may be placed) and helpers that look at what
// a building asked for.
#pragma once

#include <cstdint>

#include "world/pools/building_pool.h"
#include "world/pools/request_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/economy_test_fixture.h"

class BUILDING_TEST : public ECONOMY_TEST {
protected:
    /// A node for a headquarters on the land FreeLandFrom leaves free.
    static constexpr uint16_t HQ_X = 16;
    static constexpr uint16_t HQ_Y = 20;

    /** Every node from row `first_row` down is owned by nobody. */
    void FreeLandFrom(int first_row)
    {
        for (int y = first_row; y < landscape->Height(); ++y) {
            for (int x = 0; x < landscape->Width(); ++x)
                SetNodeOwner(x, y, territory::nobody);
        }
        UpdateBuildQualityAll();
    }

    /** How many requests at the flag ask for the job or ware with the
     *  purpose. */
    int CountRequests(uint16_t flag, uint8_t what, uint8_t purpose) const
    {
        int count = 0;
        for (uint32_t i = 0; i < world->requests->GetCapacity(); ++i) {
            const auto index = static_cast<uint16_t>(i);
            if (!world->requests->IsInUse(index))
                continue;
            const REQUEST& request = *world->requests->GetRecord(index);
            if (request.flag == flag && request.what == what && request.purpose == purpose)
                ++count;
        }
        return count;
    }

    /** A site of the type at the flag whose builder has arrived. */
    uint16_t SiteWithBuilder(uint16_t flag, uint8_t type)
    {
        const uint16_t site = world->buildings->Create(flag, type);
        EXPECT_NE(site, BUILDING_POOL::none);
        world->buildings->BuilderArrived(site);
        return site;
    }
};
