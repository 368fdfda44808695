// The builder at work on a site: under a fixed seed he walks pixel by pixel
// from the flag to the spot of each phase of the shared path table, records
// the first movement code of each new phase, starts the builder program of
// the phase there, and moves on to a neighbouring phase.
#include "world/figures/building_bound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_test_fixture.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/world_values.h"

namespace {

using data_layout::BUILDER_PATHS;

/// What the builder did when he started a program.
struct WORK_START {
    int tick;
    uint8_t phase;      ///< the site's phase he worked in
    uint16_t program;
    int8_t x, y;        ///< where he stood
    uint8_t movement;   ///< the code recorded for the phase
};

class BuildingBoundTest : public BUILDING_TEST {
protected:
    void SetUp() override
    {
        BUILDING_TEST::SetUp();
        // Every step a shown one, so a started program stands on its entry + 1.
        steps_.assign(3500, ANIMSTEP{0, 0, 0, 0, 9});
        program_ = std::make_unique<ANIMPROGRAM>(steps_.data(), uint16_t(steps_.size()));
    }
    void TearDown() override
    {
        for (uint8_t player = 0; player < 8; ++player)
            SetPlayerAnimProgram(player, nullptr);
        BUILDING_TEST::TearDown();
    }

    /// A site of the type whose builder has arrived with wares to use.
    uint16_t Site(uint8_t type)
    {
        const uint16_t site = world->buildings->Create(Flag(16, 16), type);
        EXPECT_NE(site, BUILDING_POOL::none);
        for (int i = 0; i < 4; ++i)
            Building(site).AddInput(0);
        world->buildings->BuilderArrived(site);
        SetPlayerAnimProgram(Building(site).GetOwner(), program_.get());
        return site;
    }

    /// Ticks the figures; each time the site's builder starts a program the
    /// start is noted and the program stopped, so that he goes on.
    std::vector<WORK_START> Work(uint16_t site, int starts)
    {
        std::vector<WORK_START> seen;
        const FIGURE& builder = Figure(Building(site).extra);
        for (int tick = 1; tick <= 5000 && int(seen.size()) < starts; ++tick) {
            const uint8_t phase = uint8_t(Building(site).extra2 & 0xFF);
            world->figures->Tick(1);
            if (Building(site).animation == ANIMCURSOR_POOL::none) continue;
            const uint16_t at = world->anim_cursors->GetRecord(Building(site).animation)->current_step;
            seen.push_back({tick, phase, uint16_t(at - 1), int8_t(builder.GetByte(building_bound_figure::dx)),
                            int8_t(builder.GetByte(building_bound_figure::dy)),
                            builder.GetByte(building_bound_figure::movement)});
            Building(site).StopAnimation();
        }
        return seen;
    }

    std::vector<ANIMSTEP> steps_;
    std::unique_ptr<ANIMPROGRAM> program_;
};

TEST_F(BuildingBoundTest, TheBuilderWalksToEachPhasesSpotAndStartsItsProgram)
{
    constexpr uint8_t small_type = 2;
    const uint16_t site = Site(small_type);
    ASSERT_NE(uint16_t(Building(site).extra), FIGURE_POOL::none);
    const data_layout::BUILDER_PATH& path = BUILDER_PATHS[0][small_type];
    EXPECT_EQ(Building(site).extra2 & 0xFF, path.start_phase);
    WORLD_RANDOM = RANDOM(4711);
    const std::vector<WORK_START> starts = Work(site, 60);
    ASSERT_EQ(starts.size(), 60u);

    // From the flag (28, 28) to (13, 10): 15 steps up-left bring x to 13;
    // with x on target and y still above, x goes down too, and the builder
    // zigzags up: 19 moves, then the program on the 20th step.
    ASSERT_EQ(path.x[0], 13);
    ASSERT_EQ(path.y[0], 10);
    EXPECT_EQ(starts[0].tick, 20);
    EXPECT_EQ(starts[0].movement, 4) << "up and left";

    std::set<uint16_t> programs;
    for (size_t i = 0; i < starts.size(); ++i) {
        const WORK_START& start = starts[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(start.x, path.x[start.phase]);
        EXPECT_EQ(start.y, path.y[start.phase]);
        const uint16_t expected = start.phase < 2 ? 3424 : start.phase < 4 ? 3386 : 3402;
        EXPECT_EQ(start.program, expected);
        programs.insert(start.program);
        if (i == 0) continue;
        const WORK_START& before = starts[i - 1];
        // The next phase is a neighbour; the ends turn back.
        EXPECT_EQ(std::abs(start.phase - before.phase), 1);
        if (before.phase == 0 || before.phase == 5) {
            EXPECT_EQ(start.phase, before.phase == 0 ? 1 : 4);
        }
        // The code noted for the phase is the first move from the last spot.
        const int8_t tx = path.x[start.phase], ty = path.y[start.phase];
        const uint8_t first_move = before.x < tx ? (before.y < ty ? 1 : before.y > ty ? 5 : 0)
                                                 : (before.y < ty ? 2 : before.y > ty ? 4 : 3);
        EXPECT_EQ(start.movement, first_move);
    }
    EXPECT_EQ(programs, (std::set<uint16_t>{3424, 3386, 3402})) << "the seed takes him all round the site";
}

TEST_F(BuildingBoundTest, ASiteWaitingForAWareStartsNoProgramButTheBuilderMovesOn)
{
    const uint16_t site = Site(2);
    Building(site).timer = 255;
    for (int tick = 0; tick < 20; ++tick)
        world->figures->Tick(1);
    EXPECT_EQ(uint16_t(Building(site).animation), ANIMCURSOR_POOL::none);
    EXPECT_EQ(Building(site).extra2 & 0xFF, 1) << "at the spot of phase 0 on the 20th step, then on to phase 1";
}

}  // namespace
