// The economy script: a building lands on the first node in ring order that
// is the player's and fits its size; a joined road links the two flags
// through flags a few nodes apart and avoids what blocks it; Grow follows
// its plan and joins each building to the network.
#include "tools/economy_script/economy_script.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/build_quality.h"
#include "world/map/map_node.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/transport_test_fixture.h"

namespace {

// These numbers must match the building types of the script's plans. The first test counts SAWMILL
// as a medium building and every other type as small, so a case with a type of another size needs
// its own branch there.
constexpr uint8_t SAWMILL = 5;
constexpr uint8_t WOODCUTTER = 0;

class EconomyScriptTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        // WORLD_TEST's set-up is called directly, so a SetUp of TRANSPORT_TEST's own would not
        // run; the world is made here instead, with the side of 32 that the loops below rely on.
        WORLD_TEST::SetUp();
        SetPlayers(game_mode_free);
        InitPlayerStats();
        MakeWorld(32, 200, 200);
    }

    MAP_NODE BuildingNode(uint16_t building) const
    {
        // A building is located through its flag: one step from the flag's node in
        // DIR_BUILDING_OF_FLAG undoes the DIR_FLAG_OF_BUILDING step used further down.
        const FLAG& flag = FlagRecord(world->buildings->GetRecord(building)->flag);
        return NeighbourNode(MAP_NODE{static_cast<int16_t>(flag.x), static_cast<int16_t>(flag.y)},
                             DIR_BUILDING_OF_FLAG);
    }

    /** Every node of the map given to the owner. */
    void GiveAllTo(uint8_t owner)
    {
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                SetNodeOwner(x, y, owner);
        }
        // Refreshed once after the last node has changed hands, so that a search that follows
        // judges nodes by the new owners.
        UpdateBuildQualityAll();
    }
};

TEST_F(EconomyScriptTest, PlacesOnTheNearestNodeInRingOrderThatIsThePlayersAndFits)
{
    // A tree on the centre leaves its neighbours room for small buildings
    // only, so a small building stands on the first ring and a medium one
    // further out; a foreign centre is passed over, and so is a node whose
    // flag would stand on it.
    struct CASE {
        uint8_t type;
        bool centre_foreign;
        // The furthest ring on which the building may stand. The walk below starts at ring 1, so a
        // building on the centre itself fails the case.
        int ring;
    };
    const CASE cases[] = {{WOODCUTTER, false, 1}, {SAWMILL, false, 2}, {WOODCUTTER, true, 1}};
    const MAP_NODE centre{16, 16};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << +c.type << (c.centre_foreign ? " foreign centre" : ""));
        // Each case needs an untouched map, without the tree, foreign node or building of the case
        // before. The script holds a reference to its world, so it is constructed only after this
        // replacement.
        delete world;
        MakeWorld(32, 200, 200);
        if (c.centre_foreign)
            SetNodeOwner(centre.x, centre.y, 1);
        else
            PlantTree(centre.x, centre.y, 0, true);
        UpdateBuildQualityAll();
        // Gathered before anything is placed, because the new building and its flag change what
        // can be built around them.
        std::set<std::pair<int, int>> fitting;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const bool fits = c.type == SAWMILL ? CanBuildMedium(x, y) : CanBuildSmall(x, y);
                if (fits && GetNodeOwner(x, y) == 0)
                    fitting.insert({x, y});
            }
        }
        const ECONOMY_SCRIPT script(*world);
        const uint16_t building = script.PlaceNear(c.type, 0, centre.x, centre.y);
        ASSERT_NE(building, ECONOMY_SCRIPT::none);
        EXPECT_EQ(world->buildings->GetRecord(building)->type, c.type);
        const MAP_NODE node = BuildingNode(building);
        EXPECT_TRUE(fitting.count({node.x, node.y})) << "at " << node.x << ", " << node.y;
        // Every node before it in ring order is unfit, or its flag could not
        // stand (on the tree) or would stand on foreign land.
        auto takes = [&](MAP_NODE n) {
            const MAP_NODE flag = NeighbourNode(n, DIR_FLAG_OF_BUILDING);
            return fitting.count({n.x, n.y}) != 0 && GetNodeOwner(flag.x, flag.y) == 0 &&
                   CanPlaceFlagAt(flag.x, flag.y);
        };
        const MAP_NODE flag = NeighbourNode(node, DIR_FLAG_OF_BUILDING);
        EXPECT_EQ(GetNodeOwner(flag.x, flag.y), 0);
        bool reached = false;
        for (int ring = 1; ring <= c.ring && !reached; ++ring) {
            WalkRingNodes(centre, ring, [&](MAP_NODE n) {
                // Returning false ends the walk at the building, so later nodes are not held
                // against it. For the sawmill, all of ring 1 must be unfit, then the nodes of ring
                // 2 up to the one it stands on.
                reached = n == node;
                EXPECT_TRUE(reached || !takes(n)) << "passed over " << n.x << ", " << n.y;
                return !reached;
            });
        }
        EXPECT_TRUE(reached) << "on ring " << c.ring;
    }
}

TEST_F(EconomyScriptTest, NothingIsPlacedOffThePlayersLand)
{
    GiveAllTo(1);
    const ECONOMY_SCRIPT script(*world);
    EXPECT_EQ(script.PlaceNear(WOODCUTTER, 0, 16, 16), ECONOMY_SCRIPT::none);
    // A failed search must leave no building behind.
    EXPECT_EQ(world->buildings->GetCount(), 0u);
    // The same search succeeds for the owner, which shows that ownership and not the terrain
    // caused the refusal above.
    EXPECT_NE(script.PlaceNear(WOODCUTTER, 1, 16, 16), ECONOMY_SCRIPT::none) << "player 1 owns it";
}

TEST_F(EconomyScriptTest, JoinedRoadLinksTheFlagsAroundForeignLandWithFlagsBetween)
{
    // A wall of player 1's land between the flags, open at its ends.
    for (int y = 6; y <= 14; ++y)
        SetNodeOwner(10, y, 1);
    UpdateBuildQualityAll();
    // Both flags lie on row 10, and the wall cuts that row at (10, 10), so the straight way is
    // closed and the road has to go round.
    const uint16_t from = Flag(5, 10);
    const uint16_t to = Flag(15, 10);
    const ECONOMY_SCRIPT script(*world);
    ASSERT_TRUE(script.JoinFlags(from, to));
    EXPECT_TRUE(script.Connected(from, to));
    EXPECT_TRUE(script.Connected(to, from));
    // More than three means at least two flags besides the two ends.
    EXPECT_GT(world->flags->GetCount(), 3u) << "flags were set along the road";
    // Goes through every slot up to the capacity, not the count, since used roads need not fill
    // the first slots.
    for (uint16_t r = 0; r < world->roads->GetCapacity(); ++r) {
        if (!world->roads->IsUsed(r))
            continue;
        // With a spacing of 2 this allows up to 4 nodes between neighbouring flags, which leaves
        // room for a stretch longer than the spacing itself.
        EXPECT_LE(Road(r).inner_count, 2 * ECONOMY_SCRIPT::flag_spacing) << "road " << r;
        for (uint16_t p = 1; p <= Road(r).inner_count; ++p) {
            uint16_t x = 0;
            uint16_t y = 0;
            ASSERT_TRUE(world->GetRoadStep(r, p, x, y));
            EXPECT_EQ(GetNodeOwner(x, y), 0) << "road " << r << " at " << x << ", " << y;
        }
    }
}

TEST_F(EconomyScriptTest, NoRoadWhenTheOtherFlagIsWalledIn)
{
    const uint16_t from = Flag(5, 10);
    const uint16_t to = Flag(15, 10);
    const MAP_NODE centre{15, 10};
    // The flags are set first, so the target keeps its own node while rings 1 and 2 around it turn
    // foreign.
    for (int radius = 1; radius <= 2; ++radius) {
        WalkRingNodes(centre, radius, [](MAP_NODE n) {
            SetNodeOwner(n.x, n.y, 1);
            return true;
        });
    }
    UpdateBuildQualityAll();
    const ECONOMY_SCRIPT script(*world);
    EXPECT_FALSE(script.JoinFlags(from, to));
    // The refusal must not leave part of a road behind.
    EXPECT_EQ(world->roads->GetCount(), 0u);
    EXPECT_FALSE(script.Connected(from, to));
    EXPECT_FALSE(script.JoinFlags(from, from)) << "a flag is not joined to itself";
}

TEST_F(EconomyScriptTest, GrowFollowsItsPlanAndJoinsEachBuildingToTheNetwork)
{
    GiveAllTo(territory::nobody);
    const uint16_t hq = world->PlaceBuilding(16, 16, building_type::headquarters, 0);
    ASSERT_NE(hq, BUILDING_POOL::none);
    const uint16_t hq_flag = world->buildings->GetRecord(hq)->flag;
    // One script serves the whole test, because the position in the plan is kept in the object,
    // separately for each player.
    ECONOMY_SCRIPT script(*world);
    EXPECT_EQ(script.Grow(1), ECONOMY_SCRIPT::none) << "player 1 has no headquarters";
    for (int step = 0; step < ECONOMY_SCRIPT::plan_length; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const uint16_t building = script.Grow(0);
        ASSERT_NE(building, ECONOMY_SCRIPT::none);
        EXPECT_EQ(world->buildings->GetRecord(building)->type, ECONOMY_SCRIPT::plan[step].type);
        const uint16_t flag = world->buildings->GetRecord(building)->flag;
        EXPECT_TRUE(script.Connected(hq_flag, flag));
        EXPECT_EQ(script.PlanPosition(0), step + 1);
    }
    // The four steps have moved the position to 4, the plan's length, so a fifth call has nothing
    // left to place.
    EXPECT_EQ(script.Grow(0), ECONOMY_SCRIPT::none) << "the plan is done";
    EXPECT_EQ(script.PlanPosition(1), 0);
}

TEST_F(EconomyScriptTest, GrowSearchesFromItsPointAndTakesDownABuildingNoRoadReaches)
{
    GiveAllTo(territory::nobody);
    const uint16_t hq = world->PlaceBuilding(16, 16, building_type::headquarters, 0);
    ASSERT_NE(hq, BUILDING_POOL::none);
    // With the whole map in player 0's hands, land does not limit the search around a point away
    // from the headquarters.
    GiveAllTo(0);
    const uint16_t hq_flag = world->buildings->GetRecord(hq)->flag;
    ECONOMY_SCRIPT script(*world);
    // The search starts at (16 + 6, 16 + 0) = (22, 16), and the building is expected on that very
    // node, so the centre is tried before any ring.
    const PLAN_STEP east[] = {{WOODCUTTER, 6, 0}};
    const uint16_t placed = script.Grow(0, east);
    ASSERT_NE(placed, ECONOMY_SCRIPT::none);
    EXPECT_EQ(BuildingNode(placed).x, 22);
    EXPECT_EQ(BuildingNode(placed).y, 16);
    EXPECT_TRUE(script.Connected(hq_flag, world->buildings->GetRecord(placed)->flag));

    // Rings 2 and 3 around (8, 26) are player 1's: a woodcutter fits on
    // the centre, but no road leaves the rings.
    const MAP_NODE centre{8, 26};
    // Ring 1 stays player 0's, so the building's flag, one step from the centre, still has land to
    // stand on; closing ring 1 as well would make the placing fail instead of the road.
    for (int radius = 2; radius <= 3; ++radius) {
        WalkRingNodes(centre, radius, [](MAP_NODE n) {
            SetNodeOwner(n.x, n.y, 1);
            return true;
        });
    }
    UpdateBuildQualityAll();
    // Makes sure that the failure below comes from joining and not from placing.
    ASSERT_TRUE(CanBuildSmall(centre.x, centre.y));
    const uint32_t buildings = world->buildings->GetCount();
    const uint32_t flags = world->flags->GetCount();
    // A fresh script starts at position 0. The first one already stands at 1, past the end of a
    // plan of one step, and would return none without trying to build.
    ECONOMY_SCRIPT walled(*world);
    // From the headquarters at (16, 16) this leads to (16 - 8, 16 + 10) = (8, 26), the walled
    // centre.
    const PLAN_STEP walled_in[] = {{WOODCUTTER, -8, 10}};
    EXPECT_EQ(walled.Grow(0, walled_in), ECONOMY_SCRIPT::none);
    EXPECT_EQ(walled.PlanPosition(0), 0) << "the step is tried again later";
    EXPECT_EQ(world->buildings->GetCount(), buildings) << "the building was taken down";
    EXPECT_EQ(world->flags->GetCount(), flags) << "and its flag with it";
    EXPECT_EQ(GetBuildingAt(centre.x, centre.y), BUILDING_POOL::none);
}

}  // namespace
