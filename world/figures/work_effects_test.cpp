// Work effects: the forester's planting, the leveller's round, the
// explorer's finds and the message of a first find.
#include "world/figures/work_effects.h"

#include <gtest/gtest.h>

#include "engine/gfx/map_layers.h"
#include "world/figures/cross_country_test_fixture.h"
#include "world/map/map_objects.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_type.h"
#include "world/pools/request_pool.h"

namespace {

// Drives WorkAnimationEnd on figures put straight into the working state, then reads the outcome
// from the map, the building record, the statistics and the messages. Worker makes such a figure,
// so no walk has to be simulated first. Work that takes several rounds is played by teleporting
// the figure to its spot and setting it to working again before the next call, since the call
// itself sends it off. ExplorerFind needs no world and is checked from a table.
constexpr uint8_t FORESTER = 3;
constexpr uint8_t LEVELLER = 20;
constexpr uint8_t GEOLOGIST = 21;

class WorkEffectsTest : public CROSS_COUNTRY_TEST {
protected:
    /** A working figure of the job at (x, y), heading for the home flag. */
    uint16_t Worker(uint8_t job, uint16_t x, uint16_t y)
    {
        // The same node is passed for both pairs of coordinates, so the figure already stands at
        // its work. The route that Walker gave it is freed while the figure is still a walker;
        // only then do the kind and the cursor change.
        const uint16_t figure = Walker(job, x, y, x, y);
        uint16_t route = Figure(figure).GetWord(cross_country_figure::route);
        world->routes->Free(route);
        Figure(figure).SetKind(FIGURE::working);
        Figure(figure).SetWord(working_figure::cursor, figure_field::none);
        return figure;
    }
    int BuilderRequests(uint16_t flag) const
    {
        int count = 0;
        // Requests in use can lie anywhere between free slots, so the whole capacity is scanned.
        // IsInUse comes first to keep what is left in a free slot out of the count.
        for (uint16_t i = 0; i < world->requests->GetCapacity(); ++i) {
            if (world->requests->IsInUse(i) && Request(i).flag == flag && Request(i).what == REQUEST_POOL::job_builder)
                ++count;
        }
        return count;
    }
};

TEST_F(WorkEffectsTest, AForesterPlantsOnlyWhereBit08IsClearAndGoesHomeEitherWay)
{
    // Both passes share one world. The clear case plants at column 18 and the blocked one tests
    // column 14, so the new tree is not on the second node.
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "bit 0x08 set" : "bit 0x08 clear");
        const uint16_t x = blocked ? 14 : 18;
        // The bit is added to the stored byte, which keeps the node's level and its other flags as
        // they were.
        if (blocked)
            SetBuildQuality(static_cast<int16_t>(x), 12, static_cast<uint8_t>(GetBuildQuality(x, 12) | 0x08));
        const uint16_t forester = Worker(FORESTER, x, 12);
        WorkAnimationEnd(*world->figures, forester);
        EXPECT_EQ(IsTreeAt(x, 12), !blocked);
        EXPECT_TRUE(GoesHome(forester));
    }
}

TEST_F(WorkEffectsTest, ALevellerLevelsFiveNodesThenTheSiteAndItsFlagAndOnlyThenTheSiteAsksForItsBuilder)
{
    const uint16_t site_flag = Flag(16, 14);
    PutBuilding(site_flag, 12, building_state::levelling);
    MAPPOS node(16, 14, 32, 32);
    // The round starts west of the flag, which is south-west of the site. The steps north-west,
    // north-east, east and south-east then visit the site's other neighbours; the sixth neighbour
    // is the flag's own node.
    node.Step(DIR_WEST);
    const uint16_t leveller = Worker(LEVELLER, static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y));
    Figure(leveller).SetByte(cross_country_figure::target_mode,
                             cross_country_figure::target_flag | cross_country_figure::walking);
    Figure(leveller).SetWord(cross_country_figure::target, site_flag);
    // Byte 9 counts the nodes done and goes from 0 to 5 here; byte 10 holds 13, the height that
    // the nodes are expected to take.
    Figure(leveller).SetByte(9, 0);
    Figure(leveller).SetByte(10, 13);
    const int directions[] = {DIR_NORTH_WEST, DIR_NORTH_EAST, DIR_EAST, DIR_SOUTH_EAST};
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(g);
        // Tested before the call, so the last pass still finds no request after four levelled
        // nodes. The request may appear only with the fifth call.
        EXPECT_EQ(BuilderRequests(site_flag), 0);
        WorkAnimationEnd(*world->figures, leveller);
        EXPECT_EQ(GetNodeHeight(node.x, node.y) & 0x7F, 13);
        EXPECT_EQ(Figure(leveller).GetByte(9), g + 1);
        // The fifth node ends the round. Leaving here also keeps g = 4 from reading past the four
        // directions.
        if (g == 4)
            break;
        node.Step(directions[g]);
        EXPECT_EQ(RouteEnd(leveller), (MAP_NODE{node.x, node.y}));
        Teleport(leveller, static_cast<uint16_t>(node.x), static_cast<uint16_t>(node.y));
        Figure(leveller).SetKind(FIGURE::working);
    }
    // No further call is made after the fifth node, so that same call must have levelled the site
    // and the flag's node as well.
    MAPPOS site(16, 14, 32, 32);
    site.Step(DIR_BUILDING_OF_FLAG);
    EXPECT_EQ(GetNodeHeight(site.x, site.y) & 0x7F, 13);
    EXPECT_EQ(GetNodeHeight(16, 14) & 0x7F, 13);
    EXPECT_EQ(BuilderRequests(site_flag), 1);
    const MAP_NODE end = RouteEnd(leveller);
    EXPECT_EQ(end, (MAP_NODE{16, 14})) << "home to the site's flag";
}

TEST_F(WorkEffectsTest, AShipwrightLaysAHullWorksItToTheEndAndHisBuildingForgetsItsSpot)
{
    // The building keeps its work spot as x in extra and y in extra2. They must match the
    // shipwright's node; 0xFFFF in both at the end means that no spot is kept.
    Building(home).extra = 14;
    Building(home).extra2 = 12;
    const uint16_t shipwright = Worker(28, 14, 12);
    WorkAnimationEnd(*world->figures, shipwright);
    ASSERT_TRUE(IsShipHull(14, 12)) << "a hull is laid";
    EXPECT_TRUE(GoesHome(shipwright));
    // Counts the calls, beginning with the one that laid the hull, so more than 2 means at least
    // three calls. The limit of 100 ends the test if the hull is never finished.
    int works = 1;
    for (; works < 100 && IsShipHull(14, 12); ++works) {
        EXPECT_EQ(+Building(home).extra, 14) << "the spot is kept while the hull grows";
        Teleport(shipwright, 14, 12);
        Figure(shipwright).SetKind(FIGURE::working);
        WorkAnimationEnd(*world->figures, shipwright);
    }
    EXPECT_FALSE(IsShipHull(14, 12)) << "finished after " << works << " works";
    EXPECT_GT(works, 2);
    EXPECT_EQ(+Building(home).extra, 0xFFFF);
    EXPECT_EQ(+Building(home).extra2, 0xFFFF);
    EXPECT_TRUE(HasMessageOfKind(14, 0));
}

struct FIND_CASE {
    const char* what;
    uint8_t kind;
    uint8_t amount;
    uint32_t terrain;
    EXPLORER_FIND find;
};

TEST_F(WorkEffectsTest, ExplorerFindsByTerrainKindAndAmount)
{
    // Kind 0 is coal in the mountains but water elsewhere. Sign numbers do not follow the kinds:
    // 0, 8, 16 and 24 give signs 2, 0, 1 and 3. A mountain find shows its own amount, while water
    // shows 6 for an amount of 1 as well as 2.
    const FIND_CASE cases[] = {
        {"mountain coal", 0, 3, terrain_props::ALL_MOUNTAIN, {2, 3}},
        {"mountain iron", 8, 7, terrain_props::ALL_MOUNTAIN, {0, 7}},
        {"mountain gold", 16, 1, terrain_props::ALL_MOUNTAIN, {1, 1}},
        {"mountain granite", 24, 5, terrain_props::ALL_MOUNTAIN, {3, 5}},
        {"mountain, empty", 8, 0, terrain_props::ALL_MOUNTAIN, {0, 0}},
        {"water on building land", 0, 2, terrain_props::ALL_BUILDING_LAND, {4, 6}},
        {"water on class 6", 0, 1, terrain_props::ALL_CLASS_6, {4, 6}},
        {"no water on building land", 0, 0, terrain_props::ALL_BUILDING_LAND, {4, 0}},
        {"iron off the mountains", 8, 4, terrain_props::ALL_BUILDING_LAND, {5, 0}},
        {"granite off the mountains", 24, 4, 0, {5, 0}},
    };
    for (const FIND_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        const EXPLORER_FIND find = ExplorerFind(c.kind, c.amount, c.terrain);
        // The unary plus turns the byte into an int, so a failed check prints a number and not a
        // character.
        EXPECT_EQ(+find.sign, +c.find.sign);
        EXPECT_EQ(+find.amount, +c.find.amount);
    }
}

TEST_F(WorkEffectsTest, AFindSetsTheWordOfItsResourceAndASecondSignNearbyPostsNoMessage)
{
    // Mountains all over, with gold under two nodes three apart.
    for (int16_t y = 0; y < 32; ++y) {
        for (int16_t x = 0; x < 32; ++x) {
            // Both triangles of each node are set, so whichever ones around a node are read, they
            // are mountain.
            SetTerrainA(x, y, 1);
            SetTerrainB(x, y, 1);
        }
    }
    // The resource byte joins kind and amount: 16 | 3 is 19, gold with amount 3.
    SetNodeResources(14, 12, 16 | 3);
    SetNodeResources(17, 12, 16 | 3);
    const uint16_t first = Worker(GEOLOGIST, 14, 12);
    WorkAnimationEnd(*world->figures, first);
    EXPECT_EQ(GetSignKind(14, 12), 1) << "gold";
    // The statistics have an order of their own: gold has sign kind 1 but word 0, and iron has
    // sign kind 0 but word 1.
    EXPECT_EQ(PLAYER_STATISTICS[0].resource_found[0], 1) << "gold's word";
    EXPECT_EQ(PLAYER_STATISTICS[0].resource_found[1], 0) << "not iron's";
    EXPECT_EQ(Figure(first).GetKind(), FIGURE::working) << "he puts the sign up";
    EXPECT_TRUE(HasMessageOfKind(1, 0));
    // The first message is removed so that the last check can only see one posted by the second
    // find.
    DeleteMessagesOfKind(1, 0);
    const uint16_t second = Worker(GEOLOGIST, 17, 12);
    WorkAnimationEnd(*world->figures, second);
    EXPECT_EQ(GetSignKind(17, 12), 1);
    EXPECT_FALSE(HasMessageOfKind(1, 0)) << "a sign of the kind stands within four rings";
}

}  // namespace
