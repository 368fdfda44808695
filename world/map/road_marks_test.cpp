// Road marks: which node records an edge, clearing, the build-quality
// effect, suspended redraws and paths with a gap.
#include "world/map/road_marks.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/map/build_quality.h"
#include "world/map/map_test_fixture.h"

namespace {

// Drives the marking functions against a small stand-alone road held in road_nodes and reads the
// landscape bytes back. The record hooks know road 1 alone, with its type and nodes taken from the
// variables here, and the view hooks only count their calls. Expected bytes combine the node's
// type in bits 6-7 with the edges in bits 0-5, so 0x41 is a type 1 node with a type 1 edge to the
// east.
int refreshes = 0;
int full_redraws = 0;

std::vector<MAP_NODE> road_nodes;
uint8_t road_type_value = 1;

class RoadMarksTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(16, 16);
        UpdateBuildQualityAll();
        refreshes = 0;
        full_redraws = 0;
        WORLD_UI.refresh_node = [](int16_t, int16_t) { ++refreshes; };
        WORLD_UI.redraw_all = [] { ++full_redraws; };
        road_nodes.clear();
        road_type_value = 1;
        // Any other road reports type 0, which MarkRoad takes as not in use.
        WORLD_RECORDS.road_type = [](uint16_t road) -> uint8_t { return road == 1 ? road_type_value : 0; };
        WORLD_RECORDS.road_node_count = [](uint16_t road) -> uint16_t {
            return road == 1 ? static_cast<uint16_t>(road_nodes.size()) : 0;
        };
        WORLD_RECORDS.road_node = [](uint16_t road, uint16_t i, MAP_NODE* node) {
            if (road != 1 || i >= road_nodes.size())
                return false;
            *node = road_nodes[i];
            return true;
        };
    }
    // Copies the whole layer, 16 x 16 = 256 bytes, with node (x, y) at y * 16 + x.
    std::vector<uint8_t> Marks() const
    {
        const uint8_t* bytes = landscape->LayerBytes(MapLayer::RoadMarks);
        return std::vector<uint8_t>(bytes, bytes + 256);
    }
};

TEST_F(RoadMarksTest, BackwardEdgesAreRecordedAtTheNeighbour)
{
    MAPPOS pos(5, 5, 16, 16);
    MarkRoadStep(pos, DIR_WEST, 2);
    EXPECT_EQ(pos.x, 4);
    EXPECT_EQ(pos.y, 5);
    // West is stored as the neighbour's east edge: type 2 gives 0x02 for the edge and 0x80 for the
    // node.
    EXPECT_EQ(GetNodeRoadMarks(4, 5), 0x80 | 0x02);
    EXPECT_EQ(GetNodeRoadMarks(5, 5), 0x80);

    MAPPOS forward(5, 5, 16, 16);
    MarkRoadStep(forward, DIR_SOUTH_WEST, 1);
    // The first step left 0x80 here; the node bits are replaced by type 1, not combined with it.
    EXPECT_EQ(GetNodeRoadMarks(5, 5), 0x40 | 0x10);  // bits 4-5: direction 2
    EXPECT_EQ(GetNodeRoadMarks(5, 6), 0x40);          // odd row 5: south-west is (5, 6)
    // One refresh for each step, although a step marks two nodes.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(RoadMarksTest, ClearingARoadRestoresItsEdges)
{
    // Direction 1 at (9, 9) is not used by the road below, so this edge must survive both marking
    // and clearing.
    SetMapByte(MapLayer::RoadMarks, 9, 9, 0x04);  // an edge of another road
    road_nodes = {{8, 8}, {9, 8}, {9, 9}, {9, 10}};
    const std::vector<uint8_t> before = Marks();
    MarkRoadInLandscape(1);
    EXPECT_EQ(GetNodeRoadMarks(8, 8), 0x41);
    EXPECT_EQ(GetNodeRoadMarks(9, 8), 0x40 | 0x04);
    // The foreign edge 0x04 stays beside the road's own south-west edge 0x10.
    EXPECT_EQ(GetNodeRoadMarks(9, 9), 0x40 | 0x04 | 0x10);
    EXPECT_EQ(GetNodeRoadMarks(9, 10), 0x40);
    // A marked inner node allows a flag at most and no road across.
    EXPECT_EQ(GetBuildQuality(9, 8) & 0x47, 0x41);

    ClearRoadMarks(1);
    const std::vector<uint8_t> after = Marks();
    // Only the edge bits are compared, as the layer's node bits are not restored but set to 0.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i] & 0x3F, before[i] & 0x3F) << "node " << i;
    EXPECT_EQ(after[8 * 16 + 8], 0);
    EXPECT_EQ(after[9 * 16 + 9], 0x04);
    EXPECT_EQ(GetBuildQuality(9, 8), 0x04);
}

TEST_F(RoadMarksTest, MountainTrianglesMarkTheRoadNode)
{
    SetTriangleByte(FoldNode(9, 8), 0, test_terrain::MOUNTAIN);
    road_nodes = {{8, 8}, {9, 8}};
    MarkRoadInLandscape(1);
    EXPECT_EQ(GetTerrainA(9, 8) & 0x40, 0x40);
    EXPECT_EQ(GetTerrainA(8, 8) & 0x40, 0);
    // The terrain changes between two markings, so the second one has to take the mountain bit
    // away again.
    ClearRoadMarks(1);
    SetTriangleByte(FoldNode(9, 8), 0, test_terrain::MEADOW);
    MarkRoadInLandscape(1);
    EXPECT_EQ(GetTerrainA(9, 8) & 0x40, 0);
}

TEST_F(RoadMarksTest, SuspendedRedrawsRequestNothing)
{
    road_nodes = {{2, 2}, {3, 2}, {4, 2}};
    REDRAW_SUSPENDED = 1;
    MarkRoadInLandscape(1);
    RequestFullRedraw();
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(full_redraws, 0);
    // Three nodes make two steps, so clearing with redraws allowed gives exactly two refreshes.
    REDRAW_SUSPENDED = 0;
    ClearRoadMarks(1);
    RequestFullRedraw();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(full_redraws, 1);
}

TEST_F(RoadMarksTest, NonNeighbourStepsAreSkippedWithoutTouchingOtherEdges)
{
    // (3, 2) and (7, 7) are no neighbours: the walk skips that pair and goes on from (7, 7).
    road_nodes = {{2, 2}, {3, 2}, {7, 7}, {8, 7}};
    MarkRoadInLandscape(1);
    EXPECT_EQ(GetNodeRoadMarks(2, 2), 0x41);
    EXPECT_EQ(GetNodeRoadMarks(3, 2), 0x40);
    EXPECT_EQ(GetNodeRoadMarks(7, 7), 0x41);
    EXPECT_EQ(GetNodeRoadMarks(8, 7), 0x40);
    // Four non-zero bytes in the whole layer show that nothing was marked across the gap.
    int marked = 0;
    for (uint8_t b : Marks())
        marked += b != 0;
    EXPECT_EQ(marked, 4);

    MAPPOS pos(5, 5, 16, 16);
    // Both values lie outside 0 .. 5, so neither the marks nor the position may change.
    MarkRoadStep(pos, NO_DIRECTION, 1);
    MarkRoadStep(pos, 6, 1);
    EXPECT_EQ(GetNodeRoadMarks(5, 5), 0);
    EXPECT_EQ(pos.x, 5);
}

TEST_F(RoadMarksTest, BuildingDoorStepIsATypeOneRoad)
{
    MarkBuildingDoorStep(6, 6);
    EXPECT_EQ(GetNodeRoadMarks(6, 6), 0x40 | 0x04);
    // The flag's node gets node bits only; the edge is stored at the building, as direction 1.
    EXPECT_EQ(GetNodeRoadMarks(6, 7), 0x40);
    ClearBuildingDoorStep(6, 6);
    EXPECT_EQ(GetNodeRoadMarks(6, 6), 0);
    EXPECT_EQ(GetNodeRoadMarks(6, 7), 0);
}

TEST_F(RoadMarksTest, FreeRoadMarksNothing)
{
    road_nodes = {{2, 2}, {3, 2}};
    // The call asks for type 1, yet the recorded type 0 stops it before any node is read.
    road_type_value = 0;
    MarkRoad(1, 1);
    EXPECT_EQ(GetNodeRoadMarks(2, 2), 0);
}

}  // namespace
