// Wild animals: making them (and the memory-saving types), the binding to a
// hunter, the shot, a hunter that leaves its role, and the steps of an
// animal boxed in or on water.
#include "world/nature/animals.h"

#include <gtest/gtest.h>

#include "engine/core/game_values.h"
#include "engine/gfx/map_layers.h"
#include "world/data_layout.h"
#include "world/figures/figure_fields.h"
#include "world/map/map_objects.h"
#include "world/map/map_pos.h"
#include "world/map/map_test_fixture.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/transport/transport_test_fixture.h"

namespace {

// Runs animals and hunters through whole figure ticks on a small test world and checks the state
// byte, the paired words and the node chains afterwards. Since rests and moves are drawn at
// random, the tests loop up to a generous number of ticks until the awaited event shows, and one
// test compares many draws with expected shares. Where a state is hard to reach by play, the tests
// write the record's fields directly. Table-driven tests clear up or rebuild the world between
// cases, so that one case's figures do not disturb the next.
constexpr uint8_t HUNTER_JOB = 6;

class AnimalTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld();
        InitPlayerStats();
    }
    void TearDown() override
    {
        // The mode is a global outside the world, so a test that sets it would otherwise change
        // the types made in later tests.
        LOW_MEMORY_MODE = 0;
        TRANSPORT_TEST::TearDown();
    }

    uint16_t Animal(uint16_t x, uint16_t y, uint8_t type = 1)
    {
        const uint16_t index = CreateAnimalAt(static_cast<int16_t>(x), static_cast<int16_t>(y), type);
        // EXPECT is used because ASSERT cannot return from a function with a result. A failed
        // creation is reported here, but the test runs on with none as its index.
        EXPECT_NE(index, FIGURE_POOL::none);
        return index;
    }
    // A hunter of player 0 resting on the node, bound to nothing yet.
    uint16_t Hunter(uint16_t x, uint16_t y)
    {
        const uint16_t index = PutFigure(FIGURE::resting, x, y, HUNTER_JOB);
        // Index 0 can be a real figure, so an unbound hunter needs none rather than zero.
        Figure(index).SetWord(animal_figure::hunted_animal, figure_field::none);
        return index;
    }
    uint16_t HunterOf(uint16_t animal) const { return Figure(animal).GetWord(animal_figure::hunter); }
    uint8_t State(uint16_t animal) const { return Figure(animal).GetByte(animal_figure::state); }

    // Steps the world until the figure works, at most `steps` times.
    bool TickUntilWorking(uint16_t figure, int steps)
    {
        // The kind is read after every tick, so the caller sees the world just as the hunter has
        // begun to work, before a further tick moves anything on.
        for (int i = 0; i < steps; ++i) {
            world->figures->Tick(1);
            if (Figure(figure).GetKind() == FIGURE::working)
                return true;
        }
        return false;
    }
};

TEST_F(AnimalTest, ANewAnimalIsOwnerlessStillAndUnhunted)
{
    // Type 8 differs from the helper's default of 1, so the type check below shows that the
    // requested type is stored.
    const uint16_t animal = Animal(4, 5, 8);
    const FIGURE& record = Figure(animal);
    EXPECT_TRUE(record.IsAnimal());
    EXPECT_EQ(record.GetOwner(), FIGURE::ownerless);
    EXPECT_EQ(record.GetByte(animal_figure::type), 8);
    EXPECT_EQ(State(animal), 0);
    EXPECT_EQ(record.GetWord(animal_figure::rest), 0);
    EXPECT_EQ(record.direction_speed, 0);
    EXPECT_EQ(HunterOf(animal), 0xFFFF);
    EXPECT_EQ(GetNodeFigure(4, 5), animal);
}

TEST_F(AnimalTest, MemorySavingModeLeavesOutOrReplacesTypes)
{
    struct CASE {
        uint8_t requested;
        uint16_t low_memory;
        uint8_t made;  // 255: none made
    };
    // The pairs with mode 0 and 1 show that 0 and 3 are refused by the mode and not by themselves.
    // Type 10 is past last_type and is refused in mode 0 too.
    const CASE cases[] = {
        {0, 0, 0}, {0, 1, 255}, {3, 1, 255}, {3, 0, 3}, {2, 1, 1}, {4, 1, 9},
        {5, 1, 9}, {6, 1, 6},   {7, 1, 7},   {9, 1, 9}, {10, 0, 255},
    };
    for (const CASE& c : cases) {
        // The plus turns the uint8_t into an int, so the trace prints a number instead of a
        // character.
        SCOPED_TRACE(testing::Message() << "type " << +c.requested << " mode " << c.low_memory);
        LOW_MEMORY_MODE = c.low_memory;
        const uint16_t index = CreateAnimalAt(7, 7, c.requested);
        if (c.made == 255) {
            EXPECT_EQ(index, FIGURE_POOL::none);
            continue;
        }
        ASSERT_NE(index, FIGURE_POOL::none);
        EXPECT_EQ(Figure(index).GetByte(animal_figure::type), c.made);
        // Freeing the animal empties the node again, which the check after the loop relies on.
        world->figures->Free(index);
    }
    EXPECT_EQ(GetNodeFigure(7, 7), 0xFFFF) << "nothing left on the node";
}

TEST_F(AnimalTest, AHunterIsBoundToTheFirstFreeGameOnTheNode)
{
    const uint16_t hunter = Hunter(10, 10);
    const uint16_t other = Hunter(12, 12);
    // Placed last is first in the node's chain.
    const uint16_t second_game = Animal(11, 10, 2);
    // Because the chain runs from the last placed, the walk meets the homeless figure, then types
    // 0, 6, 4 and 2. The first three do not qualify, so the first hunter to ask gets type 4 and
    // the next one type 2.
    const uint16_t taken = Animal(11, 10, 4);
    Animal(11, 10, 6);  // a water animal is no game
    Animal(11, 10, 0);
    PutFigure(FIGURE::homeless, 11, 10, 1);
    // The other hunter must choose first: its claim on type 4 is what makes the next call pass
    // that animal over.
    ASSERT_EQ(AssignHuntedAnimal(other, 11, 10), taken);
    EXPECT_EQ(AssignHuntedAnimal(hunter, 11, 10), second_game) << "the chosen one is passed over";
    EXPECT_EQ(HunterOf(second_game), hunter);
    EXPECT_EQ(Figure(hunter).GetWord(animal_figure::hunted_animal), second_game);
    EXPECT_EQ(HunterOf(taken), other);
    EXPECT_EQ(AssignHuntedAnimal(hunter, 11, 10), FIGURE_POOL::none) << "no free game left";
    EXPECT_EQ(AssignHuntedAnimal(hunter, 3, 3), FIGURE_POOL::none) << "an empty node";
}

TEST_F(AnimalTest, AHunterShootsItsBoundAnimalInItsDirection)
{
    // The hunter stands one node east of the animal, so the shot has to go west.
    const uint16_t hunter = Hunter(11, 10);
    const uint16_t animal = Animal(10, 10, 3);
    ASSERT_EQ(AssignHuntedAnimal(hunter, 10, 10), animal);
    // The animal's own step starts the shot, and it may draw one or more rests first, hence the
    // wide limit.
    ASSERT_TRUE(TickUntilWorking(hunter, 2000));
    EXPECT_EQ(State(animal), animal_figure::hit);
    EXPECT_EQ(Figure(animal).GetWord(animal_figure::rest), 0);
    EXPECT_FALSE(Figure(animal).IsWalking());
    EXPECT_EQ(GetNodeFigure(10, 10), animal) << "it waits for the shot";
    const uint16_t cursor = Figure(hunter).GetWord(working_figure::cursor);
    ASSERT_TRUE(world->anim_cursors->IsInUse(cursor));
    // The cursor is looked at right after the tick that made it, so it still stands at the start
    // of the westward program.
    EXPECT_EQ(world->anim_cursors->GetRecord(cursor)->current_step,
              data_layout::anim_program::hunter_shot[DIR_WEST]);
    // The shot ends the animal where it stands; the hunter walks to it and
    // carries it home as the owner's meat.
    const uint16_t meat_before = GetPlayerWareCount(0, 7);
    // One counter serves both loops: up to 2000 ticks for the kill, and the second loop goes on
    // from there to 4000 in total.
    int steps = 0;
    while (steps < 2000 && (State(animal) & animal_figure::killed) == 0) {
        EXPECT_EQ(State(animal), animal_figure::hit) << "a hit animal waits for the shot";
        EXPECT_EQ(GetNodeFigure(10, 10), animal);
        world->figures->Tick(1);
        ++steps;
    }
    // Both bits are expected, 1 and 2 together, as the kill is added to the hit mark. The walk to
    // the carcass is followed only if this holds.
    ASSERT_EQ(State(animal), animal_figure::hit | animal_figure::killed);
    EXPECT_EQ(GetNodeFigure(10, 10), animal) << "a killed animal lies where it fell";
    while (steps < 4000 && world->figures->IsInUse(animal)) {
        world->figures->Tick(1);
        ++steps;
    }
    EXPECT_FALSE(world->figures->IsInUse(animal)) << "the hunter takes the animal";
    // Ware 7 is the meat. Exactly one more shows that the animal was delivered and not merely
    // removed.
    EXPECT_EQ(GetPlayerWareCount(0, 7), meat_before + 1);
    EXPECT_EQ(Figure(hunter).GetWord(animal_figure::hunted_animal), figure_field::none);
}

TEST_F(AnimalTest, AFigureThatIsNotItsBoundHunterIsNeverTakenUp)
{
    struct CASE {
        const char* what;
        uint8_t kind;
        uint8_t job;
        bool names_the_animal;
    };
    // The cases fail different checks of BoundHunter: the first lacks the back reference, the
    // second has job 5, and the third has job 0 with a carrier's kind.
    const CASE cases[] = {
        {"a hunter bound to another animal", FIGURE::resting, HUNTER_JOB, false},
        {"a worker of another job", FIGURE::resting, 5, true},
        {"a carrier", FIGURE::road_carrier, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const uint16_t figure = PutFigure(c.kind, 11, 10, c.job);
        const uint16_t animal = Animal(10, 10, 1);
        Figure(figure).SetWord(animal_figure::hunted_animal, c.names_the_animal ? animal : figure_field::none);
        // The words are written by hand because AssignHuntedAnimal would make both sides name each
        // other, and the first case needs them to differ.
        Figure(animal).SetWord(animal_figure::hunter, figure);
        EXPECT_FALSE(TickUntilWorking(figure, 300));
        // The word is cleared on the first step that gets past the rest draw, so the 300 ticks
        // leave room for a few rests.
        EXPECT_EQ(HunterOf(animal), 0xFFFF) << "the stale word is dropped";
        EXPECT_EQ(State(animal) & animal_figure::hit, 0);
        world->figures->Free(figure);
        world->figures->Free(animal);
    }
}

TEST_F(AnimalTest, AHunterLeavingItsRoleLeavesItsAnimalFree)
{
    struct CASE {
        const char* what;
        uint8_t state;
        bool freed;  // the hunter is freed, else made homeless
        bool animal_stays;
    };
    // The killed bit decides the outcome: states 0 and hit leave a free animal behind, while hit
    // with killed takes the carcass away. Both ways of leaving the role must agree on this.
    const CASE cases[] = {
        {"made homeless while the animal waits", 0, false, true},
        {"made homeless while it aims", animal_figure::hit, false, true},
        {"freed while the animal waits", 0, true, true},
        {"made homeless after the kill", animal_figure::hit | animal_figure::killed, false, false},
        {"freed after the kill", animal_figure::hit | animal_figure::killed, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const uint16_t hunter = Hunter(11, 10);
        const uint16_t animal = Animal(10, 10, 1);
        ASSERT_EQ(AssignHuntedAnimal(hunter, 10, 10), animal);
        // Setting the state directly skips the shot and the walk, so the hunter still stands in
        // its role when it is taken out of it.
        Figure(animal).SetByte(animal_figure::state, c.state);
        if (c.freed)
            world->figures->Free(hunter);
        else
            Figure(hunter).MakeHomeless();
        // An ASSERT, since the checks that follow read the animal's record and make sense only if
        // it is in the expected state.
        ASSERT_EQ(world->figures->IsInUse(animal), c.animal_stays);
        if (!c.animal_stays) {
            EXPECT_EQ(GetNodeFigure(10, 10), 0xFFFF) << "the carcass goes with its hunter";
        } else {
            EXPECT_EQ(HunterOf(animal), 0xFFFF);
            EXPECT_EQ(State(animal), 0) << "it roams again";
            // A new hunter is made for this, as the first has been freed or is homeless. Success
            // proves that the animal's hunter word was really cleared.
            EXPECT_EQ(AssignHuntedAnimal(Hunter(12, 10), 10, 10), animal) << "another hunter may choose it";
        }
        world->figures->Tick(1);
        // A case makes at most three figures, so ten slots are more than enough to clear away what
        // it left.
        for (uint16_t i = 0; i < 10; ++i)
            world->figures->Free(i);
    }
}

TEST_F(AnimalTest, ALandAnimalBoxedInByWaterIsRemovedAndAFishSwims)
{
    for (int16_t y = 0; y < 32; ++y) {
        for (int16_t x = 0; x < 32; ++x) {
            // Both terrains of every node become water, so no neighbouring node offers the land
            // animal a way out.
            SetTerrainA(x, y, test_terrain::WATER);
            SetTerrainB(x, y, test_terrain::WATER);
        }
    }
    // The terrain was changed directly, so the build quality has to be worked out again before the
    // animals move.
    UpdateBuildQualityAll();
    const uint16_t swimmer = Animal(20, 20, 6);
    const uint16_t walker = Animal(10, 10, 1);
    bool swam = false;
    // The land animal can rest before it tries to move, so its removal may take many ticks. The
    // loop ends as soon as it is gone.
    for (int i = 0; i < 1000 && world->figures->IsInUse(walker); ++i)
        world->figures->Tick(1);
    EXPECT_FALSE(world->figures->IsInUse(walker));
    EXPECT_EQ(GetNodeFigure(10, 10), 0xFFFF);
    for (int i = 0; i < 1000 && !swam; ++i) {
        world->figures->Tick(1);
        // The fish may be resting or between steps at any one tick, so it is sampled after each
        // until it is seen swimming.
        swam = Figure(swimmer).IsWalking();
    }
    EXPECT_TRUE(swam);
    EXPECT_TRUE(world->figures->IsInUse(swimmer));
}

TEST_F(AnimalTest, AnAnimalWalksOffByItsSpeedDivisor)
{
    // Divisor 2 turns the level speeds 13 to 16 into 6, 7, 7 and 8 by whole-number division, which
    // gives the bounds 6 and 8 below.
    const uint16_t slow = Animal(10, 10, 6 + 1);  // type 7: divisor 2
    const uint16_t fast = Animal(20, 20, 1);       // divisor 1
    bool slow_seen = false;
    bool fast_seen = false;
    for (int i = 0; i < 400 && !(slow_seen && fast_seen); ++i) {
        world->figures->Tick(1);
        // Only the first walk seen of each animal is measured; the flag then shuts the check off,
        // and the loop ends once both have walked.
        if (!slow_seen && Figure(slow).IsWalking()) {
            slow_seen = true;
            EXPECT_GE(Figure(slow).GetSpeed(), 6);
            EXPECT_LE(Figure(slow).GetSpeed(), 8) << "level speeds 13-16 halved";
        }
        if (!fast_seen && Figure(fast).IsWalking()) {
            fast_seen = true;
            EXPECT_GE(Figure(fast).GetSpeed(), 13);
            EXPECT_LE(Figure(fast).GetSpeed(), 16);
        }
    }
    EXPECT_TRUE(slow_seen && fast_seen);
}

TEST_F(AnimalTest, AnAnimalLeansToGentleTurnsAndToTrees)
{
    struct CASE {
        const char* what;
        uint8_t type;
        uint8_t last;
        int tree;  // direction of a grown tree, -1 none
        int weights[DIRECTION_COUNT];
    };
    // The weights are indexed by direction, with east at 0 and west at 3. The neighbours of the
    // last heading weigh 7, so east favours 1 and 5 and west favours 2 and 4. A tree adds the
    // type's own weight: 1 + 3 = 4 in the west for type 4, nothing for type 1.
    const CASE cases[] = {
        {"heading east", 1, DIR_EAST, -1, {1, 7, 1, 1, 1, 7}},
        {"heading west", 1, DIR_WEST, -1, {1, 1, 7, 1, 7, 1}},
        {"a tree for a type of weight 3", 4, DIR_EAST, DIR_WEST, {1, 7, 1, 4, 1, 7}},
        {"a tree for a type of weight 0", 1, DIR_EAST, DIR_WEST, {1, 7, 1, 1, 1, 7}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world removes the tree planted by the case before, which would otherwise still
        // draw the animal.
        delete world;
        world = nullptr;
        MakeWorld();
        if (c.tree >= 0) {
            MAPPOS tree(10, 10, 32, 32);
            tree.Step(c.tree);
            PlantTree(tree.x, tree.y, 0, true);
        }
        const uint16_t animal = Animal(10, 10, c.type);
        int drawn[DIRECTION_COUNT] = {};
        int walks = 0;
        for (int trial = 0; trial < 3000; ++trial) {
            FIGURE& record = Figure(animal);
            // Each trial puts the animal back on the same node with the same last heading, no
            // speed and no rest, so that every draw is made under equal conditions.
            world->figures->RemoveFromCell(animal);
            world->figures->PutOnCell(animal, 10, 10);
            record.owner_kind = FIGURE::ownerless;
            // The heading sits in the upper bits and the speed bits stay 0: the animal stands
            // still but remembers where it was going.
            record.direction_speed = static_cast<uint8_t>(c.last << FIGURE::direction_shift);
            record.SetByte(animal_figure::state, 0);
            world->figures->Tick(1);
            // Trials in which the animal rests are not counted, so the expected shares are taken
            // from the walks and not from the 3000 trials.
            if (record.IsWalking()) {
                ++drawn[record.GetDirection()];
                ++walks;
            }
        }
        int total = 0;
        for (const int w : c.weights)
            total += w;
        for (int d = 0; d < DIRECTION_COUNT; ++d) {
            const double expected = static_cast<double>(walks) * c.weights[d] / total;
            // With about 2625 walks and a total weight of 18, weight 7 expects 1021 give or take
            // 163 and weight 1 expects 146 give or take 32. The added 10 keeps the margin workable
            // for the rare directions.
            EXPECT_NEAR(drawn[d], expected, expected * 0.15 + 10) << "direction " << d;
        }
    }
}

}  // namespace
