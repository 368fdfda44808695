// The figures' tick settles some steps itself: an animal standing still
// that rests or was hit, and a walk that only counts down (or looks for a
// fight and finds none). Each must end
// exactly as the figure's own step would, random draws included.
#include "world/figures/figure_pool.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "world/map/node_queries.h"
#include "world/nature/animals.h"
#include "world/players/player_stats.h"
#include "world/transport/transport_test_fixture.h"
#include "world/world_values.h"

namespace {

// Two generators stand at the same point of their sequence.
bool SameSequence(RANDOM a, RANDOM b)
{
    for (int i = 0; i < 4; ++i) {
        if (a.Next() != b.Next())
            return false;
    }
    return true;
}

class FigureTickTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld();
        InitPlayerStats();
        GAME_TIME = 1;
    }

    uint16_t Animal(uint8_t state, uint16_t rest)
    {
        const uint16_t index = CreateAnimalAt(10, 10, 1);
        EXPECT_NE(index, FIGURE_POOL::none);
        Figure(index).SetByte(animal_figure::state, state);
        Figure(index).SetWord(animal_figure::rest, rest);
        return index;
    }
};

TEST_F(FigureTickTest, AStillAnimalRestsOrWaitsWithoutADrawUntilItsRestEnds)
{
    struct CASE {
        uint8_t state;
        uint16_t rest;
        uint8_t state_after;
        uint16_t rest_after;
    };
    const CASE cases[] = {
        {animal_figure::resting, 3, animal_figure::resting, 2},
        {animal_figure::resting, 0, animal_figure::resting, 0xFFFF},
        {animal_figure::hit, 5, animal_figure::hit, 5},
        {animal_figure::killed | animal_figure::resting, 4, animal_figure::killed | animal_figure::resting, 4},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << +test.state << " " << test.rest);
        const uint16_t animal = Animal(test.state, test.rest);
        const RANDOM before = WORLD_RANDOM;
        world->figures->Tick(1);
        EXPECT_EQ(Figure(animal).GetByte(animal_figure::state), test.state_after);
        EXPECT_EQ(Figure(animal).GetWord(animal_figure::rest), test.rest_after);
        EXPECT_TRUE(SameSequence(WORLD_RANDOM, before)) << "no draw while it only rests";
        world->figures->Free(animal);
    }
}

TEST_F(FigureTickTest, OnTheStepItsRestEndsTheAnimalStepsAndDraws)
{
    const uint16_t animal = Animal(animal_figure::resting, 1);
    const RANDOM before = WORLD_RANDOM;
    world->figures->Tick(1);
    EXPECT_FALSE(SameSequence(WORLD_RANDOM, before));
    const FIGURE& record = Figure(animal);
    const bool rests_anew = record.GetByte(animal_figure::state) == animal_figure::resting &&
                            record.GetWord(animal_figure::rest) > 1;
    EXPECT_TRUE(rests_anew || record.IsWalking()) << "it rests again or sets off";
}

TEST_F(FigureTickTest, AWalkCountsDownByItsSpeedAndEndsAtZero)
{
    struct CASE {
        uint8_t progress;
        uint8_t speed;
        uint8_t after;
        bool walking;
    };
    for (const CASE& test : {CASE{30, 14, 16, true}, CASE{14, 14, 0, false}, CASE{5, 14, 0, false}}) {
        SCOPED_TRACE(+test.progress);
        const uint16_t animal = Animal(0, 0);
        FIGURE& record = Figure(animal);
        record.owner_kind |= FIGURE::walking_bit;
        record.direction_speed = static_cast<uint8_t>((2 << FIGURE::direction_shift) | test.speed);
        record.progress = test.progress;
        const RANDOM before = WORLD_RANDOM;
        world->figures->Tick(1);
        EXPECT_EQ(Figure(animal).progress, test.after);
        EXPECT_EQ(Figure(animal).IsWalking(), test.walking);
        EXPECT_EQ(Figure(animal).GetDirection(), 2);
        EXPECT_TRUE(SameSequence(WORLD_RANDOM, before));
        world->figures->Free(animal);
    }
}

TEST_F(FigureTickTest, AnOwnedWalkCountsDownUnlessItsFigureRestsOrWaitsInFrontOfAFight)
{
    // Off the steps on which figures look for fights or swing doors: the
    // walking bit outranks the held bit, a resting figure's step does
    // nothing, and a figure waiting in front of a fight only looks again.
    struct CASE {
        uint8_t kind;
        bool held;
        uint8_t wait_flags;
        uint8_t progress_after;
    };
    const CASE cases[] = {
        {FIGURE::homeless, false, 0, 16},
        {FIGURE::road_carrier, true, 0, 16},
        {FIGURE::resting, false, 0, 30},
        {FIGURE::road_walker, false, FIGURE::waiting_at_fight, 30},
    };
    GAME_TIME = 1;
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << +test.kind << " " << test.held << " " << +test.wait_flags);
        const uint16_t index = PutFigure(test.kind, 10, 10);
        FIGURE& record = Figure(index);
        record.owner_kind = static_cast<uint8_t>(record.owner_kind | FIGURE::walking_bit | (test.held ? FIGURE::held_bit : 0));
        record.wait_flags = test.wait_flags;
        record.direction_speed = static_cast<uint8_t>((2 << FIGURE::direction_shift) | 14);
        record.progress = 30;
        world->figures->Tick(1);
        EXPECT_EQ(Figure(index).progress, test.progress_after);
        EXPECT_TRUE(Figure(index).IsWalking());
        world->figures->Free(index);
    }
}

TEST_F(FigureTickTest, OnAStepOfLookingForFightsAWalkerStopsOnlyWhereItsNodeHasAFightMark)
{
    // Step 4: road and door figures look for fights and no door swings. A
    // figure placed second on a node holds the first one instead of its
    // position: its node is the one at the end of its chain.
    struct CASE {
        uint8_t kind;
        bool chained;
        bool mark;
    };
    const CASE cases[] = {
        {FIGURE::road_walker, false, false}, {FIGURE::road_carrier, false, true}, {FIGURE::at_door, false, true},
        {FIGURE::road_walker, true, true},   {FIGURE::at_door, true, false},
    };
    GAME_TIME = 4;
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << +test.kind << " " << test.chained << " " << test.mark);
        const uint16_t first = PutFigure(FIGURE::resting, 10, 10);
        const uint16_t index = test.chained ? PutFigure(test.kind, 10, 10) : first;
        FIGURE& record = Figure(index);
        record.SetKind(test.kind);
        record.owner_kind = static_cast<uint8_t>(record.owner_kind | FIGURE::walking_bit);
        record.direction_speed = static_cast<uint8_t>((2 << FIGURE::direction_shift) | 14);
        record.progress = 30;
        if (test.mark)
            SetFightMark(10, 10);
        world->figures->Tick(1);
        EXPECT_EQ(Figure(index).progress, test.mark ? 30 : 16);
        EXPECT_EQ((Figure(index).wait_flags & FIGURE::waiting_at_fight) != 0, test.mark);
        Figure(index).EndWait(10, 10);
        ClearFightMark(10, 10);
        if (test.chained)
            world->figures->Free(index);
        world->figures->Free(first);
    }
}

}  // namespace
