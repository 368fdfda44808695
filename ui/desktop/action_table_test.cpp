// What the action popup offers where: the chains walked at a table of
// nodes, the cut-off at five buttons, the building choice and the attack
// presets.
#include "ui/desktop/action_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/control/game_control_block.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/transport/transport_test_fixture.h"

namespace {

// Checks the popup's rules by walking real chains over a small world and comparing entry numbers.
// Chain, Choices and Presets turn the filled arrays into vectors, so a failed comparison prints
// the whole row. Each world test calls UpdateBuildQualityAll before its first query, after setting
// any owners it needs. The chain limit and the presets are tested without a world, the former on a
// table of its own.
constexpr uint8_t WATER = 5;  // terrain of class 7
constexpr uint8_t HARBOUR_PLACE = 0x40;

std::vector<int16_t> Chain(int16_t first, int16_t x, int16_t y, ACTION_CONTEXT context = {})
{
    int16_t entries[ACTION_ROW_MAX];
    const int count = WalkActionChain(first, context, x, y, entries);
    // Only the first count slots are written by the walk; the rest are uninitialised and must not
    // be read.
    return std::vector<int16_t>(entries, entries + count);
}

std::vector<uint8_t> Choices(uint8_t size_class, int16_t x, int16_t y, ACTION_CONTEXT context = {})
{
    uint8_t types[32];
    const int count = BuildingChoices(context, size_class, x, y, types);
    return std::vector<uint8_t>(types, types + count);
}

std::vector<int> Presets(int available)
{
    int presets[4];
    const int count = AttackPresets(available, presets);
    return std::vector<int>(presets, presets + count);
}

class ACTION_TABLE_TEST : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld(32);
        // Outside a mission every type counts as enabled, so the tests start without that
        // restriction.
        GAME_CONTROL.game_mode = game_mode_free;
    }
    /// Player 1's land: the columns from x on.
    static void ForeignFrom(int first_x)
    {
        // The bounds match the world size given to MakeWorld above.
        for (int y = 0; y < 32; ++y)
            for (int x = first_x; x < 32; ++x) SetNodeOwner(x, y, 1);
    }
};

TEST_F(ACTION_TABLE_TEST, ChainsOfATableOfNodes)
{
    // A lake whose west shore runs down x = 11; player 1 owns the land
    // from x = 24.
    for (int16_t y = 14; y <= 18; ++y)
        for (int16_t x = 11; x <= 16; ++x) {
            SetTerrainA(x, y, WATER);
            SetTerrainB(x, y, WATER);
        }
    ForeignFrom(24);
    UpdateBuildQualityAll();
    Flag(20, 4);                                // own flag on dry land
    ASSERT_NE(world->PlaceFlag(1, 11, 16, 0), FLAG::none);  // own flag on the shore
    RoadEast(Flag(4, 26), Flag(8, 26));         // own road through (6, 26)
    const uint16_t tower = world->PlaceBuilding(28, 8, 25, 1);
    ASSERT_NE(tower, 0xFFFF);
    // The state is set by hand because the attack condition requires an occupied building.
    world->buildings->GetRecord(tower)->state = building_state::complete | building_state::occupied;

    struct NODE_CASE {
        const char* what;
        int16_t x, y;
        std::vector<int16_t> main, second;
    };
    // The second list is the row below the first entry of the main row. At the own free node that
    // is entry 2, whose sub-chain starts at 12; the mine tab 15 fails, leaving 12, 13, 14. The
    // shore flag fills a row of five exactly.
    const std::vector<NODE_CASE> cases = {
        {"own free node", 4, 4, {2, 3, 9}, {12, 13, 14}},
        {"own flag", 20, 4, {22, 9}, {23, 25, 26, 27}},
        {"own flag on the shore", 11, 16, {22, 9}, {23, 24, 25, 26, 27}},
        {"own free node on the shore", 11, 18, {3, 9}, {11}},
        {"own road", 6, 26, {3, 6, 9}, {10}},
        {"foreign military building", 28, 8, {8, 9}, {}},
        {"foreign free node", 28, 20, {9}, {16, 17, 18}},
    };
    for (const NODE_CASE& c : cases) {
        const std::vector<int16_t> main = Chain(MAIN_CHAIN, c.x, c.y);
        EXPECT_EQ(main, c.main) << c.what;
        // EXPECT_EQ does not end the test, so an unexpectedly empty row must be skipped before
        // front() is called.
        if (main.empty()) continue;
        const int16_t sub = ACTION_TABLE[main.front()].sub_chain;
        // The foreign military building selects entry 8, which has no sub-chain, so its second row
        // is expected to be empty.
        EXPECT_EQ(sub < 0 ? std::vector<int16_t>{} : Chain(sub, c.x, c.y), c.second) << c.what;
    }
    EXPECT_EQ(Chain(ROAD_BUILDING_CHAIN, 4, 4), (std::vector<int16_t>{19, 21}));
    EXPECT_EQ(Chain(ROAD_BUILDING_CHAIN, 11, 18), (std::vector<int16_t>{20, 21}));
    // Player 1 sees the same nodes the other way round.
    EXPECT_EQ(Chain(MAIN_CHAIN, 4, 4, ACTION_CONTEXT{1, false}), (std::vector<int16_t>{9}));
}

TEST_F(ACTION_TABLE_TEST, CheatModeOffersAHeadquartersOnUnclaimedLand)
{
    // Player 0 owns nothing any more, which leaves only the unconditional entry 9 without cheat
    // mode.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) SetNodeOwner(x, y, 7);
    UpdateBuildQualityAll();
    EXPECT_EQ(Chain(MAIN_CHAIN, 10, 10), (std::vector<int16_t>{9}));
    EXPECT_EQ(Chain(MAIN_CHAIN, 10, 10, ACTION_CONTEXT{0, true}), (std::vector<int16_t>{0, 9}));
    GAME_CONTROL.slots[0].control_type = control_out_of_game;
    EXPECT_EQ(Chain(MAIN_CHAIN, 10, 10, ACTION_CONTEXT{0, true}), (std::vector<int16_t>{9}));
    // GAME_CONTROL is global and outlives the test, so the slot is put back.
    GAME_CONTROL.slots[0].control_type = control_human_mouse_1;
}

bool Holds(const ACTION_CONTEXT&, int16_t, int16_t)
{
    return true;
}
bool Fails(const ACTION_CONTEXT&, int16_t, int16_t)
{
    return false;
}

TEST(ACTION_CHAIN, AtMostFiveButtonsAndTheWalkStopsAtTheFifth)
{
    // Seven linked entries, the third failing: 0, 1, 3, 4, 5 are shown and 6 is not.
    ACTION_ENTRY table[7] = {};
    for (int i = 0; i < 7; ++i) {
        // Every entry needs a condition, since the walk calls it unchecked.
        table[i].condition = i == 2 ? Fails : Holds;
        table[i].next = static_cast<int16_t>(i + 1 < 7 ? i + 1 : -1);
    }
    int16_t entries[ACTION_ROW_MAX];
    ASSERT_EQ(WalkActionChain(table, 7, 0, ACTION_CONTEXT{}, 0, 0, entries), 5);
    EXPECT_EQ(std::vector<int16_t>(entries, entries + 5), (std::vector<int16_t>{0, 1, 3, 4, 5}));
    // A link back into the chain cannot make the walk go round for ever.
    table[6].next = 0;
    // Together with entry 2, which fails already, this leaves only 0 and 6 to be shown.
    table[1].condition = table[3].condition = table[4].condition = table[5].condition = Fails;
    // The walk ends after seven visited entries, having shown 0 and 6. Without that limit it would
    // go round again and fill the row with repeats.
    EXPECT_EQ(WalkActionChain(table, 7, 0, ACTION_CONTEXT{}, 0, 0, entries), 2);
}

TEST_F(ACTION_TABLE_TEST, TheBuildingChoiceKeepsToWhatTheNodeAllows)
{
    UpdateBuildQualityAll();
    EXPECT_EQ(Choices(4, 10, 10), (std::vector<uint8_t>{6, 7, 8, 28}));  // never the headquarters
    // The bit is added to the existing terrain value, so the ground itself stays as it was; type
    // 23 then joins the list.
    SetTerrainB(10, 10, static_cast<uint8_t>(GetTerrainB(10, 10) | HARBOUR_PLACE));
    EXPECT_EQ(Choices(4, 10, 10), (std::vector<uint8_t>{6, 7, 8, 23, 28}));
    // The mine types are listed for the same node because the choice does not ask whether a mine
    // fits there.
    EXPECT_EQ(Choices(3, 10, 10), (std::vector<uint8_t>{18, 19, 20, 21}));

    EXPECT_EQ(Choices(1, 20, 20), (std::vector<uint8_t>{0, 1, 2, 3, 4, 25, 26, 29, 30}));
    ASSERT_NE(world->PlaceBuilding(20, 17, 25, 0), 0xFFFF);  // an own guard house three rows up
    // Types 25 and 26 drop out: they are military, and the new guard house makes the site
    // forbidden for them.
    EXPECT_EQ(Choices(1, 20, 20), (std::vector<uint8_t>{0, 1, 2, 3, 4, 29, 30}));

    GAME_CONTROL.game_mode = game_mode_mission;
    for (uint16_t& enabled : PLAYER_STATISTICS[0].building_enabled) enabled = 1;
    PLAYER_STATISTICS[0].building_enabled[3] = 0;
    EXPECT_EQ(Choices(1, 20, 20), (std::vector<uint8_t>{0, 1, 2, 4, 29, 30}));
    // Cheat mode brings back type 3 but not 25 and 26, since it lifts the mission's restriction
    // and not the site rules.
    EXPECT_EQ(Choices(1, 20, 20, ACTION_CONTEXT{0, true}), (std::vector<uint8_t>{0, 1, 2, 3, 4, 29, 30}));
    GAME_CONTROL.game_mode = game_mode_free;
    // Type 3 is still disabled in the statistics, but that is ignored outside a mission.
    EXPECT_EQ(Choices(1, 20, 20), (std::vector<uint8_t>{0, 1, 2, 3, 4, 29, 30}));
}

TEST(ATTACK_PRESETS, OneTheAvailableNumberAndUpToTwoBetween)
{
    EXPECT_EQ(Presets(0), std::vector<int>{});
    EXPECT_EQ(Presets(1), std::vector<int>{1});
    EXPECT_EQ(Presets(2), (std::vector<int>{1, 2}));
    EXPECT_EQ(Presets(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Presets(7), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(Presets(10), (std::vector<int>{1, 5, 7, 10}));
    // Here h is 6375, so the middle values are 12750 / 100 = 127 and 19125 / 100 = 191, both
    // rounded down.
    EXPECT_EQ(Presets(255), (std::vector<int>{1, 127, 191, 255}));
}

}  // namespace
