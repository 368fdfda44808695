/*
 * Feeds hand-made census rows to SoakGoalFaults and compares the fault lines that come back. A
 * base game that meets the goal is built afresh for each case, then one change bends it, so a
 * fault can come only from that change. The numbers in the cases follow from the base game's
 * formulas and must be reworked together with them.
 */
#include "tools/economy_script/soak_goal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t LAST_STEP = 300000;
// Must divide both the growth step and the production window, since the goal looks rows up by
// exact step; here it gives 13 rows.
constexpr uint32_t EVERY = 25000;

// Two players that grow in land at every row, make coal and iron at every
// row, own both deposits and hold no stale task: the goal is met. Each case
// changes what it checks.
std::vector<CENSUS_ROW> GrowingGame()
{
    std::vector<CENSUS_ROW> rows;
    for (uint32_t step = 0; step <= LAST_STEP; step += EVERY) {
        CENSUS_ROW row{step, std::vector<PLAYER_CENSUS>(2)};
        for (PLAYER_CENSUS& player : row.players) {
            player.headquarters = true;
            // Gives 2500 at step 150000 and 2750 at 175000, the values at which the cases freeze
            // the land.
            player.land = 1000 + step / 100;
            player.soldiers[0] = 40;
            player.coal_made = step / 1000;
            player.iron_made = step / 2000;
            player.coal_deposit = true;
            player.iron_deposit = true;
        }
        rows.push_back(row);
    }
    return rows;
}

// Changes player 1 alone, the row at `from` included; player 0 keeps growing and shows that
// players are judged apart.
void ForRowsFrom(std::vector<CENSUS_ROW>& rows, uint32_t from, const std::function<void(PLAYER_CENSUS&)>& change)
{
    for (CENSUS_ROW& row : rows) {
        if (row.step >= from)
            change(row.players[1]);
    }
}

struct GOAL_CASE {
    const char* what;
    std::function<void(std::vector<CENSUS_ROW>&)> change;
    std::vector<std::string> faults;  // a part of each fault's line
};

TEST(SoakGoalTest, EachRuleFindsItsFaultAndOnlyIt)
{
    const GOAL_CASE cases[] = {
        {"all grow", [](std::vector<CENSUS_ROW>&) {}, {}},
        {"land stops at 150,000, soldiers stay",
         [](auto& rows) { ForRowsFrom(rows, 150000, [](PLAYER_CENSUS& p) { p.land = 2500; }); },
         {"player 1 grew neither land (2500 -> 2500) nor soldiers (40 -> 40)"}},
        {"land stops just after 150,000: a growth after the start counts",
         [](auto& rows) { ForRowsFrom(rows, 175000, [](PLAYER_CENSUS& p) { p.land = 2750; }); },
         {}},
        {"land stops at 150,000 but the army grows",
         [](auto& rows) {
             ForRowsFrom(rows, 150000, [](PLAYER_CENSUS& p) { p.land = 2500; });
             // One soldier more in the last row is enough: 41 against 40, while the land stays at
             // 2500.
             rows.back().players[1].soldiers[3] = 1;
         },
         {}},
        {"a player without a headquarters need not grow",
         [](auto& rows) {
             ForRowsFrom(rows, 150000, [](PLAYER_CENSUS& p) { p.land = 2500; });
             // The frozen land alone would be a fault; the headquarters is looked at in the last
             // row only.
             rows.back().players[1].headquarters = false;
         },
         {}},
        {"iron stops in the last window",
         [](auto& rows) { ForRowsFrom(rows, 250000, [](PLAYER_CENSUS& p) { p.iron_made = 125; }); },
         {"player 1 made no iron from step 250000 to 300000"}},
        {"coal stops from 100,000 (two windows)",
         [](auto& rows) { ForRowsFrom(rows, 100000, [](PLAYER_CENSUS& p) { p.coal_made = 100; }); },
         {"player 1 made no coal from step 100000 to 150000", "player 1 made no coal from step 150000 to 200000",
          "player 1 made no coal from step 200000 to 250000", "player 1 made no coal from step 250000 to 300000"}},
        {"no iron made without an iron deposit",
         [](auto& rows) {
             // Starts at row 0 so that no window opens with an iron deposit.
             ForRowsFrom(rows, 0, [](PLAYER_CENSUS& p) {
                 p.iron_made = 0;
                 p.iron_deposit = false;
             });
         },
         {}},
        {"an iron deposit won at the end of a window asks nothing of that window",
         [](auto& rows) {
             ForRowsFrom(rows, 0, [](PLAYER_CENSUS& p) {
                 p.iron_made = 0;
                 p.iron_deposit = false;
             });
             // Row 300000 only ever closes a window, so the deposit there is never read as owned
             // at a start.
             ForRowsFrom(rows, 300000, [](PLAYER_CENSUS& p) { p.iron_deposit = true; });
         },
         {}},
        {"the first 50,000 steps are not judged",
         [](auto& rows) { ForRowsFrom(rows, 0, [](PLAYER_CENSUS& p) { p.coal_made = p.coal_made <= 50 ? 0 : p.coal_made; }); },
         {}},
        {"a stale task at one row",
         [](auto& rows) { rows[5].players[0].stale_tasks = 2; },
         {"player 0 holds 2 tasks older than 50000 steps at step 125000"}},
    };
    for (const GOAL_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<CENSUS_ROW> rows = GrowingGame();
        c.change(rows);
        const std::vector<std::string> faults = SoakGoalFaults(rows);
        // Must stop the test on a mismatch, because the loop below indexes both lists by the same
        // number; the order of the faults counts too.
        ASSERT_EQ(faults.size(), c.faults.size());
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
    }
}

TEST(SoakGoalTest, AGameThatStoppedBeforeTheGrowthStepFails)
{
    std::vector<CENSUS_ROW> rows = GrowingGame();
    // The growth row exists but is also the last, so the test reaches the second half of the
    // length check; both whole windows still pass, which leaves one fault.
    rows.resize(7);  // steps 0 .. 150,000
    const std::vector<std::string> faults = SoakGoalFaults(rows);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "the game did not run past step 150000");
}

}  // namespace
