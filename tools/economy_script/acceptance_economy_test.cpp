// The acceptance economy: the script builds it on its hand-made map, it runs
// 20,000 steps keeping the economy's invariants every 1,000 steps (a save
// to memory loads back through every load check), and a second run after
// the generator is reseeded saves byte for byte the same "TRANS" and
// "WORLD" streams.
#include "tools/economy_script/acceptance_economy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/storable_test_support.h"
#include "session/scratch_dos_dir.h"
#include "session/world_container.h"
#include "tools/economy_script/economy_invariants.h"
#include "world/ai_hooks.h"
#include "world/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/ui_hooks.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

namespace {

constexpr uint32_t RUN_STEPS = 20000;
constexpr uint32_t CHECK_EVERY = 1000;

struct RUN {
    std::string fault;  // the first invariant that failed, with its step
    std::vector<uint8_t> tables;
    std::vector<uint8_t> layers;
};

class AcceptanceEconomyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterLandscapeClasses();
        RegisterWorldClasses();
        dir_ = std::make_unique<SCRATCH_DOS_DIR>(std::string("economy_") +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(dir_->ok());
    }
    void TearDown() override
    {
        ResetWorldStepPasses();
        ResetWorldAiHooks();
        ResetWorldUiHooks();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        dir_.reset();
    }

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
        for (uint32_t done = 0; done < RUN_STEPS && run.fault.empty(); done += CHECK_EVERY) {
            economy.Run(CHECK_EVERY);
            const std::string fault = EconomyInvariants(world, landscape);
            if (!fault.empty())
                run.fault = "after " + std::to_string(done + CHECK_EVERY) + " steps: " + fault;
        }
        run.tables = SaveWorldStream(world);
        run.layers = SaveLandscapeStream(landscape);
        return run;
    }

    std::unique_ptr<SCRATCH_DOS_DIR> dir_;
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
    const uint16_t placed[] = {economy.woodcutter, economy.forester, economy.quarry};
    const uint8_t types[] = {acceptance_types::woodcutter, acceptance_types::forester, acceptance_types::quarry};
    for (size_t i = 0; i < std::size(placed); ++i)
        EXPECT_EQ(+world.buildings->GetRecord(placed[i])->type, types[i]);
    EXPECT_EQ(EconomyInvariants(world, *economy.container->landscape), "");
}

TEST_F(AcceptanceEconomyTest, TwentyThousandStepsKeepTheInvariantsAndRunAlikeAfterTheReseed)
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
