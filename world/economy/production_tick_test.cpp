// Production: the rule families up to the product in the output slot,
// carrying out, productivity, and the 48-step pass by category.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "world/economy/anim_program.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/map/node_queries.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/transport/economy_test_fixture.h"
#include "world/world_values.h"

namespace {

// Puts single buildings on a small map, drives them with ProductionTick or the periodic passes,
// and compares slots, timer, state bits, messages and player counts with values worked out by
// hand. A test starts with fresh player statistics, a fixed random seed and its own message
// system. Fill and AlmostDone bring a building to the point of interest, and Ticks then advances
// that building alone. The helpers are public because the lambdas of the rule table reach them
// through a reference to this class.
class ProductionTest : public ECONOMY_TEST {
public:
    using ECONOMY_TEST::Building;
    using ECONOMY_TEST::Settings;

protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        // The buildings and counts below belong to player 0, so the players are set up before any
        // of them is placed.
        SetPlayers(game_mode_free);
        InitPlayerStats();
        // The fixed seed makes the tool draws the same on every run.
        WORLD_RANDOM = RANDOM(1234);
        messages = new MESSAGE_SYSTEM();
    }
    void TearDown() override
    {
        // The animation test registers a program that lives on its own stack. Clearing the
        // pointers keeps a later test from following one to a program that is gone.
        for (uint8_t player = 0; player < 8; ++player)
            SetPlayerAnimProgram(player, nullptr);
        delete messages;
        ECONOMY_TEST::TearDown();
    }

public:
    // Inputs present in the building's slots, counted for the owner.
    void Fill(uint16_t building, uint8_t slot, uint8_t count)
    {
        for (uint8_t i = 0; i < count; ++i)
            Building(building).AddInput(slot);
        // Starting work takes from the slots and from the player's count alike, so both have to be
        // raised here. The slot must be one for which the building type has an input ware.
        AddPlayerWares(0, BUILDING_TYPES[Building(building).type].inputs[slot], count);
    }

    // The building is in the middle of its work, one tick before its end.
    void AlmostDone(uint16_t building)
    {
        Building(building).SetState(building_state::working);
        // ProductionTick raises the timer before comparing it, so one short is enough: for type 7
        // the value 4 becomes 5 and the work ends. No inputs are needed, since StartWork is passed
        // over.
        Building(building).timer = static_cast<uint8_t>(BUILDING_TYPES[Building(building).type].production_time - 1);
    }

    void Ticks(uint16_t building, int count)
    {
        for (int i = 0; i < count; ++i)
            world->buildings->ProductionTick(building);
    }

    uint32_t Messages() const { return messages->GetMessageList(0)->all.Count(); }

    // The building's node (north-west of its flag).
    MAPPOS Node(uint16_t building) const
    {
        EXPECT_TRUE(SetCursorToBuilding(building));
        // Returned by value, because MAP_CURSOR is shared and the next search moves it.
        return MAP_CURSOR;
    }

protected:
    MESSAGE_SYSTEM* messages = nullptr;
};

// One row of the table: prepare sets up a freshly placed building, ticks says how often
// ProductionTick runs on it, and check compares the result. The text in what names the row when an
// expectation fails.
struct RULE_CASE {
    const char* what;
    uint8_t type;
    std::function<void(ProductionTest&, uint16_t)> prepare;
    int ticks;
    std::function<void(ProductionTest&, uint16_t)> check;
};

TEST_F(ProductionTest, EachRuleFamilyUpToTheProduct)
{
    using T = ProductionTest;
    const RULE_CASE cases[] = {
        {"type 7 works four ticks after the start without a product", 7,
         [](T& t, uint16_t b) {
             t.Fill(b, 0, 1);
             t.Fill(b, 1, 1);
         },
         5,
         [](T& t, uint16_t b) {
             EXPECT_EQ(t.Building(b).output_slots[0], 255);
             // The first of the five ticks starts the work with the timer at 0, and the other four
             // count it up to 4.
             EXPECT_EQ(t.Building(b).timer, 4);
             // Inputs are used at the start of the work, so they are gone although no product
             // exists yet.
             EXPECT_EQ(t.Building(b).GetInputCount(0) + t.Building(b).GetInputCount(1), 0);
             EXPECT_EQ(GetPlayerWareCount(0, 4) + GetPlayerWareCount(0, 9), 0) << "inputs used up";
         }},
        {"type 7 finishes on the fifth tick after the start", 7,
         [](T& t, uint16_t b) {
             t.Fill(b, 0, 1);
             t.Fill(b, 1, 1);
         },
         6,
         [](T& t, uint16_t b) {
             EXPECT_EQ(t.Building(b).output_slots[0], 3);
             EXPECT_NE(t.Building(b).TestState(building_state::output_waiting), 0);
             // The finishing tick swaps working for output_waiting. The product is still in its
             // slot because carrying out begins on the next tick.
             EXPECT_EQ(t.Building(b).TestState(building_state::working), 0);
             EXPECT_EQ(GetPlayerWareCount(0, 3), 1);
             // The starting tick and the five working ticks earn 2 each, 6 * 2 = 12.
             EXPECT_EQ(t.Building(b).work_counter, 12) << "six ticks of work";
         }},
        {"type 7 with one input missing does not start", 7, [](T& t, uint16_t b) { t.Fill(b, 1, 3); }, 3,
         [](T& t, uint16_t b) {
             EXPECT_EQ(t.Building(b).TestState(building_state::working), 0);
             // UseInputs looks at every slot before it takes anything, so the input that is
             // present stays whole.
             EXPECT_EQ(t.Building(b).GetInputCount(1), 3);
             EXPECT_EQ(t.Building(b).work_counter, 0);
         }},
        {"without its worker the timer waits one short", 7,
         [](T& t, uint16_t b) {
             // The bit is set by hand with the timer at 0, as if the worker had left in the middle
             // of the work.
             t.Building(b).SetState(building_state::working);
             t.Building(b).ClearState(building_state::worker_present);
         },
         9,
         [](T& t, uint16_t b) {
             // From the fifth tick on the timer goes to 5 and back to 4, so nine ticks end at the
             // same value as five.
             EXPECT_EQ(t.Building(b).timer, 4);
             EXPECT_EQ(t.Building(b).output_slots[0], 255);
             EXPECT_NE(t.Building(b).TestState(building_state::working), 0);
         }},
        {"a stopped building starts no work", 7,
         [](T& t, uint16_t b) {
             t.Fill(b, 0, 1);
             t.Fill(b, 1, 1);
             t.Building(b).SetState(building_state::stopped);
         },
         2, [](T& t, uint16_t b) { EXPECT_EQ(t.Building(b).GetInputCount(0), 1); }},
        {"tool shares all 0 make ware 16", 13,
         [](T& t, uint16_t b) {
             for (uint8_t& share : t.Settings().tool_shares)
                 share = 0;
             t.AlmostDone(b);
         },
         1, [](T& t, uint16_t b) { EXPECT_EQ(t.Building(b).output_slots[0], 16); }},
        {"the only tool with a share is made", 13,
         [](T& t, uint16_t b) {
             for (uint8_t& share : t.Settings().tool_shares)
                 share = 0;
             // The index is the ware less 16. Ware 25 gets the span 0..10, and the nine tools
             // before it 0..0.
             t.Settings().tool_shares[25 - 16] = 10;
             t.AlmostDone(b);
         },
         1,
         [](T& t, uint16_t b) {
             // A draw of 0 would still fall on ware 16 (span 0 .. 0).
             EXPECT_TRUE(t.Building(b).output_slots[0] == 25 || t.Building(b).output_slots[0] == 16);
         }},
        {"type 14 makes 29 first, then 28", 14, [](T& t, uint16_t b) { t.AlmostDone(b); }, 1,
         [](T& t, uint16_t b) {
             EXPECT_EQ(t.Building(b).output_slots[0], 29);
             // With the bit left set the next tick would carry out instead of working. The 29
             // therefore stays in slot 0, and the 28 goes to slot 1.
             t.Building(b).ClearState(building_state::output_waiting);
             t.AlmostDone(b);
             t.Ticks(b, 1);
             EXPECT_EQ(t.Building(b).output_slots[1], 28);
         }},
        {"all output slots full lose the product uncounted", 9,
         [](T& t, uint16_t b) {
             // Written straight into the slots, without AddPlayerWares, so the player's count is
             // still 0 before the tick.
             for (uint8_t& slot : t.Building(b).output_slots)
                 slot = 7;
             t.AlmostDone(b);
         },
         1,
         [](T& t, uint16_t b) {
             EXPECT_EQ(GetPlayerWareCount(0, 7), 0);
             // The carrying-out tick follows even though the new product was lost.
             EXPECT_NE(t.Building(b).TestState(building_state::output_waiting), 0);
         }},
        {"a mine with ware 8 and none of 6 uses the 8", 18,
         [](T& t, uint16_t b) {
             const MAPPOS node = t.Node(b);
             // The amount sits in the low three bits, below the two shifted fields; 64 + 16 + 3
             // makes the byte 83.
             SetNodeResources(node.x, node.y, 2 << 5 | 2 << 3 | 3);  // gold, 3 units
             t.Fill(b, 1, 1);
             t.Fill(b, 2, 1);
         },
         1,
         [](T& t, uint16_t b) {
             const MAPPOS node = t.Node(b);
             EXPECT_EQ(t.Building(b).GetInputCount(1), 0);
             // Slot 0 is empty, so slot 1 is the first with food. One food is enough, and slot 2
             // keeps its own.
             EXPECT_EQ(t.Building(b).GetInputCount(2), 1);
             EXPECT_EQ(GetPlayerWareCount(0, 8), 0);
             // The unit leaves the ground when the digging starts, not when the product is
             // finished.
             EXPECT_EQ(GetResourceAmount(node.x, node.y), 2);
             EXPECT_NE(t.Building(b).TestState(building_state::working), 0);
         }},
        {"a mine without food does not dig", 19,
         [](T& t, uint16_t b) {
             const MAPPOS node = t.Node(b);
             // The deposit is there on purpose, so that the lack of food is the one reason not to
             // dig.
             SetNodeResources(node.x, node.y, 2 << 5 | 1 << 3 | 3);
         },
         2,
         [](T& t, uint16_t b) {
             const MAPPOS node = t.Node(b);
             EXPECT_EQ(GetResourceAmount(node.x, node.y), 3);
             // Food is looked for before the ground is searched, so a hungry mine is not marked as
             // exhausted.
             EXPECT_EQ(+t.Building(b).extra, 0);
         }},
        {"a mine whose deposit is gone stops with message 11", 20, [](T& t, uint16_t b) { t.Fill(b, 0, 2); }, 3,
         [](T& t, uint16_t b) {
             EXPECT_EQ(+t.Building(b).extra, 1);
             // The search comes before the meal, so a mine that finds nothing keeps its food.
             EXPECT_EQ(t.Building(b).GetInputCount(0), 2) << "no food eaten";
             EXPECT_TRUE(HasMessageOfKind(11, 0));
             // The first tick sets extra, and the next two return before searching, hence one
             // message after three ticks.
             EXPECT_EQ(t.Messages(), 1u);
         }},
        {"type 2 without rocks posts message 18 once", 2,
         [](T& t, uint16_t b) {
             // Values other than 0, so that the clearing by AreaExhausted can be seen.
             t.Building(b).level = 60;
             t.Building(b).work_counter = 9;
         },
         3,
         [](T& t, uint16_t b) {
             EXPECT_EQ(+t.Building(b).extra, 1);
             EXPECT_EQ(t.Building(b).level, 0);
             EXPECT_EQ(t.Building(b).work_counter, 0);
             EXPECT_TRUE(HasMessageOfKind(18, 0));
             EXPECT_EQ(t.Messages(), 1u);
         }},
        {"a well on dry ground stops with message 12", 30, [](T&, uint16_t) {}, 2,
         [](T& t, uint16_t b) {
             // The mark that keeps later ticks from searching again.
             EXPECT_EQ(+t.Building(b).extra, 1);
             EXPECT_TRUE(HasMessageOfKind(12, 0));
         }},
        {"a well over water works and leaves the water", 30,
         [](T& t, uint16_t b) {
             const MAPPOS node = t.Node(b);
             SetNodeResources(node.x, node.y, 1 << 5 | 0 << 3 | 5);
         },
         6,
         [](T& t, uint16_t b) {
             const MAPPOS node = t.Node(b);
             EXPECT_EQ(t.Building(b).output_slots[0], 9);
             // DrawWater searches for water but takes no unit, unlike Mine, so the amount stays at
             // 5.
             EXPECT_EQ(GetResourceAmount(node.x, node.y), 5);
         }},
        {"a shipwright without shore builds boats, with message 13", 16,
         [](T& t, uint16_t b) {
             t.Building(b).mode = 2;
             // 0xFFFF means that no spot is remembered, which makes ShoreWork search the area
             // instead of using old coordinates.
             t.Building(b).extra = 0xFFFF;
             t.Fill(b, 0, 2);
         },
         15,
         [](T& t, uint16_t b) {
             // Once the mode is 1, StartWork no longer enters ShoreWork, so the shore is not
             // searched again.
             EXPECT_EQ(t.Building(b).mode, 1);
             EXPECT_TRUE(HasMessageOfKind(13, 0));
             EXPECT_EQ(t.Building(b).output_slots[0], 30);
             // The failed search goes straight on to UseInputs in the same tick; by the fifteenth
             // tick one piece of work is done and one of the two inputs used.
             EXPECT_EQ(t.Building(b).GetInputCount(0), 1);
         }},
        {"a shipwright in shore mode makes nothing in the building", 16,
         [](T& t, uint16_t b) {
             t.Building(b).mode = 2;
             t.AlmostDone(b);
         },
         1,
         [](T& t, uint16_t b) {
             EXPECT_EQ(t.Building(b).output_slots[0], 255);
             // PutProduct returns early in this mode, but FinishProduct sets the bit all the same.
             EXPECT_NE(t.Building(b).TestState(building_state::output_waiting), 0) << "a tick to carry out";
         }},
        {"a stone thrower's finished throw takes a carrying-out tick before the next", 31,
         [](T& t, uint16_t b) { t.AlmostDone(b); }, 1,
         [](T& t, uint16_t b) {
             EXPECT_EQ(t.Building(b).output_slots[0], 255);
             EXPECT_EQ(t.Building(b).TestState(building_state::working), 0);
             EXPECT_NE(t.Building(b).TestState(building_state::output_waiting), 0);
             t.Ticks(b, 1);
             // The slots are empty, so this tick does nothing but clear the bit; the next throw
             // can start on the tick after it.
             EXPECT_EQ(t.Building(b).TestState(building_state::output_waiting), 0);
             EXPECT_EQ(t.Building(b).work_counter, 3) << "two for the work, one for carrying out";
         }},
    };
    int place = 0;
    for (const RULE_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts and messages of the row before would spoil the checks of this one, so both start
        // afresh.
        InitPlayerStats();
        delete messages;
        messages = new MESSAGE_SYSTEM();
        // Each case on a node of its own, off the row of the fixture's flags.
        const auto x = static_cast<uint16_t>(4 + 4 * (place % 6));
        const auto y = static_cast<uint16_t>(12 + 6 * (place / 6));
        ++place;
        const uint16_t building = PutBuilding(Flag(x, y), c.type);
        c.prepare(*this, building);
        // Buildings of earlier rows stay on the map but are not ticked.
        Ticks(building, c.ticks);
        c.check(*this, building);
    }
}

TEST_F(ProductionTest, CarryingOutWaitsForTheWorkerAndForABearer)
{
    const uint16_t mill = PutBuilding(a, 7);
    // Slot 0 is left empty, so CarryOut has to pass over it to find the ware.
    Building(mill).output_slots[1] = 3;
    Building(mill).SetState(building_state::output_waiting);
    // Uses up the figure pool, so that no bearer can be created.
    while (world->figures->CreateRecord() != FIGURE_POOL::none) {
    }
    Ticks(mill, 1);
    EXPECT_EQ(Building(mill).output_slots[1], 3) << "no bearer could be made: the product stays";
    EXPECT_NE(Building(mill).TestState(building_state::output_waiting), 0);
    // A tick spent waiting for a bearer still earns its 1.
    EXPECT_EQ(Building(mill).work_counter, 1);

    Building(mill).output_slots[1] = 255;
    Building(mill).ClearState(building_state::worker_present);
    Ticks(mill, 1);
    // CarryOut returns before it looks at the slots, so it cannot notice that they are empty.
    EXPECT_NE(Building(mill).TestState(building_state::output_waiting), 0) << "the worker is away";
    Building(mill).SetState(building_state::worker_present);
    Ticks(mill, 1);
    EXPECT_EQ(Building(mill).TestState(building_state::output_waiting), 0) << "nothing left to carry";
}

TEST_F(ProductionTest, ProductivitySamplesTheWorkCounter)
{
    struct CASE {
        uint8_t level;
        uint8_t work_counter;
        uint8_t expected;
    };
    // By (counter * 3 + level * 2) / 3: (108 + 180) / 3 = 96 stays as it is, while (111 + 180) / 3
    // = 97 is raised to 100. In the last row 200 / 3 is cut to 66.
    const CASE cases[] = {{60, 40, 80}, {90, 36, 96}, {90, 37, 100}, {0, 0, 0}, {100, 0, 66}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.level} << ", " << int{c.work_counter});
        const uint16_t mill = PutBuilding(a, 7);
        Building(mill).level = c.level;
        Building(mill).work_counter = c.work_counter;
        // The mill has no inputs, so this pass starts no work and the counter keeps the value set
        // above.
        world->buildings->Tick48(false);
        EXPECT_EQ(Building(mill).level, c.level) << "only the productivity pass samples";
        world->buildings->Tick48(true);
        EXPECT_EQ(Building(mill).level, c.expected);
        EXPECT_EQ(Building(mill).work_counter, 0);
        uint16_t freed = mill;
        // The next row puts its mill on the same flag, so this one has to go first.
        world->buildings->FreeRecord(freed);
    }
}

TEST_F(ProductionTest, PlayerProductivityAveragesBuildingsInIndexOrder)
{
    const uint16_t d = Flag(14, ROW);
    const uint16_t e = Flag(18, ROW);
    const uint16_t f = Flag(22, ROW);
    Building(PutBuilding(a, 7)).level = 60;
    Building(PutBuilding(b, 7)).level = 80;
    // The plain mean of the three would be 80; the expected 85 shows that the order counts.
    Building(PutBuilding(c, 7)).level = 100;  // (60 + 80) / 2 = 70, then (70 + 100) / 2
    // A site must be left out: taken in with its level of 0, it would pull 85 down to 42.
    Building(PutSite(d, 7)).level = 0;
    Building(PutBuilding(e, 9)).level = 40;
    Building(PutBuilding(f, 29)).level = 90;  // no statistics kept
    // Set beforehand to a value that Tick400 would not produce here, so that an overwrite would
    // show.
    SetPlayerProductivity(0, 12, 55);
    world->buildings->Tick400();
    EXPECT_EQ(GetPlayerProductivity(0, 7), 85);
    EXPECT_EQ(GetPlayerProductivity(0, 9), 40);
    EXPECT_EQ(GetPlayerProductivity(0, 10), 0) << "no building of the type";
    EXPECT_EQ(GetPlayerProductivity(0, 12), 55) << "not on the player's list";
}

TEST_F(ProductionTest, FortyEightStepPassByCategory)
{
    const uint16_t tower = PutBuilding(a, 27);
    Building(tower).level = 99;
    const uint16_t hut = PutBuilding(b, 25);
    Building(hut).level = 100;
    // Complete and occupied like the others, so the levelling bit alone keeps its level from
    // rising by 4.
    const uint16_t levelling = PutBuilding(c, 28, building_state::complete | building_state::occupied |
                                                      building_state::levelling);
    world->buildings->Tick48(false);
    EXPECT_EQ(Building(tower).level, 101) << "grows by its size class while below 100";
    EXPECT_EQ(Building(hut).level, 100);
    EXPECT_EQ(Building(levelling).level, 0);
}

TEST_F(ProductionTest, SiteWithItsBuilderUsesOneWareEveryNinePasses)
{
    const uint16_t site = PutSite(a, 9);
    // On a site these slots hold counts, so they start at 0 and not at 255, the mark of an empty
    // output slot.
    Building(site).output_slots[0] = 0;  // construction wares used so far
    Building(site).output_slots[1] = 0;
    Building(site).AddInput(0);
    Building(site).AddInput(0);
    for (int pass = 0; pass < 9; ++pass)
        world->buildings->Tick48(false);
    // Pass 1 uses a ware and passes 2 to 9 bring the timer from 1 to 9, which lets the tenth pass
    // use the second.
    EXPECT_EQ(Building(site).output_slots[0], 1) << "the first pass used one, the next eight count";
    world->buildings->Tick48(false);
    EXPECT_EQ(Building(site).output_slots[0], 2);
}

}  // namespace

namespace {

TEST_F(ProductionTest, WorkAnimationRunsWithTheWorkAndEndsItsEffect)
{
    // The mill's program starts at 1026: two shown steps, then the end.
    std::vector<ANIMSTEP> steps(1030, ANIMSTEP{0, 0, 0, 0, 9});
    // 1029 is the last of the 1030 steps; those before it are all alike.
    steps[1029].operation = anim_end;
    const ANIMPROGRAM program(steps.data(), static_cast<uint16_t>(steps.size()));
    SetPlayerAnimProgram(0, &program);
    const uint16_t mill = PutBuilding(a, 7);
    Fill(mill, 0, 1);
    Fill(mill, 1, 1);
    Ticks(mill, 1);
    const uint16_t cursor = Building(mill).animation;
    // An assertion that stops the test, since 0xFFFF is no cursor that could be looked up below.
    ASSERT_NE(cursor, 0xFFFF);
    // Starting the animation already takes its first step, so the cursor stands at 1027 and not at
    // 1026.
    EXPECT_EQ(world->anim_cursors->GetRecord(cursor)->current_step, 1027);
    EXPECT_NE(Building(mill).TestState(building_state::door_open), 0);
    world->buildings->Tick2();
    EXPECT_EQ(world->anim_cursors->GetRecord(cursor)->current_step, 1028);
    EXPECT_NE(Building(mill).TestState(building_state::door_open), 0);
    world->buildings->Tick2();
    // The second pass reaches the end step. The cursor is freed, the building forgets it, and the
    // same pass clears door_open.
    EXPECT_EQ(+Building(mill).animation, 0xFFFF);
    EXPECT_FALSE(world->anim_cursors->IsInUse(cursor));
    EXPECT_EQ(Building(mill).TestState(building_state::door_open), 0);
}

TEST_F(ProductionTest, WorkAnimationOfTheOwnersNation)
{
    const uint16_t mill = PutBuilding(a, 7);
    EXPECT_EQ(BUILDING_POOL::GetWorkAnimation(Building(mill)), 1026);
    GAME_CONTROL.slots[0].nation = 2;
    EXPECT_EQ(BUILDING_POOL::GetWorkAnimation(Building(mill)), data_layout::WORK_ANIMATIONS[2][7]);
    EXPECT_NE(data_layout::WORK_ANIMATIONS[2][7], 1026) << "each nation has its own program";
    GAME_CONTROL.slots[0].nation = 0;
    // The type is changed in place. Type 6 sends its worker outside and has no program of its own,
    // hence -1.
    Building(mill).type = 6;
    EXPECT_EQ(BUILDING_POOL::GetWorkAnimation(Building(mill)), -1);

    // Without a program set the animation ends at once, its cursor freed.
    Building(mill).type = 7;
    Fill(mill, 0, 1);
    Fill(mill, 1, 1);
    Ticks(mill, 1);
    // The work runs on its own timer, so it goes on although the animation is already over.
    EXPECT_NE(Building(mill).TestState(building_state::working), 0);
    EXPECT_EQ(+Building(mill).animation, 0xFFFF);
    // Counting the whole pool shows that the cursor taken for the start was given back.
    EXPECT_EQ(world->anim_cursors->GetCount(), 0u);
}

TEST_F(ProductionTest, LevellerLevelsToTheAverageHeightAround)
{
    const uint16_t site = PutSite(a, 9);
    ASSERT_TRUE(SetCursorToBuilding(site));
    const MAPPOS node = MAP_CURSOR;
    // With the mark bit counted in, the height would read 145 and the average would come out as
    // 30.
    SetNodeHeight(node.x, node.y, 0x80 | 17);  // the mark bit does not count
    MAPPOS east = node;
    east.Step(DIR_EAST);
    // Seven nodes enter the average, the building's own and its six neighbours; the remainder of
    // the division is dropped.
    SetNodeHeight(east.x, east.y, 20);  // 17 + 20 + 5 x 10 = 87, 87 / 7 = 12
    const uint16_t leveller = PutFigure(FIGURE::working, 1, 1, 20);
    // A value other than 0, so that the reset by StartLevelling can be seen.
    Figure(leveller).SetByte(9, 3);
    world->buildings->StartLevelling(site, leveller);
    EXPECT_NE(Building(site).TestState(building_state::levelling), 0);
    // Byte 10 takes the height the leveller works towards.
    EXPECT_EQ(Figure(leveller).GetByte(10), 12);
    EXPECT_EQ(Figure(leveller).GetByte(9), 0);
}

}  // namespace
