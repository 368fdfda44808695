// The generator: a world's bytes depend on its plan alone, the world's
// random generator is left as it was, and a plan that cannot give every
// player a fair start is refused rather than written.
#include "tools/mkdata/worlds/world_generator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/core/storable_test_support.h"
#include "tools/mkdata/mkdata_error.h"
#include "world/map/landscape.h"
#include "world/map/region_table.h"
#include "world/world_values.h"

namespace {

class WorldGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        RegisterLandscapeClasses();
    }
    void TearDown() override { ClearRegionTable(); }

    static const WORLD_PLAN& Plan(const char* path)
    {
        for (size_t i = 0; i < WORLD_PLAN_COUNT; ++i)
            if (std::strcmp(WORLD_PLANS[i].path, path) == 0) return WORLD_PLANS[i];
        ADD_FAILURE() << "no plan " << path;
        return WORLD_PLANS[0];
    }

    static std::vector<uint8_t> Bytes(const WORLD_PLAN& plan)
    {
        WORLD_FILE content;
        GenerateWorld(plan, content);
        MEMORY_STREAM file(plan.path, nullptr, 0);
        WriteWorldStream(file, content);
        return file.Written();
    }
};

TEST_F(WorldGeneratorTest, AWorldIsTheSameWhateverWasMadeBeforeIt)
{
    const WORLD_PLAN& small = Plan("DATA\\MAPS3\\OMAP04.WLD");
    const std::vector<uint8_t> alone = Bytes(small);
    // A larger map with many regions, made first, leaves its traces in
    // every table a world shares.
    Bytes(Plan("DATA\\MAPS4\\ISLES.WLD"));
    EXPECT_EQ(Bytes(small), alone);
}

TEST_F(WorldGeneratorTest, TheWorldsRandomGeneratorIsGivenBack)
{
    WORLD_RANDOM = RANDOM(77);
    RANDOM expected(77);
    expected.Next();
    WORLD_RANDOM.Next();
    Bytes(Plan("DATA\\MAPS3\\OMAP04.WLD"));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(WORLD_RANDOM.Next(), expected.Next()) << i;
    WORLD_RANDOM = RANDOM(WORLD_RANDOM_SEED);
}

TEST_F(WorldGeneratorTest, StartsTooCloseForHeadquartersAreRefused)
{
    // Seven players on the smallest map stand 8 nodes apart.
    WORLD_PLAN crowded = Plan("DATA\\MAPS3\\OMAP04.WLD");
    crowded.players = 7;
    WORLD_FILE content;
    EXPECT_THROW(GenerateWorld(crowded, content), MKDATA_ERROR);
}

}  // namespace
