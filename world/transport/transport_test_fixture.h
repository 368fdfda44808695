// For the transport tests: a world of new tables over a meadow landscape
// owned by player 0 with no figures on it, with helpers that lay flags,
// straight roads, wares and figures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "world/map/build_quality.h"
#include "world/map/terrain_rules.h"
#include "world/figures/figure_pool.h"
#include "world/pools/request_pool.h"
#include "world/pools/ware_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world_test_support.h"

// Gives a test a flat world of one terrain in which it can lay flags, roads, wares and figures in
// a line or two. MakeWorld comes first, because the other helpers work on the world it makes;
// roads then need their two flags, and wares a flag to lie at. The fixture owns the world and
// deletes it in TearDown. Flag and RoadEast report a failure with EXPECT and still return the
// index, so the test runs on after it.
class TRANSPORT_TEST : public WORLD_TEST {
protected:
    static constexpr uint8_t MEADOW = 8;

    // To be called once per test: TearDown deletes the world that the pointer holds at the end.
    void MakeWorld(uint16_t side = 32, uint16_t flag_capacity = 100, uint16_t road_capacity = 100)
    {
        MakeLandscape(side, side);
        world = new WORLD(flag_capacity, road_capacity, side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                SetTerrainA(static_cast<int16_t>(x), static_cast<int16_t>(y), MEADOW);
                SetTerrainB(static_cast<int16_t>(x), static_cast<int16_t>(y), MEADOW);
                SetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y), 10);
                SetNodeOwner(x, y, 0);
                SetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y), 0xFFFF);
            }
        }
        // Runs after the loop, so that the ratings come from the finished terrain, heights and
        // owners.
        UpdateBuildQualityAll();
    }

    void TearDown() override
    {
        delete world;
        world = nullptr;
        WORLD_TEST::TearDown();
    }

    uint16_t Flag(uint16_t x, uint16_t y)
    {
        const uint16_t flag = world->PlaceFlag(1, x, y, 0);
        EXPECT_NE(flag, FLAG::none) << "flag at " << x << ", " << y;
        return flag;
    }

    /** The nodes east of (x, y), `count` of them. */
    static std::vector<ROAD_STEP> East(uint16_t x, uint16_t y, uint16_t count)
    {
        std::vector<ROAD_STEP> steps;
        for (uint16_t i = 1; i <= count; ++i)
            steps.push_back(ROAD_STEP{static_cast<uint16_t>(x + i), y});
        return steps;
    }

    /** A road from flag a east along its row to flag b. */
    uint16_t RoadEast(uint16_t a, uint16_t b, uint8_t type = 1)
    {
        const FLAG& from = *world->flags->GetRecord(a);
        const FLAG& to = *world->flags->GetRecord(b);
        // The steps are the nodes strictly between the flags: from x = 2 to x = 6 they are 3, 4
        // and 5. Flag b must lie east of a in the same row, since the count is cast to unsigned
        // and would wrap for the reverse order.
        const auto steps = East(from.x, from.y, static_cast<uint16_t>(to.x - from.x - 1));
        const uint16_t road =
            world->BuildRoad(type, a, b, static_cast<uint16_t>(steps.size()), steps.empty() ? nullptr : steps.data());
        EXPECT_NE(road, ROAD_TABLE::none) << "result " << ROAD_RESULT;
        return road;
    }

    /** An owned figure of a kind on a node, put on its node's chain. */
    uint16_t PutFigure(uint8_t kind, uint16_t x, uint16_t y, uint8_t job = 0)
    {
        const uint16_t index = world->figures->CreateRecord();
        FIGURE& figure = *world->figures->GetRecord(index);
        figure = FIGURE{};
        figure.owner_kind = static_cast<uint8_t>(kind << FIGURE::kind_shift);
        figure.job = job;
        const uint16_t first = GetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y));
        // The first figure on a node holds the coordinates. A later one goes in front with x =
        // 0xFFFF and, in y, the index of the figure behind it, so only the last in the chain knows
        // the position.
        if (first == 0xFFFF) {
            figure.x = x;
            figure.y = y;
        } else {
            figure.x = 0xFFFF;
            figure.y = first;
        }
        SetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y), index);
        return index;
    }

    FIGURE& Figure(uint16_t index) const { return *world->figures->GetRecord(index); }
    FLAG& FlagRecord(uint16_t index) const { return *world->flags->GetRecord(index); }
    ROAD& Road(uint16_t index) const { return *world->roads->GetRecord(index); }
    REQUEST& Request(uint16_t index) const { return *world->requests->GetRecord(index); }

    /** A ware lying at the flag, bound for `next`. */
    uint16_t LayWare(uint16_t flag, uint16_t next, uint8_t state = WARE::waiting)
    {
        const uint16_t index = world->wares->CreateRecord();
        WARE& ware = *world->wares->GetRecord(index);
        // Builds the record by hand without a request, a route search or a check of the flag's
        // capacity. The old head of the chain is read here, before the next line replaces it.
        ware = WARE{1, state, 0, next, 0xFFFF, FlagRecord(flag).first_ware};
        FlagRecord(flag).first_ware = index;
        ++FlagRecord(flag).ware_count;
        return index;
    }

    std::vector<uint8_t> Layer(MapLayer layer) const
    {
        // Copies one byte per node, so a test can compare a layer before and after a change.
        const uint8_t* bytes = landscape->LayerBytes(layer);
        return std::vector<uint8_t>(bytes, bytes + landscape->Width() * landscape->Height());
    }

    WORLD* world = nullptr;
};
