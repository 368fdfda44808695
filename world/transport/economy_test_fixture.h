// For the ware, request and store tests: the transport world with helpers
// that put buildings, construction sites and stores at flags.
#pragma once

#include <cstdint>

#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/store_pool.h"
#include "world/transport/transport_test_fixture.h"

class ECONOMY_TEST : public TRANSPORT_TEST {
protected:
    static constexpr uint16_t ROW = 6;

    /** A new world with flags a, b and c on one row, joined by roads ab
     *  and bc. */
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        MakeWorld();
        a = Flag(2, ROW);
        b = Flag(6, ROW);
        c = Flag(10, ROW);
        ab = RoadEast(a, b);
        bc = RoadEast(b, c);
    }

    /** A complete, occupied building of the type at the flag, with empty
     *  slots and its door free. */
    uint16_t PutBuilding(uint16_t flag, uint8_t type, uint16_t state = building_state::complete |
                                                                      building_state::occupied |
                                                                      building_state::door_free)
    {
        const uint16_t index = world->buildings->CreateRecord();
        BUILDING& building = *world->buildings->GetRecord(index);
        building = BUILDING{};
        building.type = type;
        building.flag = flag;
        building.state = state;
        building.ResetSlots();
        world->SetDoorObject(flag, index);
        return index;
    }

    /** A construction site of the type at the flag with its builder present. */
    uint16_t PutSite(uint16_t flag, uint8_t type)
    {
        return PutBuilding(flag, type, building_state::site | building_state::door_free);
    }

    /** A complete storehouse (type 22) at the flag with an empty store. */
    uint16_t PutStore(uint16_t flag, uint16_t* store_index = nullptr)
    {
        const uint16_t building = PutBuilding(flag, building_type::storehouse);
        const uint16_t store = world->stores->Create(building);
        world->buildings->GetRecord(building)->SetStore(store);
        if (store_index != nullptr)
            *store_index = store;
        return building;
    }

    BUILDING& Building(uint16_t index) const { return *world->buildings->GetRecord(index); }
    STORE& Store(uint16_t index) const { return *world->stores->GetRecord(index); }
    WARE& Ware(uint16_t index) const { return *world->wares->GetRecord(index); }
    PLAYER_SETTINGS_BLOCK& Settings(uint8_t player = 0) const { return *world->settings->GetBlock(player); }

    uint16_t a = 0;
    uint16_t b = 0;
    uint16_t c = 0;
    uint16_t ab = 0;
    uint16_t bc = 0;
};
