// The long game of seven computer players (make soak-ai; make test skips
// it): on the shipped map of seven realms and on the busy map, a census of
// every player every 25,000 steps, printed as a table, and the goal of
// soak_goal.h checked at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/economy_script/computer_census.h"
#include "tools/economy_script/computer_game.h"
#include "tools/economy_script/scripted_game_test_support.h"
#include "tools/economy_script/soak_goal.h"
#include "session/world_container.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

namespace {

constexpr uint32_t CENSUS_EVERY = 25000;

class ComputerSoakTest : public SCRIPTED_GAME_TEST {
protected:
    void Soak(COMPUTER_MAP map)
    {
        const char* steps = std::getenv("FLAGSTONE_SOAK_AI_STEPS");
        if (steps == nullptr)
            GTEST_SKIP() << "the long game runs in make soak-ai";
        const auto end = static_cast<uint32_t>(std::strtoul(steps, nullptr, 10));
        ReseedWorldRandom();
        COMPUTER_GAME game(map);
        ASSERT_TRUE(game.ok) << "every headquarters stands";
        CENSUS census(COMPUTER_GAME::players);
        std::vector<CENSUS_ROW> rows{census.Take(*game.container->world, GAME_TIME)};
        std::printf("%s", FormatCensus(rows.back()).c_str());
        while (GAME_TIME < end) {
            census.Run(*game.container->world, std::min(CENSUS_EVERY, end - GAME_TIME));
            rows.push_back(census.Take(*game.container->world, GAME_TIME));
            std::printf("%s", FormatCensus(rows.back()).c_str());
            std::fflush(stdout);
        }
        const std::vector<std::string> faults = SoakGoalFaults(rows);
        for (const std::string& fault : faults)
            std::printf("goal not met: %s\n", fault.c_str());
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults";
    }
};

TEST_F(ComputerSoakTest, OnTheSevenRealms)
{
    Soak(COMPUTER_MAP::seven_realms);
}

TEST_F(ComputerSoakTest, OnTheBusyMap)
{
    Soak(COMPUTER_MAP::busy);
}

}  // namespace
