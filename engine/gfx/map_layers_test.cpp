// The map-layer accessors: folding of far-off coordinates, the 16-bit node
// index, the two byte planes of 16-bit values, and a harmless unpublished
// table.
#include "engine/gfx/map_layers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks the map-layer accessors against raw bytes. The fixture owns one vector per layer; Publish
// sizes them and hands their addresses to the global MAP_LAYERS table. The tests then write
// through the accessors and look at the vectors with At, which does no folding, so a wrong index
// or a wrong plane shows up. TearDown clears the table, because it would otherwise keep pointers
// into vectors that die with the fixture.
class MapLayersTest : public ::testing::Test {
protected:
    void Publish(uint16_t width, uint16_t height)
    {
        for (auto& layer : layers_)
            layer.assign(static_cast<size_t>(width) * height, 0);
        uint8_t* bases[MAP_LAYER_COUNT];
        // Taken only after every layer has its size, since assign may move a vector's bytes.
        for (int i = 0; i < MAP_LAYER_COUNT; ++i)
            bases[i] = layers_[i].data();
        PublishMapLayers(width, height, bases);
    }
    void TearDown() override { ClearMapLayers(); }

    uint8_t At(MapLayer layer, size_t index) const { return layers_[static_cast<int>(layer)][index]; }

    std::vector<uint8_t> layers_[MAP_LAYER_COUNT];
};

TEST_F(MapLayersTest, CoordinatesFoldIntoTheMap)
{
    Publish(64, 64);
    struct CASE {
        int16_t x, y;
        int node_x, node_y;
    };
    // On 64 nodes, -130 + 3 * 64 gives 62 and 200 - 3 * 64 gives 8; 32767 is 511 * 64 + 63, and
    // -32768 is an exact multiple of 64.
    const CASE cases[] = {{-1, 0, 63, 0}, {64, 64, 0, 0}, {-130, 200, 62, 8}, {-192, 0, 0, 0},
                          {32767, -32768, 63, 0}, {3, 5, 3, 5}};
    // Two nodes occur twice in the table, so each case writes a different value; a byte left by an
    // earlier case cannot pass for a new write.
    uint8_t value = 1;
    for (const CASE& c : cases) {
        SetNodeHeight(c.x, c.y, value);
        EXPECT_EQ(At(MapLayer::Height, static_cast<size_t>(c.node_y * 64 + c.node_x)), value) << c.x << "," << c.y;
        EXPECT_EQ(GetNodeHeight(static_cast<int16_t>(c.node_x), static_cast<int16_t>(c.node_y)), value);
        ++value;
    }
}

// The edges of the map on both sides, on a size that is not a power of two,
// and a size of 0 (nothing published), where every coordinate is 0.
TEST(MapCoordinateTest, ACoordinateFoldsAtBothEdgesOfTheMap)
{
    struct CASE {
        int16_t value;
        uint16_t size;
        int folded;
    };
    // For 70 nodes, 139 - 70 and -71 + 2 * 70 both give 69, while 140 and -70 land on 0. The last
    // two cases take the extremes of int16_t.
    const CASE cases[] = {{0, 70, 0},   {69, 70, 69},   {70, 70, 0},  {-1, 70, 69}, {-70, 70, 0}, {-71, 70, 69},
                          {139, 70, 69}, {140, 70, 0}, {0, 1, 0},    {1, 1, 0},    {-1, 1, 0},   {0, 0, 0},
                          {5, 0, 0},     {-5, 0, 0},   {32767, 256, 255}, {-32768, 256, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(FoldMapCoordinate(c.value, c.size), c.folded) << c.value << " on " << c.size;
}

TEST_F(MapLayersTest, EveryNodeOfTheLargestMapHasItsOwnIndex)
{
    // 256 x 256 is MAP_MAX_NODES, so the last index, 255 * 256 + 255 = 65535, just fits the 16-bit
    // node index.
    Publish(256, 256);
    EXPECT_EQ(MapNodeIndex(255, 255), 65535);
    EXPECT_EQ(MapNodeIndex(0, 0), 0);
    EXPECT_EQ(MapNodeIndex(255, 0), 255);
    EXPECT_EQ(MapNodeIndex(0, 1), 256);
    SetNodeRegion(255, 255, 77);
    EXPECT_EQ(At(MapLayer::Region, 65535), 77);
}

// A rectangle that starts beyond the map and crosses both seams: the row
// walk visits exactly the nodes of a fold per node, in the same order.
TEST_F(MapLayersTest, ARowWalkVisitsTheNodesOfAFoldPerNode)
{
    Publish(16, 8);
    struct NODE {
        int16_t x, y;
        uint32_t index;
        bool operator==(const NODE&) const = default;
    };
    struct RECTANGLE {
        int x, y, width, height;
    };
    // The first rectangle covers columns 13 to 15 then 0 to 3, and rows 6, 7, 0, 1. The second is
    // larger than the map both ways, so nodes repeat; the last has no width and must give no
    // visits.
    const RECTANGLE rectangles[] = {{-3, 6, 7, 4}, {13, -2, 20, 11}, {0, 0, 16, 8}, {5, 5, 0, 3}};
    for (const RECTANGLE& r : rectangles) {
        std::vector<NODE> folded;
        for (int row = 0; row < r.height; ++row) {
            for (int column = 0; column < r.width; ++column) {
                const auto x = static_cast<int16_t>(r.x + column);
                const auto y = static_cast<int16_t>(r.y + row);
                const uint16_t index = MapNodeIndex(x, y);
                // The folded coordinates are recovered from the index: (-3, 6) has index 6 * 16 +
                // 13 = 109, which splits back into 13 and 6.
                folded.push_back({static_cast<int16_t>(index % 16), static_cast<int16_t>(index / 16), index});
            }
        }
        std::vector<NODE> walked;
        ForEachMapNode(r.x, r.y, r.width, r.height,
                       [&](int16_t x, int16_t y, uint32_t index) { walked.push_back({x, y, index}); });
        EXPECT_EQ(walked, folded) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
    ClearMapLayers();
    int visits = 0;
    ForEachMapNode(0, 0, 4, 4, [&](int16_t, int16_t, uint32_t) { ++visits; });
    EXPECT_EQ(visits, 0);
}

TEST_F(MapLayersTest, SixteenBitValuesLiveInTwoPlanes)
{
    Publish(16, 8);
    SetNodeObject(3, 2, 0xC4A7);
    EXPECT_EQ(At(MapLayer::ObjectLow, 2 * 16 + 3), 0xA7);
    EXPECT_EQ(At(MapLayer::ObjectHigh, 2 * 16 + 3), 0xC4);
    EXPECT_EQ(GetNodeObject(3, 2), 0xC4A7);
    SetNodeFigure(3, 2, 0x1234);
    EXPECT_EQ(At(MapLayer::FigureLow, 2 * 16 + 3), 0x34);
    EXPECT_EQ(At(MapLayer::FigureHigh, 2 * 16 + 3), 0x12);
    // (19, -6) folds back to (3, 2), so both planes are read at the same folded node.
    EXPECT_EQ(GetNodeFigure(3 + 16, 2 - 8), 0x1234);
    EXPECT_EQ(GetNodeObject(3, 2), 0xC4A7);
}

TEST_F(MapLayersTest, WritersChangeOnlyTheirOwnByte)
{
    Publish(16, 8);
    SetNodeMark(3, 5, 0x5A);
    EXPECT_EQ(GetNodeMark(3 - 16, 5 + 2 * 8), 0x5A);
    // Scans every byte of all layers, so a stray write anywhere fails, not just a missing one at
    // index 83.
    for (int layer = 0; layer < MAP_LAYER_COUNT; ++layer) {
        for (size_t i = 0; i < layers_[layer].size(); ++i) {
            const bool written = layer == static_cast<int>(MapLayer::Marks) && i == 5 * 16 + 3;
            EXPECT_EQ(layers_[layer][i], written ? 0x5A : 0) << "layer " << layer << " byte " << i;
        }
    }
}

TEST_F(MapLayersTest, UnpublishedTableIsSizeZeroAndHarmless)
{
    Publish(16, 8);
    ClearMapLayers();
    EXPECT_EQ(MAP_LAYERS.width, 0);
    EXPECT_EQ(MAP_LAYERS.height, 0);
    // With size 0 both coordinates fold to 0, so this write and the read at (5, 5) meet in the
    // same sink bytes.
    SetNodeObject(1000, -1000, 0xBEEF);
    EXPECT_EQ(GetNodeObject(5, 5), 0xBEEF);
    // The vectors still exist after the clear; a zero here shows the write no longer reached them.
    EXPECT_EQ(layers_[static_cast<int>(MapLayer::ObjectLow)][0], 0);
}

}  // namespace
