// Build quality on small hand-made maps: one table of situations around a
// node of a flat meadow, plus the update forms.
#include "world/map/build_quality.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/map/build_predicates.h"
#include "world/map/map_test_fixture.h"

namespace {

using namespace test_terrain;

// Checks the stored quality bytes on 16 x 16 maps that wrap at their edges. Each situation changes
// a fresh map around one node, recomputes everything and compares the whole byte; other tests
// cover footprints that persist, the reach of each update function, and the terrain and edge
// queries the computation builds on. The small helpers write object codes and heights straight
// into the map, so nothing is recomputed until a test calls an update.
constexpr int X = 8;
constexpr int Y = 8;  // even row: E (9,8) SE (8,9) SW (7,9) W (7,8) NW (7,7) NE (8,7)

// The class sits in the top bits and the index below it: 0x8000 marks a flag and 5 is its index,
// which the flag kind hook receives.
void Flag(int x, int y) { SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), 0x8000 + 5); }
void Building(int x, int y) { SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), 0x4000 + 3); }
void Object(int x, int y, uint16_t code) { SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), code); }
void Height(int x, int y, uint8_t h) { SetNodeHeight(static_cast<int16_t>(x), static_cast<int16_t>(y), h); }

// Stands in for the flag kind hook and reports kind 3 for every flag, the kind that rules out a
// building.
uint8_t FlagKindThree(uint16_t) { return 3; }

// The setup runs on a fresh map; x and y name the node to check, which need not be the node that
// was changed.
struct SITUATION {
    const char* name;
    std::function<void()> setup;
    int x, y;
    uint8_t want;
};

class BuildQualityTest : public MAP_TEST {};

TEST_F(BuildQualityTest, TableOfSituations)
{
    // In the expected bytes, 0x80 is the large footprint, 0x40 no road, 0x20 no flag, 0x10 not
    // passable and 0x08 no planting. The rest is the level: 0 nothing, 1 flag, 2 small, 3 medium,
    // 4 large, 5 mine. So 0x49 is no road, no planting and level flag, and 0x24 is a large site
    // that allows no flag of its own.
    const SITUATION situations[] = {
        {"flat meadow", [] {}, X, Y, 0x04},
        {"other building land keeps no-planting", [] { SetSixTriangles(X, Y, CLASS_8); }, X, Y, 0x0C},
        {"tree on the node", [] { Object(X, Y, 0xC430); }, X, Y, 0x68},
        {"tree beside", [] { Object(7, 8, 0xC430); }, X, Y, 0x02},
        {"building two steps away", [] { Building(10, 8); }, X, Y, 0x03},
        {"building two steps away across the seam", [] { Building(14, 0); }, 0, 0, 0x03},
        {"flag on the node", [] { Flag(X, Y); }, X, Y, 0x68},
        {"flag beside", [] { Flag(9, 8); }, X, Y, 0x20},
        {"flag on the flag place", [] { Flag(8, 9); }, X, Y, 0x24},
        {"flag of kind 3 on the flag place",
         [] {
             Flag(8, 9);
             WORLD_RECORDS.flag_kind = FlagKindThree;
         },
         X, Y, 0x20},
        {"road through the node", [] { SetMapByte(MapLayer::RoadMarks, X, Y, 0x40); }, X, Y, 0x49},
        {"road beside a large site", [] { SetMapByte(MapLayer::RoadMarks, 8, 7, 0x40); }, X, Y, 0x03},
        {"steep neighbour", [] { Height(7, 8, 14); }, X, Y, 0x01},
        {"ring two three higher", [] { Height(10, 8, 13); }, X, Y, 0x02},
        {"flag place two higher", [] { Height(8, 9, 12); }, X, Y, 0x01},
        {"mountain, flag place level", [] { SetSixTriangles(X, Y, MOUNTAIN); }, X, Y, 0x0D},
        {"mountain, flag place three higher",
         [] {
             SetSixTriangles(X, Y, MOUNTAIN);
             // The limit is four above the node's height of 10: 13 is the highest flag place that
             // still allows a mine.
             Height(8, 9, 13);
         },
         X, Y, 0x0D},
        {"mountain, flag place four higher",
         [] {
             SetSixTriangles(X, Y, MOUNTAIN);
             Height(8, 9, 14);
         },
         X, Y, 0x09},
        {"water all round", [] { SetSixTriangles(X, Y, WATER); }, X, Y, 0x78},
        {"one class 4 triangle", [] { SetTriangleByte(FoldNode(X, Y), 3, CLASS_4); }, X, Y, 0x78},
        {"one class 11 triangle", [] { SetTriangleByte(FoldNode(X, Y), 0, CLASS_11); }, X, Y, 0x78},
        {"large building footprint", [] { SetBuildQuality(X, Y, 0x80); }, X, Y, 0xF8},
        {"territory border on the node", [] { SetTerrainA(X, Y, MEADOW | 0x80); }, X, Y, 0x68},
        {"territory border at the flag place", [] { SetTerrainA(8, 9, MEADOW | 0x80); }, X, Y, 0x01},
        {"rock beside", [] { Object(7, 8, 0xCC03); }, X, Y, 0x09},
        {"field beside", [] { Object(9, 8, 0xD001); }, X, Y, 0x09},
        {"blocking decoration on the node", [] { Object(X, Y, 0xC800 + 11); }, X, Y, 0x78},
        {"harmless decoration on the node", [] { Object(X, Y, 0xC800 + 1); }, X, Y, 0x04},
        {"fire on the node", [] { Object(X, Y, 0xDC05); }, X, Y, 0x78},
        {"building on the node", [] { Building(X, Y); }, X, Y, 0x78},
        {"ship hull on the node", [] { Object(X, Y, 0xE400); }, X, Y, 0x78},
    };
    for (const SITUATION& s : situations) {
        MakeMap(16, 16);
        // Undoes the hook that the kind 3 situation installs; otherwise every later flag would
        // rule out buildings too.
        ResetWorldRecordHooks();
        s.setup();
        // Twice, so that every flag place has its own final byte.
        UpdateBuildQualityAll();
        // In the first pass (8, 8) is computed before its flag place (8, 9), so a ban on flags
        // there reaches it only now.
        UpdateBuildQualityAll();
        EXPECT_EQ(GetBuildQuality(static_cast<int16_t>(s.x), static_cast<int16_t>(s.y)), s.want) << s.name;
    }
}

TEST_F(BuildQualityTest, LargeBuildingFootprintStaysBlocked)
{
    MakeMap(16, 16);
    Building(X, Y);
    for (int d : {DIR_WEST, DIR_NORTH_WEST, DIR_NORTH_EAST}) {
        const MAP_NODE n = Neighbour(X, Y, d);
        // The footprint bit is set by hand, since writing a building's code marks no neighbours.
        SetLargeFootprint(n.x, n.y);
    }
    UpdateBuildQualityAll();
    for (int d : {DIR_WEST, DIR_NORTH_WEST, DIR_NORTH_EAST}) {
        const MAP_NODE n = Neighbour(X, Y, d);
        // 0xF8 is the footprint bit 0x80 with all four prohibitions, 0x78, and level nothing.
        EXPECT_EQ(GetBuildQuality(n.x, n.y), 0xF8) << "direction " << d;
        ClearLargeFootprint(n.x, n.y);
    }
    UpdateBuildQualityAll();
    const MAP_NODE w = Neighbour(X, Y, DIR_WEST);
    // Only the footprint bit is compared, because the building still stands beside this node and
    // limits the rest of its byte.
    EXPECT_EQ(GetBuildQuality(w.x, w.y) & 0x80, 0);
}

// Counts the nodes whose byte a call rewrote, from a sentinel.
int NodesTouchedBy(const std::function<void()>& update)
{
    // 0x77 works as a sentinel because its low bits hold 7, which is no level, so a recomputed
    // byte always differs. Its footprint bit is clear, so none is carried into the results.
    for (int16_t y = 0; y < 16; ++y)
        for (int16_t x = 0; x < 16; ++x)
            SetBuildQuality(x, y, 0x77);
    update();
    int touched = 0;
    for (int16_t y = 0; y < 16; ++y)
        for (int16_t x = 0; x < 16; ++x)
            touched += GetBuildQuality(x, y) != 0x77;
    return touched;
}

TEST_F(BuildQualityTest, UpdateFormsCoverTheirNodes)
{
    MakeMap(16, 16);
    // The corners make the node sets wrap: the rectangle from (14, 14) covers columns 14, 15, 0, 1
    // and rows 14, 15, 0, which is 4 x 3 = 12 nodes.
    EXPECT_EQ(NodesTouchedBy([] { UpdateBuildQualityAround(0, 0); }), 7);
    EXPECT_EQ(NodesTouchedBy([] { UpdateBuildQualityRings(15, 15); }), 19);
    EXPECT_EQ(NodesTouchedBy([] { UpdateBuildQualityRect(14, 14, 4, 3); }), 12);
    EXPECT_EQ(NodesTouchedBy([] { UpdateBuildQualityAll(); }), 256);
    ClearBuildQualityLayer();
    EXPECT_EQ(GetBuildQuality(5, 5), 0);
}

TEST_F(BuildQualityTest, NodePropertiesAndEdgeTests)
{
    MakeMap(16, 16);
    EXPECT_EQ(GetNodeTerrainProps(X, Y), 0x8000u | 0x104000u);
    SetSixTriangles(X, Y, WATER);
    EXPECT_EQ(GetNodeTerrainProps(X, Y), 0xC0u);
    EXPECT_FALSE(IsEdgeWalkable(X, Y, 0));
    EXPECT_TRUE(IsEdgeNavigable(X, Y, 0));
    EXPECT_TRUE(IsNodeAtNavigableWater(X, Y));
    int first = -1;
    EXPECT_FALSE(FindWalkableTriangle(X, Y, &first));
    // The triangles are numbered 0 to 5, so 6 means that none was found.
    EXPECT_EQ(first, 6);

    // One meadow triangle (triangle 2, between directions 1 and 2) back.
    SetTriangleByte(FoldNode(X, Y), 2, MEADOW);
    // A single walkable triangle on either side opens an edge, so triangle 2 opens directions 1
    // and 2. Direction 3 still has water on both sides.
    EXPECT_TRUE(IsEdgeWalkable(X, Y, 1));
    EXPECT_TRUE(IsEdgeWalkable(X, Y, 2));
    EXPECT_FALSE(IsEdgeWalkable(X, Y, 3));
    // Ships need water on both sides of an edge, so the same triangle closes it to them.
    EXPECT_FALSE(IsEdgeNavigable(X, Y, 1));
    EXPECT_TRUE(FindWalkableTriangle(X, Y, &first));
    EXPECT_EQ(first, 2);
    // With five water triangles left, 0x80 stays but 0x40 is gone, as that bit needs all six.
    EXPECT_EQ(GetNodeTerrainProps(X, Y), 0x80u | 0x8000u);

    // A terrain type beyond the table closes the node.
    SetSixTriangles(X, Y, 40);
    EXPECT_EQ(GetNodeTerrainProps(X, Y), 0x200000u);
    ComputeBuildQuality(X, Y);
    EXPECT_EQ(GetBuildQuality(X, Y), 0x78);
}

}  // namespace
