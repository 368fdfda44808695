// The shared tables the world starts things by: the builder's rounds fit
// each footprint, the fixed animation programs tile their steps, and the
// other nations' work programs lie in the free steps, clear of each other.
#include "world/data_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "world/economy/building_types.h"

namespace {

using namespace data_layout;

// Measures each place of a builder's round against the nodes its building covers, for each pair of
// nation and type; a failure is traced as "nation/type".
TEST(DataLayoutTest, EveryBuilderRoundGoesAroundItsTypesFootprint)
{
    // The nodes a building covers, in pixels from its door node: a large
    // building also covers the nodes to the west, north-west and north-east.
    for (int nation = 0; nation < nation_count; ++nation) {
        for (int type = 0; type < building_type::count; ++type) {
            SCOPED_TRACE(std::to_string(nation) + "/" + std::to_string(type));
            const BUILDER_PATH& path = BUILDER_PATHS[size_t(nation)][size_t(type)];
            const bool large = BUILDING_TYPES[type].size_class == 4;
            // The start has to be one of the phases, which count from zero.
            EXPECT_LT(path.start_phase, builder_phases);
            std::vector<std::pair<int, int>> covered = {{0, 0}};
            if (large) covered.insert(covered.end(), {{-56, 0}, {-28, -28}, {28, -28}});
            for (int phase = 0; phase < builder_phases; ++phase) {
                // The distance is the sum of both offsets, so a place 12 and 7 pixels off a node
                // is 19 away and fails, while 12 and 8 just passes.
                for (const auto& [node_x, node_y] : covered)
                    EXPECT_GE(std::abs(path.x[phase] - node_x) + std::abs(path.y[phase] - node_y), 20) << phase;
                // Both front places lie before the door row, the sides by it.
                if (phase < 2) {
                    EXPECT_GT(path.y[phase], 0) << phase;
                }
            }
            // The left pair beside the leftmost covered node, the right
            // pair beside the rightmost one.
            const int left_node = large ? -56 : 0, right_node = large ? 28 : 0;
            // For a large building the bounds are -56 and 28: a place at x = -40 lies left of the
            // door but still between covered nodes, so it fails.
            for (int phase : {2, 3}) EXPECT_LT(path.x[phase], left_node) << phase;
            for (int phase : {4, 5}) EXPECT_GT(path.x[phase], right_node) << phase;
            EXPECT_LT(path.x[1], path.x[0]);
        }
    }
}

// Program p with room r covers the steps p + 1 to p + r, so the next program must have the number
// p + r. The walk needs the table in ascending order.
TEST(DataLayoutTest, TheFixedProgramsTileTheirStepsUpToTheFreeGaps)
{
    int next_step = 1;
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS) {
        // A program numbered as the gap's last step is the first one behind the gap. The count
        // restarts there, as the tiling check below would otherwise fail on the jump.
        if (fixed.program == ANIM_FREE_GAPS[0].last_step) {
            EXPECT_EQ(next_step - 1, ANIM_FREE_GAPS[0].first_program) << "the first gap starts after the geologist's sign";
            next_step = fixed.program + 1;
        }
        EXPECT_EQ(fixed.program + 1, next_step) << fixed.program;
        // AnimFixedRoom answers 0 for a number that is no fixed program, so no entry may have that
        // room.
        EXPECT_GT(fixed.room, 0);
        next_step = fixed.program + fixed.room + 1;
    }
    EXPECT_EQ(next_step - 1, ANIM_FREE_GAPS[1].first_program);
    EXPECT_EQ(AnimFixedRoom(anim_program::woodcutter), 58);
    EXPECT_EQ(AnimFixedRoom(anim_program::builder_front), 22);
    EXPECT_EQ(AnimFixedRoom(3750), 0) << "not a fixed program";
}

// The requests build on each other: each result depends on what the earlier ones took, so their
// order matters.
TEST(DataLayoutTest, TheFreeSpaceFillsTheFirstGapFirstFitAndNeverRunsIntoAFixedProgram)
{
    ANIM_FREE_SPACE space;
    // The step numbered first_program is not free itself, so the difference is the room: a gap
    // from 100 to 130 would hold the 30 steps 101 to 130.
    const uint16_t first_gap_steps = ANIM_FREE_GAPS[0].last_step - ANIM_FREE_GAPS[0].first_program;
    EXPECT_EQ(space.Take(first_gap_steps - 10), ANIM_FREE_GAPS[0].first_program);
    EXPECT_EQ(space.Take(11), ANIM_FREE_GAPS[1].first_program) << "one step too many for the rest of the gap";
    // The larger request before went to the second gap without closing the first, so these ten
    // steps are still there to take.
    EXPECT_EQ(space.Take(10), ANIM_FREE_GAPS[0].last_step - 10) << "exactly the rest of the first gap";
    EXPECT_EQ(space.Take(5), ANIM_FREE_GAPS[1].first_program + 11);
    EXPECT_EQ(space.Take(65000), 0xFFFF) << "beyond the largest file";
}

TEST(DataLayoutTest, EveryNationHasItsOwnWorkProgramsInTheFreeSteps)
{
    // Both ends belong to the range.
    struct TAKEN {
        int first, last;
    };
    std::vector<TAKEN> taken;
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS) taken.push_back({fixed.program + 1, fixed.program + fixed.room});
    for (int type = 0; type < 32; ++type) {
        const int16_t first = WORK_ANIMATIONS[0][size_t(type)];
        EXPECT_EQ(first, FIRST_NATION_WORK_ANIMATIONS[type]);
        for (int nation = 1; nation < nation_count; ++nation) {
            SCOPED_TRACE(std::to_string(nation) + "/" + std::to_string(type));
            const int16_t program = WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            // A type without a work animation in the first nation must have none in the others
            // either.
            if (first == no_work_animation) {
                EXPECT_EQ(program, no_work_animation);
                continue;
            }
            ASSERT_GE(program, ANIM_FREE_GAPS[0].first_program);
            // Types 19 to 21 reuse the program of type 18. They are compared but not recorded,
            // since the same range entered again would count as an overlap below.
            if (type > 18 && type <= 21) {
                EXPECT_EQ(program, WORK_ANIMATIONS[size_t(nation)][18]) << "the mines share one program";
                continue;
            }
            // The room is looked up by the first nation's program, so each other nation needs as
            // many steps as that one.
            taken.push_back({program + 1, program + AnimFixedRoom(uint16_t(first))});
        }
    }
    // Once sorted by first step, comparing neighbours is enough to find an overlap; ranges 101 to
    // 110 and 110 to 120 would fail, as 110 is not above 110.
    std::sort(taken.begin(), taken.end(), [](const TAKEN& a, const TAKEN& b) { return a.first < b.first; });
    for (size_t i = 1; i < taken.size(); ++i)
        EXPECT_GT(taken[i].first, taken[i - 1].last) << "steps " << taken[i].first << " are taken twice";
    // The count catches types that were skipped: 39 ranges must have joined the fixed ones, the
    // mines of a nation counting once.
    EXPECT_EQ(taken.size(), size_t(anim_fixed_room_count + 3 * 13));
}

TEST(DataLayoutTest, TreeSpeciesFiveAndThirteenStandAndOnlyTheFirstNineArePlanted)
{
    for (int species = 0; species < tree_species_count; ++species) {
        SCOPED_TRACE(species);
        EXPECT_EQ(TREE_SPECIES[species].may_fell != 0, species != 5 && species != 13);
        if (species > last_plantable_species) {
            EXPECT_EQ(TREE_SPECIES[species].may_plant, 0);
        }
        // With the check above, a species beyond the last plantable one has no minimap colour.
        EXPECT_EQ(TREE_SPECIES[species].may_plant != 0, TREE_SPECIES[species].minimap_colour != 0);
    }
}

}  // namespace
