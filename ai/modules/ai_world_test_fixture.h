// For the module tests: player 0's meadow with flags a (2, 6), b (6, 6) and
// c (10, 6) on roads, a finished storehouse at a, and a computer player 0
// with the real modules of the types a test asks for.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/modules/building_plans.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/module_factory.h"
#include "world/transport/economy_test_fixture.h"
#include "world/transport/route_search.h"
#include "world/world_values.h"

/// A draw WORLD_RANDOM.Get(n) that a test wants between low and high.
struct PINNED_DRAW {
    uint16_t n;
    uint16_t low;
    uint16_t high;
};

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

    /** Moves the world's generator, from its program start, to the first
     *  place in its sequence whose next draws fall within the pinned
     *  ranges, in order; false when none of the first million does. */
    static bool PinDraws(std::initializer_list<PINNED_DRAW> draws) { return PinDraws(std::vector(draws)); }
    static bool PinDraws(const std::vector<PINNED_DRAW>& draws)
    {
        RANDOM start(WORLD_RANDOM_SEED);
        for (int place = 0; place < 1000000; ++place) {
            RANDOM probe = start;
            bool fits = true;
            for (const PINNED_DRAW& draw : draws) {
                const uint16_t value = probe.Get(draw.n);
                if (value < draw.low || value > draw.high) {
                    fits = false;
                    break;
                }
            }
            if (fits) {
                WORLD_RANDOM = start;
                return true;
            }
            start.Next();
        }
        return false;
    }

    /** The player's build and plan tasks as "build TYPE WEIGHT" and
     *  "plan PLAN FLAGS", in slot order, joined by "; ". */
    std::string PlannedOrders() const
    {
        std::string orders;
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
            const AI_TASK* task = ai->GetTask(slot);
            std::string order;
            if (task != nullptr && task->kind == task_kind::build) {
                const auto* build = static_cast<const AI_BUILD_TASK*>(task);
                order = "build " + std::to_string(build->building_type) + " " + std::to_string(build->weight);
            } else if (task != nullptr && task->kind == task_kind::plan) {
                const auto* plan = static_cast<const AI_PLAN_TASK*>(task);
                order = "plan " + std::to_string(plan->plan) + " " + std::to_string(plan->plan_flags);
            }
            if (!order.empty())
                orders += (orders.empty() ? "" : "; ") + order;
        }
        return orders;
    }

    /** The flag reaches the storehouse's flag a over the roads. */
    bool ReachesStore(uint16_t flag) const
    {
        return world->route_search->Search(flag, 200, [&](const ROUTE_SEARCH_NODE& node) { return node.flag == a; }, 0);
    }

    AI_PLAYER* ai = nullptr;
    uint16_t store = 0;
};
