// For the module tests: player 0's meadow with flags a (2, 6), b (6, 6) and
// c (10, 6) on roads, a finished storehouse at a, and a computer player 0
// with the real modules of the types a test asks for.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/module_factory.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/route_search.h"

class AI_WORLD_TEST : public ECONOMY_TEST {
protected:
    static constexpr uint8_t PLAYER = 0;

    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        GAME_CONTROL.slots[PLAYER].active = 1;
        store = PutStore(a);
    }

    void TearDown() override
    {
        delete ai;
        ai = nullptr;
        ECONOMY_TEST::TearDown();
    }

    /** Computer player 0 with the modules of these types, in this order. */
    void MakePlayer(std::initializer_list<uint16_t> types)
    {
        ai = new AI_PLAYER;
        ai->Init(PLAYER);
        for (const uint16_t type : types)
            ai->AddModule(CreateWorkerModule(type));
        ai->MakeCurrent();
    }

    /** The construction workers: modules 0, 1, 2, 4, 5 and 8. */
    void MakeBuilder() { MakePlayer({0, 1, 2, 4, 5, 8}); }

    /** Scheduling steps of the player at game times 0, 1, 2, ... */
    void Run(int steps)
    {
        for (int i = 0; i < steps; ++i)
            ai->Tick(static_cast<uint32_t>(i));
    }

    int TaskCount() const
    {
        int n = 0;
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot)
            n += ai->GetTask(slot) != nullptr ? 1 : 0;
        return n;
    }

    /** The flag reaches the storehouse's flag a over the roads. */
    bool ReachesStore(uint16_t flag) const
    {
        return world->route_search->Search(flag, 200, [&](const ROUTE_SEARCH_NODE& node) { return node.flag == a; }, 0);
    }

    AI_PLAYER* ai = nullptr;
    uint16_t store = 0;
};
