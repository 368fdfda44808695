// For the territory and capture tests: a 64 x 64 world owned by nobody with
// the free game's players, a message system, and occupied guard houses
// placed with their flags.
#pragma once

#include "world/map/map_object_type.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/territory/territory_init.h"
#include "world/transport/transport_test_fixture.h"

class TERRITORY_WORLD_TEST : public TRANSPORT_TEST {
protected:
    static constexpr uint8_t guard_house = 25;  // radius 9, reveal 11

    void SetUp() override
    {
        WORLD_TEST::SetUp();
        SetPlayers(game_mode_free);
        MakeWorld(64);
        InitTerritory();
        InitPlayerStats();
        messages = new MESSAGE_SYSTEM();
    }

    void TearDown() override
    {
        delete messages;
        TRANSPORT_TEST::TearDown();
    }

    /** An occupied guard house of the player on node (x, y) (even row), its
     *  flag south-east of it. */
    uint16_t GuardHouse(int x, int y, uint8_t player, uint16_t occupation)
    {
        MAPPOS flag_node(x, y, 64, 64);
        flag_node.Step(DIR_SOUTH_EAST);
        const uint16_t flag = world->flags->Add(1, static_cast<uint16_t>(flag_node.x), static_cast<uint16_t>(flag_node.y));
        FlagRecord(flag).owner = player;
        SetNodeObject(flag_node.x, flag_node.y, static_cast<uint16_t>(map_object::FLAG | flag));
        const uint16_t building = world->buildings->CreateRecord();
        BUILDING& record = *world->buildings->GetRecord(building);
        record = BUILDING{};
        record.type = guard_house;
        record.flag = flag;
        record.state = building_state::occupied | building_state::complete;
        record.occupation_number = occupation;
        world->SetDoorObject(flag, building);
        SetNodeOwner(x, y, player);
        return building;
    }

    /** The step distance on one row (no wrap needed in these tests). */
    static void ExpectNode(int x, int y, uint8_t owner, uint8_t influence)
    {
        EXPECT_EQ(GetNodeOwner(x, y), owner) << x << ", " << y;
        if (owner != territory::nobody) {
            EXPECT_EQ(GetNodeInfluence(x, y), influence) << x << ", " << y;
        }
    }

    MESSAGE_SYSTEM* messages = nullptr;
};
