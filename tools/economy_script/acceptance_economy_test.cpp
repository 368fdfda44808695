// The acceptance economy: the script builds it on its hand-made map; in
// 20,000 steps its sawmill and quarry make boards and stones that reach the
// headquarters and the leveller levels the sawmill's site, while the
// economy's invariants hold every 1,000 steps (a save to memory loads back
// through every load check); a second run after the generator is reseeded
// saves byte for byte the same "TRANS" and "WORLD" streams.
#include "tools/economy_script/acceptance_economy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "session/world_container.h"
#include "tools/economy_script/economy_invariants.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "tools/economy_script/economy_script.h"
#include "world/map/landscape.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/flag_pool.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

namespace {

constexpr uint32_t RUN_STEPS = 20000;
constexpr uint32_t CHECK_EVERY = 1000;
constexpr uint8_t BOARDS = 1;
constexpr uint8_t STONES = 2;
constexpr int COUNTED_WARES = 3;

struct RUN {
    std::string fault;  // the first invariant that failed, with its step
    std::vector<uint8_t> tables;
    std::vector<uint8_t> layers;
    uint32_t produced[COUNTED_WARES] = {};    // made by player 0 during the run
    uint32_t stored_before[COUNTED_WARES] = {};  // in the headquarters once built
    uint32_t stored_after[COUNTED_WARES] = {};
    bool site_uneven_before = false;
    bool site_uneven_after = false;
};

// What player 0 makes of each ware: the statistics count it since their
// last sample, so the count only grows between samples and starts again
// from 0 at one.
struct PRODUCTION_TALLY {
    void Step(RUN& run)
    {
        for (int ware = 0; ware < COUNTED_WARES; ++ware) {
            const uint16_t now = PLAYER_STATISTICS[0].produced_since_sample[ware];
            run.produced[ware] += now >= last[ware] ? now - last[ware] : now;
            last[ware] = now;
        }
    }
    uint16_t last[COUNTED_WARES] = {};
};

void CountStored(const ACCEPTANCE_ECONOMY& economy, uint32_t (&counts)[COUNTED_WARES])
{
    const STORE& store = *economy.container->world->buildings->GetRecord(economy.headquarters)->GetStoreRecord();
    for (int ware = 0; ware < COUNTED_WARES; ++ware)
        counts[ware] = store.ware_counts[ware];
}

class AcceptanceEconomyTest : public SCRIPTED_GAME_TEST {
protected:

    // A run from a reseeded generator, checked every 1,000 steps.
    static RUN Run()
    {
        RUN run;
        ReseedWorldRandom();
        ACCEPTANCE_ECONOMY economy;
        if (!economy.Build()) {
            run.fault = "the script could not build the economy";
            return run;
        }
        WORLD& world = *economy.container->world;
        LANDSCAPE& landscape = *economy.container->landscape;
        run.site_uneven_before = IsNodeUneven(acceptance_map::sawmill_x, acceptance_map::sawmill_y);
        CountStored(economy, run.stored_before);
        PRODUCTION_TALLY tally;
        for (uint32_t done = 0; done < RUN_STEPS; done += CHECK_EVERY) {
            for (uint32_t step = 0; step < CHECK_EVERY; ++step) {
                economy.Run(1);
                tally.Step(run);
            }
            const std::string fault = EconomyInvariants(world, landscape);
            if (!fault.empty()) {
                run.fault = "after " + std::to_string(done + CHECK_EVERY) + " steps: " + fault;
                return run;
            }
        }
        run.site_uneven_after = IsNodeUneven(acceptance_map::sawmill_x, acceptance_map::sawmill_y);
        CountStored(economy, run.stored_after);
        run.tables = SaveWorldStream(world);
        run.layers = SaveLandscapeStream(landscape);
        return run;
    }

};

TEST_F(AcceptanceEconomyTest, ScriptBuildsTheSawmillOnItsSlopeAndTheGatherersOnTheNetwork)
{
    using namespace acceptance_map;
    ASSERT_NE(FellableTreeSpecies(), 0xFFFF);
    ACCEPTANCE_ECONOMY economy;
    EXPECT_TRUE(IsNodeUneven(sawmill_x, sawmill_y)) << "the site starts on a slope";
    ASSERT_TRUE(economy.Build());
    WORLD& world = *economy.container->world;
    EXPECT_EQ(+world.buildings->GetRecord(economy.sawmill)->type, acceptance_types::sawmill);
    EXPECT_EQ(GetBuildingAt(sawmill_x, sawmill_y), economy.sawmill) << "on the slope";
    EXPECT_NE(world.buildings->GetRecord(economy.sawmill)->state & building_state::levelling, 0)
        << "waiting for its leveller";
    const uint16_t placed[] = {economy.sawmill, economy.woodcutter, economy.forester, economy.quarry};
    const uint8_t types[] = {acceptance_types::sawmill, acceptance_types::woodcutter, acceptance_types::forester,
                             acceptance_types::quarry};
    const ECONOMY_SCRIPT script(world);
    const uint16_t hq_flag = world.buildings->GetRecord(economy.headquarters)->flag;
    for (size_t i = 0; i < std::size(placed); ++i) {
        EXPECT_EQ(+world.buildings->GetRecord(placed[i])->type, types[i]);
        const uint16_t flag = world.buildings->GetRecord(placed[i])->flag;
        EXPECT_TRUE(script.Connected(hq_flag, flag)) << "type " << +types[i] << " on the network";
    }
    EXPECT_EQ(EconomyInvariants(world, *economy.container->landscape), "");
}

TEST_F(AcceptanceEconomyTest, TwentyThousandStepsMakeAndDeliverBoardsAndStonesAndLevelTheSawmillSite)
{
    const RUN run = Run();
    ASSERT_EQ(run.fault, "");
    EXPECT_GT(run.produced[BOARDS], 0u);
    EXPECT_GT(run.produced[STONES], 0u);
    // The sites take boards and stones from the headquarters' stock; only
    // boards and stones made and carried there can raise it above its
    // first count again.
    EXPECT_GT(run.stored_after[BOARDS], run.stored_before[BOARDS]);
    EXPECT_GT(run.stored_after[STONES], run.stored_before[STONES]);
    EXPECT_TRUE(run.site_uneven_before);
    EXPECT_FALSE(run.site_uneven_after) << "the leveller levelled the sawmill's site";
}

TEST_F(AcceptanceEconomyTest, SecondRunAfterTheReseedSavesTheSameStreams)
{
    const RUN first = Run();
    ASSERT_EQ(first.fault, "");
    const RUN second = Run();
    ASSERT_EQ(second.fault, "");
    EXPECT_EQ(first.tables.size(), second.tables.size());
    EXPECT_TRUE(first.tables == second.tables) << "the \"TRANS\" streams differ";
    EXPECT_EQ(first.layers.size(), second.layers.size());
    EXPECT_TRUE(first.layers == second.layers) << "the \"WORLD\" streams differ";
}

}  // namespace
