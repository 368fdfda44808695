// The minimap: picture size and pixel-to-node scaling, the fog mask, the
// territory checkerboard, roads and buildings.
#include "ui/landscape/minimap.h"

#include <gtest/gtest.h>

#include "ui/landscape/landscape_test_support.h"
#include "ui/landscape/terrain_tables.h"
#include "world/hooks/ui_hooks.h"

namespace {

constexpr uint8_t MEADOW = 8;

// The hook takes no arguments, so the tests choose the player through this variable. It keeps its
// value between tests; one that installs TestPlayer has to set it first.
uint8_t player_of_test = 0;
uint8_t TestPlayer() { return player_of_test; }

class MinimapTest : public LandscapeTest {
protected:
    // Resetting the hooks removes TestPlayer, which would otherwise stay installed for the next
    // test.
    void TearDown() override
    {
        ResetWorldUiHooks();
        LandscapeTest::TearDown();
    }
};

// The region flag returns the raw byte before fog or territory are considered, so the pixel value
// names the node directly.
TEST_F(MinimapTest, EachPixelShowsTheNodeItsPositionScalesTo)
{
    // With region colours every pixel shows the region byte, here the
    // node's column and row folded together, of the node it stands for.
    struct Case {
        uint16_t map_side;
        int16_t picture_side;
        int pixel;
        int node;
    };
    // On 32 nodes, pixel 4 gives 4 * 32 / 144 = 0 and pixel 5 gives 1, the first step between
    // nodes. On 96 nodes, pixels 2 and 3 give 1 and 2. With 256 nodes the picture has the map's
    // size and nothing is scaled.
    const Case cases[] = {
        {32, 144, 0, 0},    {32, 144, 4, 0},    {32, 144, 5, 1},    {32, 144, 143, 31},
        {96, 144, 2, 1},    {96, 144, 3, 2},    {96, 144, 143, 95},
        {256, 256, 0, 0},   {256, 256, 77, 77}, {256, 256, 255, 255},
    };
    for (const Case& c : cases) {
        MakeMap(c.map_side, c.map_side, MEADOW, 0);
        // Folding with exclusive or makes node (n, 0) and node (0, n) both hold n, so one expected
        // value serves the top row and the left column.
        ForEachMapNode(0, 0, c.map_side, c.map_side,
                       [](int16_t x, int16_t y, uint32_t) { SetNodeRegion(x, y, static_cast<uint8_t>(x ^ y)); });
        // The picture's size is fixed at construction, so each map needs its own minimap. The 100
        // x 100 rectangle has no influence on it.
        MINIMAP minimap(RECT{0, 0, 100, 100});
        minimap.ToggleFlags(minimap_flag::regions, false);
        const CLIP& picture = *minimap.Picture();
        ASSERT_EQ(picture.Width(), c.picture_side);
        ASSERT_EQ(picture.Height(), c.picture_side);
        // Pixel (pixel, 0) shows node (node, 0); pixel (0, pixel) node (0, node).
        EXPECT_EQ(picture.Pixels()[c.pixel], c.node) << "map " << c.map_side << " pixel " << c.pixel;
        EXPECT_EQ(picture.Pixels()[c.pixel * picture.Pitch()], c.node) << "map " << c.map_side;
        // Starting from -1 shows an output that was never written, even where node 0 is expected.
        int16_t x = -1;
        int16_t y = -1;
        minimap.PictureToNode(c.pixel, c.pixel, x, y);
        EXPECT_EQ(x, c.node);
        EXPECT_EQ(y, c.node);
    }
}

TEST_F(MinimapTest, LandThePlayerHasNotSeenIsBlackOnlyWithFog)
{
    MakeMap(32, 32, MEADOW, 0);
    // Player 2 with no flags sees plain terrain, which is the reference for the cases that are not
    // black.
    const uint8_t meadow = MinimapColour(3, 3, 0, 2, false);
    ASSERT_NE(meadow, minimap_colour::unseen);
    struct Case {
        uint8_t ownership;
        uint8_t player;
        uint16_t flags;
        bool black;
    };
    // The low three bits are 7, nobody, throughout. 0x40 and 0x80 are the first player's seen
    // bits, so 0x47 is visible to player 0 and black for player 1.
    const Case cases[] = {
        {0x07, 0, minimap_flag::fog, true},
        {0x47, 0, minimap_flag::fog, false},   // seen by the first player
        {0x87, 0, minimap_flag::fog, false},
        {0x47, 1, minimap_flag::fog, true},    // the second player's marks are 0x10 and 0x20
        {0x27, 1, minimap_flag::fog, false},
        {0x07, 2, minimap_flag::fog, false},   // other players see everything
        {0x07, 0, 0, false},                   // no fog option
    };
    for (const Case& c : cases) {
        SetNodeOwnership(3, 3, c.ownership);
        const uint8_t colour = MinimapColour(3, 3, c.flags, c.player, false);
        EXPECT_EQ(colour == minimap_colour::unseen, c.black)
            << int(c.ownership) << " player " << int(c.player) << " flags " << c.flags;
        if (!c.black) {
            EXPECT_EQ(colour, meadow);
        }
    }
}

TEST_F(MinimapTest, TerritoryIsACheckerboardUnderRoadsAndBuildings)
{
    MakeMap(32, 32, MEADOW, 0);
    const uint8_t meadow = MinimapColour(5, 5, 0, 2, false);
    // Owner 3 is stored without any seen bit. Player 2 is used throughout because fog does not
    // apply to it, even with the standard flags.
    SetNodeOwnership(5, 5, 3);
    const uint16_t territory = minimap_flag::territory;
    EXPECT_EQ(MinimapColour(5, 5, territory, 2, true), 128 + 4 * 3);
    EXPECT_EQ(MinimapColour(5, 5, territory, 2, false), meadow);
    EXPECT_EQ(MinimapColour(5, 5, 0, 2, true), meadow) << "without the option";
    // The layer is written directly, node (5, 5) being entry 5 * 32 + 5 = 165. Any mark other than
    // zero counts as a road.
    MapLayerBase(MapLayer::RoadMarks)[5 * 32 + 5] = 0x04;
    EXPECT_EQ(MinimapColour(5, 5, territory | minimap_flag::roads, 2, true), minimap_colour::road);
    // The road mark is still set, so this also shows that a building covers a road.
    SetNodeObject(5, 5, 0x4000 + 12);
    EXPECT_EQ(MinimapColour(5, 5, minimap_flag::standard, 2, true), minimap_colour::building);
    SetNodeObject(5, 5, 0x8000 + 12);  // a flag is no building
    // Without the roads flag the remaining road mark is ignored, and 0x800C lies past the building
    // range, so the owner's colour shows again.
    EXPECT_EQ(MinimapColour(5, 5, territory | minimap_flag::buildings, 2, true), 128 + 4 * 3);
}

TEST_F(MinimapTest, TerrainColoursComeFromTheTexturePageShadedLikeTheLandscape)
{
    MakeMap(32, 32, MEADOW, 0);
    // Meadow's record takes the texel at its lower triangle's first corner.
    const TEXEL corner = TerrainTextureOf(MEADOW).lower[0];
    const uint8_t texel = SquareColour(corner.u >> 8, corner.v >> 8);
    EXPECT_EQ(MinimapColour(1, 1, 0, 2, false), texel);
    SetNodeShading(1, 1, 10);  // a fog level of the test tables
    EXPECT_EQ(MinimapColour(1, 1, 0, 2, false), texel ^ FOG_FLIP);
    // Water is unshaded and has its own colour.
    SetTerrainA(1, 1, 5);
    // The node still has shading level 10, so the unchanged flat colour proves that the unshaded
    // mark is respected.
    EXPECT_EQ(MinimapColour(1, 1, 0, 2, false), minimap_colour::flat_texture);
}

TEST_F(MinimapTest, RenderingFollowsTheCurrentPlayerAndTheBackgroundStepWraps)
{
    MakeMap(32, 32, MEADOW, 0);
    // The hook has to be in place before the minimap is made, because its constructor already
    // renders for the current player.
    WORLD_UI.current_player = TestPlayer;
    player_of_test = 0;
    MINIMAP minimap(RECT{0, 0, 100, 100});
    EXPECT_EQ(minimap.Picture()->Pixels()[0], minimap_colour::unseen) << "nothing seen";
    // Changing the player renders nothing by itself; the rows turn from black only as the steps
    // reach them.
    player_of_test = 2;
    // This makes 35 steps of 4 rows, so rows 0-139 are new and the last four still show the first
    // player's fog.
    for (int step = 0; step < 144 / MINIMAP_ROWS_PER_STEP - 1; ++step) minimap.RenderStep();
    EXPECT_EQ(minimap.NextRow(), 140);
    // Row 139 shows node row 139 * 32 / 144 = 30, and 0 + 139 is odd, hence the true. 0x17 is the
    // standard set of flags.
    EXPECT_EQ(minimap.Picture()->Pixels()[139 * minimap.Picture()->Pitch()], MinimapColour(0, 30, 0x17, 2, true));
    EXPECT_EQ(minimap.Picture()->Pixels()[140 * minimap.Picture()->Pitch()], minimap_colour::unseen);
    // The 36th step renders rows 140-143 and reaches the picture's height, which sends the next
    // row back to 0.
    minimap.RenderStep();
    EXPECT_EQ(minimap.NextRow(), 0);
    EXPECT_NE(minimap.Picture()->Pixels()[143 * minimap.Picture()->Pitch()], minimap_colour::unseen);
}

}  // namespace
