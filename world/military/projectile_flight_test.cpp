// Stones in the air: when they land and are freed, how high they fly, what
// they leave on the ground, and what a hit costs a garrison.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/map_layers.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/military/stone_thrower.h"
#include "world/players/player_stats.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/projectile_pool.h"
#include "world/transport/economy_test_fixture.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// These tests drive stones both directly through the pool and through ThrowStone and StoneHits, on
// the small economy world of the base fixture. SetUp puts a fresh pool of 50 records into the
// global CURRENT_PROJECTILES, which is where ThrowStone launches, and TearDown clears the pointer
// again. Time passes only through Ticks, so a test decides exactly which step of a flight it looks
// at. Random throws are made repeatable by moving WORLD_RANDOM to a chosen point first.
class ProjectileTest : public ECONOMY_TEST {
protected:
    void SetUp() override
    {
        ECONOMY_TEST::SetUp();
        InitPlayerStats();
        CURRENT_PROJECTILES = new PROJECTILE_POOL(50);
    }
    void TearDown() override
    {
        delete CURRENT_PROJECTILES;
        CURRENT_PROJECTILES = nullptr;
        ECONOMY_TEST::TearDown();
    }

    /** A manned tower at the flag with `soldiers` of rank 0 and 1 of rank 2. */
    uint16_t PutTower(uint16_t flag, uint8_t soldiers)
    {
        const uint16_t building = PutBuilding(flag, 25);
        const uint16_t garrison = world->garrisons->Create(building);
        GARRISON& record = *world->garrisons->GetRecord(garrison);
        record.ranks[0] = soldiers;
        record.ranks[2] = 1;
        // The number present has to match the sum of the ranks, since StoneHits demolishes the
        // tower by this number and not by the ranks.
        record.present = static_cast<uint8_t>(soldiers + 1);
        // The garrison index is kept in two bytes, low byte first: index 300 would be stored as 44
        // and 1. The tests get it back through GetGarrison.
        Building(building).output_slots[0] = static_cast<uint8_t>(garrison);
        Building(building).output_slots[1] = static_cast<uint8_t>(garrison >> 8);
        return building;
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Stones().Tick();
    }

    PROJECTILE_POOL& Stones() const { return *CURRENT_PROJECTILES; }

    /** The world generator moved on until a throw draws `chance`: the work
     *  area search takes one value, the chance the next. */
    static void DrawNextThrowChance(uint16_t chance)
    {
        // The probe is a copy, so looking ahead leaves the world generator alone until a value is
        // rejected. A chance that Get(100) can't return would loop forever; the case of 100
        // therefore relies on the upper bound being included.
        for (;;) {
            RANDOM probe = WORLD_RANDOM;
            probe.Next();
            if (probe.Get(100) == chance)
                return;
            WORLD_RANDOM.Next();
        }
    }
};

TEST_F(ProjectileTest, AStoneLandsOnTheSeventiethTickAndIsFreedFourLater)
{
    ASSERT_TRUE(Stones().LaunchProjectile(100, 0, 196, 480, 20, 20));
    const PROJECTILE& stone = *Stones().GetRecord(0);
    // Twenty-two ticks use up the wind-up exactly. The last of them only changes the state, so the
    // first movement comes with the next tick.
    Ticks(22);
    EXPECT_EQ(+stone.state, PROJECTILE::flying);
    EXPECT_EQ(+stone.current_x, 100) << "it does not move while winding up";
    // First of 48 flight steps: 96 / 48 moves x by 2, 480 / 48 moves y by 10, and the height is 50
    // - 23 * 23 * 50 / 576 = 5.
    Ticks(1);
    EXPECT_EQ(+stone.height, 5);
    EXPECT_EQ(+stone.current_x, 102);
    EXPECT_EQ(+stone.current_y, 10);
    // Step 24 is the middle of the flight, with x at 100 + 24 * 96 / 48 = 148.
    Ticks(23);
    EXPECT_EQ(+stone.height, 50);
    EXPECT_EQ(+stone.current_x, 148);
    // Step 47 mirrors step 1 in height, and the ground must still be bare one tick before the
    // landing.
    Ticks(23);
    EXPECT_EQ(+stone.height, 5);
    EXPECT_EQ(+stone.state, PROJECTILE::flying);
    EXPECT_EQ(GetNodeObject(20, 20), map_object::NONE);
    Ticks(1);
    EXPECT_EQ(+stone.state, PROJECTILE::landed) << "tick 70";
    EXPECT_EQ(GetNodeObject(20, 20), map_object::DECOR | 3) << "a stone lies on bare ground";
    // Three of the four impact ticks pass, and the record still counts as in use.
    Ticks(3);
    EXPECT_EQ(Stones().GetCount(), 1);
    Ticks(1);
    EXPECT_EQ(+stone.state, PROJECTILE::free);
    EXPECT_EQ(Stones().GetCount(), 0);
}

TEST_F(ProjectileTest, AStoneOnATreeAddsNothing)
{
    const uint16_t tree = map_object::TREE | map_object::TREE_GROWN;
    SetNodeObject(20, 20, tree);
    // Start and target on the screen don't matter here: Land looks only at the node, and the
    // number of ticks doesn't depend on the distance.
    ASSERT_TRUE(Stones().LaunchProjectile(0, 0, 0, 0, 20, 20));
    Ticks(70);
    EXPECT_EQ(GetNodeObject(20, 20), tree);
}

TEST_F(ProjectileTest, TheFiftyFirstLaunchFails)
{
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(Stones().LaunchProjectile(0, 0, 0, 0, 1, 1)) << i;
    // The pool made in SetUp holds 50 records, and none is freed because no tick runs between the
    // launches.
    EXPECT_FALSE(Stones().LaunchProjectile(0, 0, 0, 0, 1, 1));
    EXPECT_EQ(Stones().GetCount(), 50);
}

TEST_F(ProjectileTest, HitsTakeTheWeakestSoldiersAndTheLastHitDemolishes)
{
    const uint16_t tower = PutTower(c, 1);
    // Figures 22 and 24 are the player's counts for ranks 0 and 2, the two soldiers PutTower
    // places. Setting each to 1 lets the test see which one a hit takes.
    AddPlayerFigures(0, 22, 1);
    AddPlayerFigures(0, 24, 1);
    SetCursorToBuilding(tower);
    // The node is copied because the cursor is shared and may move in later calls.
    const MAPPOS node = MAP_CURSOR;
    StoneHits(static_cast<int16_t>(node.x), static_cast<int16_t>(node.y));
    const GARRISON& garrison = *world->garrisons->GetRecord(Building(tower).GetGarrison());
    EXPECT_EQ(garrison.ranks[0], 0);
    EXPECT_EQ(garrison.ranks[2], 1);
    EXPECT_EQ(GetPlayerFigureCount(0, 22), 0);
    // The second hit comes through a landing, to cover the path from Tick through Land to
    // StoneHits as well.
    ASSERT_TRUE(Stones().LaunchProjectile(0, 0, 0, 0, static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y)));
    Ticks(70);
    EXPECT_EQ(GetPlayerFigureCount(0, 24), 0);
    EXPECT_FALSE(world->buildings->IsInUse(tower)) << "the last soldier was hit";
    // The demolished tower's node gets no lying stone, as Land returns after hitting a building.
    EXPECT_NE(GetNodeObject(static_cast<int16_t>(node.x), static_cast<int16_t>(node.y)), map_object::DECOR | 3);
}

TEST_F(ProjectileTest, AnUnmannedOrCivilBuildingLosesNothing)
{
    const uint16_t mill = PutBuilding(c, 7);
    const uint16_t tower = PutTower(a, 0);
    // The tower keeps its one soldier but loses the occupied state, so it is the state that must
    // protect it, not an empty garrison.
    Building(tower).ClearState(building_state::occupied);
    for (uint16_t building : {mill, tower}) {
        SetCursorToBuilding(building);
        StoneHits(static_cast<int16_t>(MAP_CURSOR.x), static_cast<int16_t>(MAP_CURSOR.y));
        EXPECT_TRUE(world->buildings->IsInUse(building));
    }
    EXPECT_EQ(world->garrisons->GetRecord(Building(tower).GetGarrison())->present, 1);
}

TEST_F(ProjectileTest, AThrowAimsTrueUpToAChanceOfSeventyAndOneNodeBesideAbove)
{
    const uint16_t enemy_flag = Flag(14, ROW);
    const uint16_t tower = PutTower(enemy_flag, 3);
    // Giving the flag to player 1 makes the tower an enemy one; ThrowStone refuses a target of the
    // thrower's own owner.
    world->flags->GetRecord(enemy_flag)->owner = 1;
    SetCursorToBuilding(tower);
    const MAPPOS target = MAP_CURSOR;
    const uint16_t thrower = PutBuilding(c, 31);
    struct CASE {
        uint16_t chance;
        bool on_target;
    };
    // The values 70 and 71 lie on either side of the limit, 0 and 100 at the ends of the range.
    for (const CASE& t : {CASE{0, true}, CASE{70, true}, CASE{71, false}, CASE{100, false}}) {
        SCOPED_TRACE(t.chance);
        DrawNextThrowChance(t.chance);
        // The copy draws what the throw is expected to draw, in the same order: one value for the
        // search, one for the chance, and a direction only for a miss.
        RANDOM replay = WORLD_RANDOM;
        replay.Next();
        replay.Get(100);
        MAPPOS expected = target;
        if (!t.on_target)
            expected.Step(replay.Get(5));
        Building(thrower).AddInput(0);
        ASSERT_TRUE(ThrowStone(thrower));
        ASSERT_EQ(Stones().GetCount(), 1);
        const PROJECTILE& stone = *Stones().GetRecord(0);
        EXPECT_EQ(+stone.node_x, expected.x);
        EXPECT_EQ(+stone.node_y, expected.y);
        EXPECT_EQ(stone.node_x == target.x && stone.node_y == target.y, t.on_target);
        // Both generators must now give the same value; one draw too many or too few inside
        // ThrowStone would set them apart.
        EXPECT_EQ(WORLD_RANDOM.Next(), replay.Next()) << "a throw draws nothing more";
        // Setting the state by hand bypasses the pool's count, so Recount has to follow. The next
        // case again expects record 0 and a count of 1.
        Stones().GetRecord(0)->state = PROJECTILE::free;
        Stones().Recount();
    }
}

TEST_F(ProjectileTest, AThrowerUsesAStoneOnAnEnemyTowerAndHitsAtOnceWhenTheAirIsFull)
{
    const uint16_t enemy_flag = Flag(14, ROW);
    const uint16_t tower = PutTower(enemy_flag, 3);
    world->flags->GetRecord(enemy_flag)->owner = 1;
    const uint16_t thrower = PutBuilding(c, 31);
    EXPECT_FALSE(ThrowStone(thrower)) << "no stone";
    Building(thrower).AddInput(0);
    // The player's ware count is raised along with the building's input, because a throw takes one
    // from both.
    AddPlayerWares(0, 2, 1);
    ASSERT_TRUE(ThrowStone(thrower));
    EXPECT_EQ(Building(thrower).GetInputCount(0), 0);
    EXPECT_EQ(GetPlayerWareCount(0, 2), 0);
    EXPECT_TRUE(Building(thrower).TestState(building_state::working));
    ASSERT_EQ(Stones().GetCount(), 1);
    const PROJECTILE& stone = *Stones().GetRecord(0);
    SetCursorToBuilding(tower);
    const MAPPOS target = MAP_CURSOR;
    const int off = std::abs(stone.node_x - target.x) + std::abs(stone.node_y - target.y);
    EXPECT_LE(off, 2) << "on the tower or one node beside it";

    // The throw above still holds one record, so 49 launches fill the pool.
    for (int i = 1; i < 50; ++i)
        ASSERT_TRUE(Stones().LaunchProjectile(0, 0, 0, 0, 1, 1));
    const uint8_t before = world->garrisons->GetRecord(Building(tower).GetGarrison())->present;
    int hits = 0;
    // A throw may miss, so up to 20 are tried. The loop stops at the first loss, which must be a
    // single soldier.
    for (int throws = 0; throws < 20; ++throws) {
        Building(thrower).AddInput(0);
        ASSERT_TRUE(ThrowStone(thrower));
        hits = before - world->garrisons->GetRecord(Building(tower).GetGarrison())->present;
        if (hits != 0)
            break;
    }
    EXPECT_EQ(hits, 1) << "with every record in use a throw that aims true hits at once";
}

}  // namespace
