// Build predicates: level rules, the headquarters' claim, military spacing,
// the geologist's sign test and the store at a flag's door.
#include "world/map/build_predicates.h"

#include <gtest/gtest.h>

#include <map>

#include "world/map/build_quality.h"
#include "world/map/map_objects.h"
#include "world/map/map_test_fixture.h"
#include "world/map/node_queries.h"

namespace {

// Tests the build predicates on a small map whose quality bytes, owners and objects are set by
// hand. Building and flag records come from two maps in memory: InstallFakeRecords points
// WORLD_RECORDS at functions that read them, so a test can change an owner or a state between two
// checks without touching the node. The maps outlive a single test, so SetUp empties them each
// time before the fakes are installed.
struct FAKE_BUILDING {
    uint8_t type;
    uint8_t category;
    uint8_t owner;
    uint16_t state;
    uint16_t flag;
};

std::map<uint16_t, FAKE_BUILDING> buildings;
std::map<uint16_t, MAP_NODE> flags;

void InstallFakeRecords()
{
    // The hooks are plain function pointers, so these lambdas cannot capture, and the maps have to
    // be at file level. Count is asked first because the index operator would add an empty record
    // for an unknown building.
    WORLD_RECORDS.building_type = [](uint16_t b) -> uint8_t { return buildings.count(b) ? buildings[b].type : 255; };
    WORLD_RECORDS.building_category = [](uint16_t b) -> uint8_t { return buildings.count(b) ? buildings[b].category : 0; };
    WORLD_RECORDS.building_owner = [](uint16_t b) -> uint8_t { return buildings.count(b) ? buildings[b].owner : 7; };
    WORLD_RECORDS.building_state = [](uint16_t b) -> uint16_t { return buildings.count(b) ? buildings[b].state : 0; };
    WORLD_RECORDS.building_flag = [](uint16_t b) -> uint16_t { return buildings.count(b) ? buildings[b].flag : 0xFFFF; };
    WORLD_RECORDS.flag_node = [](uint16_t f, MAP_NODE* node) {
        if (!flags.count(f))
            return false;
        *node = flags[f];
        return true;
    };
}

class BuildPredicatesTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(32, 32);
        buildings.clear();
        flags.clear();
        InstallFakeRecords();
    }
    void PutBuilding(uint16_t index, int x, int y, FAKE_BUILDING b)
    {
        buildings[index] = b;
        // The record alone would not be found by a search over nodes. The object word 0x4000 +
        // index ties it to the map: building 9 is stored as 0x4009.
        SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint16_t>(0x4000 + index));
    }
};

TEST_F(BuildPredicatesTest, LevelsServeTheirSizeClasses)
{
    struct CASE {
        uint8_t byte;
        bool small, medium, mine, large;
    };
    // The last row is level 4 with all five flag bits set (0xFC = 0xF8 + 4), which shows that the
    // flags do not disturb the level.
    const CASE cases[] = {
        {0x00, false, false, false, false}, {0x01, false, false, false, false}, {0x02, true, false, false, false},
        {0x03, true, true, false, false},   {0x04, true, true, false, true},    {0x05, false, false, true, false},
        {0xFC, true, true, false, true},
    };
    for (const CASE& c : cases) {
        SetBuildQuality(4, 4, c.byte);
        EXPECT_EQ(CanBuildSmall(4, 4), c.small) << int(c.byte);
        EXPECT_EQ(CanBuildMedium(4, 4), c.medium) << int(c.byte);
        EXPECT_EQ(CanBuildMine(4, 4), c.mine) << int(c.byte);
        EXPECT_EQ(CanBuildLarge(4, 4), c.large) << int(c.byte);
    }
    // 0x68 is 0x40 + 0x20 + 0x08: road, flag and planting are refused, while the clear bits 0x10
    // and 0x80 leave the node passable and outside a footprint.
    SetBuildQuality(4, 4, 0x68);
    EXPECT_FALSE(IsNodeFlag08Clear(4, 4));
    EXPECT_TRUE(IsNodePassable(4, 4));
    EXPECT_FALSE(CanPlaceFlagAt(4, 4));
    EXPECT_TRUE(IsNodeRoadBlocked(4, 4));
    EXPECT_FALSE(IsLargeFootprint(4, 4));
}

TEST_F(BuildPredicatesTest, UnclaimedSiteNeedsAllTenClaimedNodesFree)
{
    UpdateBuildQualityAll();
    // The site must be good to begin with, or the refusals in the loop would prove nothing about
    // the claimed nodes.
    ASSERT_TRUE(IsUnclaimedSite(10, 10));
    // The ten nodes: the node, W, NW, NE, E, E of SE, SE of SE, SW of SE, SW, SE.
    const int claimed[10][2] = {{10, 10}, {9, 10}, {9, 9}, {10, 9}, {11, 10}, {11, 11}, {11, 12}, {10, 12}, {9, 11}, {10, 11}};
    for (const auto& c : claimed) {
        SetNodeOwnership(static_cast<int16_t>(c[0]), static_cast<int16_t>(c[1]), 2);
        EXPECT_FALSE(IsUnclaimedSite(10, 10)) << c[0] << "," << c[1];
        // Given back to nobody (7), so that each refusal comes from one claimed node alone.
        SetNodeOwnership(static_cast<int16_t>(c[0]), static_cast<int16_t>(c[1]), 7);
    }
    SetNodeOwnership(12, 10, 2);  // two east: outside the claim
    EXPECT_TRUE(IsUnclaimedSite(10, 10));
    // All ten nodes are unowned again, so level 1, just below small, is the sole reason for the
    // refusal.
    SetBuildQuality(10, 10, 0x01);
    EXPECT_FALSE(IsUnclaimedSite(10, 10));
}

TEST_F(BuildPredicatesTest, MilitarySiteKeepsItsDistance)
{
    EXPECT_TRUE(IsMilitarySiteAllowed(16, 16, 1));
    // From column 16 to 20 is four rings, the farthest distance that still counts.
    PutBuilding(1, 20, 16, {26, 3, 1, 0x0100, 0});  // own military building four east
    EXPECT_FALSE(IsMilitarySiteAllowed(16, 16, 1));
    buildings[1].owner = 2;  // another owner's, complete
    EXPECT_FALSE(IsMilitarySiteAllowed(16, 16, 1));
    buildings[1].state = 0x0040;  // another owner's construction site
    EXPECT_TRUE(IsMilitarySiteAllowed(16, 16, 1));
    // Category 2 is not military and owner 5 is not the player, so only the type, 24, can refuse
    // the site.
    buildings[1] = {24, 2, 5, 0x0100, 0};  // a headquarters of anyone
    EXPECT_FALSE(IsMilitarySiteAllowed(16, 16, 1));
    buildings[1] = {3, 1, 1, 0x0100, 0};  // an own production building
    EXPECT_TRUE(IsMilitarySiteAllowed(16, 16, 1));
    // Clearing the node takes building 1 out of the search although its record stays in the map.
    // What is left is the building five away, of the same kind that was refused at four.
    SetNodeObject(20, 16, 0);
    PutBuilding(2, 21, 16, {26, 3, 1, 0x0100, 0});  // five away
    EXPECT_TRUE(IsMilitarySiteAllowed(16, 16, 1));
}

TEST_F(BuildPredicatesTest, SignNeedsAPassableNodeWithoutSignFlagOrTree)
{
    UpdateBuildQualityAll();
    EXPECT_TRUE(IsNodeFreeForSign(5, 5));
    // Each obstacle gets a node of its own, so an earlier one cannot be the cause of a later
    // refusal.
    SetResourceSign(5, 5, 0, 3);
    EXPECT_FALSE(IsNodeFreeForSign(5, 5));
    PlantTree(6, 5, 2, true);
    EXPECT_FALSE(IsNodeFreeForSign(6, 5));
    // 0x8001 is the object word of flag 1, as 0x4000 + index is that of a building.
    SetNodeObject(7, 5, 0x8001);
    EXPECT_FALSE(IsNodeFreeForSign(7, 5));
    SetBuildQuality(8, 5, 0x10);
    EXPECT_FALSE(IsNodeFreeForSign(8, 5));
}

TEST_F(BuildPredicatesTest, FlagOfACompletedStoreIsNotFree)
{
    flags[4] = MAP_NODE{11, 11};
    const MAP_NODE door = Neighbour(11, 11, DIR_NORTH_WEST);
    // Nothing stands at the door yet. The steps below add a store under construction, complete it,
    // and then put a completed production building in its place; only the completed store takes
    // the flag.
    EXPECT_TRUE(IsFlagFreeOfOccupiedStore(4));
    PutBuilding(9, door.x, door.y, {22, 2, 0, 0x0040, 4});
    EXPECT_TRUE(IsFlagFreeOfOccupiedStore(4));
    buildings[9].state = 0x0100;
    EXPECT_FALSE(IsFlagFreeOfOccupiedStore(4));
    buildings[9] = {3, 1, 0, 0x0100, 4};
    EXPECT_TRUE(IsFlagFreeOfOccupiedStore(4));
}

TEST_F(BuildPredicatesTest, CursorGoesToTheBuildingNodeNorthWestOfItsFlag)
{
    SetMapSize(32, 32);
    // A flag in the corner makes the step north-west wrap on both axes: x and y go from 0 to 31 on
    // a map of 32.
    flags[6] = MAP_NODE{0, 0};
    buildings[3] = {3, 1, 0, 0x0100, 6};
    ASSERT_TRUE(SetCursorToBuilding(3));
    EXPECT_EQ(MAP_CURSOR.x, 31);
    EXPECT_EQ(MAP_CURSOR.y, 31);
    // Building 99 has no record, so there is no flag to start from.
    EXPECT_FALSE(SetCursorToBuilding(99));
}

TEST_F(BuildPredicatesTest, HarbourSiteIsTriangleBBitSix)
{
    EXPECT_FALSE(IsHarbourSite(3, 3));
    // The bit is added to a normal terrain value, so the test must pick out bit 6 and not compare
    // the whole byte.
    SetTerrainB(3, 3, test_terrain::MEADOW | 0x40);
    EXPECT_TRUE(IsHarbourSite(3, 3));
}

}  // namespace
