// What the editor's view shows on a node, seen through a sink that records
// each picture: per view option, for headquarters marks, trees, rocks,
// resources, animals and build-quality markers, and the brush's marks and
// cursor by tool.
#include "mapedit/view/editor_object_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/map_layers.h"
#include "mapedit/tools/tool_settings.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_drawing.h"
#include "world/map/headquarters_rule.h"
#include "world/map/map_object_type.h"
#include "world/map/map_test_fixture.h"
#include "world/map/terrain_type.h"

namespace {

// Keeps the pictures in the order they were drawn, so comparing whole vectors checks the drawing
// order as well as the content. The defaulted comparison of EDITOR_DRAW includes the colour, so a
// picture expected without one must arrive with 0.
class RECORDING_SINK : public EDITOR_SPRITE_SINK {
public:
    void Draw(const EDITOR_DRAW& picture) override { drawn.push_back(picture); }
    std::vector<EDITOR_DRAW> drawn;
};

// The place handed to the painter is independent of the node's own coordinates, so every expected
// position below is written relative to these two.
constexpr int kU = 100;
constexpr int kV = 60;
constexpr uint16_t kTree = map_object::TREE | 0x0003;
constexpr uint16_t kRock = map_object::ROCK | 0x0002;
/// Mining ground (class 2), kind 1, amount 3.
constexpr uint8_t kThreeOfKindOne = (2 << 5) | (1 << 3) | 3;

// The tool settings and the cursor node are global state. Both are set before each test, and the
// settings are put back afterwards so that no view option or tool reaches the next test. The
// resource and animal tests begin with the default view options and rely on them showing both.
class EditorObjectPainterTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(32, 32);
        EDITOR_TOOLS = TOOL_SETTINGS{};
        SetEditorCursorNode(16, 16);
    }
    void TearDown() override
    {
        EDITOR_TOOLS = TOOL_SETTINGS{};
        MAP_TEST::TearDown();
    }

    // Each call uses a new sink, so the result holds the pictures of this one node and call. With
    // the default flags of 0 no build-quality marker is drawn.
    std::vector<EDITOR_DRAW> Paint(int16_t x, int16_t y, uint16_t view_flags = 0)
    {
        RECORDING_SINK sink;
        PaintEditorNode(sink, view_flags, x, y, kU, kV);
        return sink.drawn;
    }
};

using D = EDITOR_DRAW;
constexpr auto kEditor = EDITOR_PICTURE::editor_sprite;
constexpr auto kIcon = EDITOR_PICTURE::gui_icon;
constexpr auto kObject = EDITOR_PICTURE::map_object;
constexpr auto kMap = EDITOR_PICTURE::map_sprite;

// Clearing the one option bit turns the tree and the rock into icons, while the headquarters mark
// stays the same picture either way. Its number is the first headquarters sprite plus the player:
// 11 + 4 = 15. Column 6 holds no object and must give nothing.
TEST_F(EditorObjectPainterTest, ObjectsShowAsSpritesOrIconsByTheViewOption)
{
    SetNodeObject(3, 3, kTree | map_object::TREE_BEING_FELLED);
    SetNodeObject(4, 3, kRock);
    SetNodeObject(5, 3, uint16_t(HEADQUARTERS_MARK + 4));
    const struct {
        uint16_t view_options;
        int16_t x;
        std::vector<EDITOR_DRAW> drawn;
    } cases[] = {
        // A tree never falls in the editor: the felling bit is dropped.
        {0xFFFF, 3, {D{kObject, kTree, kU, kV}}},
        {0xFFFF, 4, {D{kObject, kRock, kU, kV}}},
        {0xFFFF, 5, {D{kEditor, 15, kU, kV, PlayerColour(4)}}},
        {uint16_t(~VIEW_OBJECT_SPRITES), 3, {D{kIcon, 356, kU, kV}}},
        {uint16_t(~VIEW_OBJECT_SPRITES), 4, {D{kIcon, 357, kU, kV}}},
        {uint16_t(~VIEW_OBJECT_SPRITES), 5, {D{kEditor, 15, kU, kV, PlayerColour(4)}}},
        {0xFFFF, 6, {}},
    };
    for (const auto& c : cases) {
        EDITOR_TOOLS.viewOptions = c.view_options;
        EXPECT_EQ(Paint(c.x, 3), c.drawn) << c.view_options << " at " << c.x;
    }
}

// The resource byte holds the class from bit 5 up, the kind in bits 3 and 4 and the amount in the
// low three bits. Class 2, kind 1, amount 3 is 64 + 8 + 3 = 75 and gives three icons at heights
// 60, 56 and 52. Kind 0 has its own icon, so a zero kind does not mean an empty node; a zero
// amount does.
TEST_F(EditorObjectPainterTest, MiningResourcesShowOneIconPerUnitRisingByFourPixels)
{
    SetNodeResources(3, 3, kThreeOfKindOne);
    SetNodeResources(4, 3, uint8_t((1 << 5) | (1 << 3) | 3));  // water: no icon
    SetNodeResources(5, 3, uint8_t((2 << 5) | (3 << 3)));      // amount 0
    SetNodeResources(6, 3, uint8_t((2 << 5) | (0 << 3) | 1));  // kind 0
    const std::vector<EDITOR_DRAW> three = {D{kIcon, 341, kU, kV}, D{kIcon, 341, kU, kV - 4},
                                            D{kIcon, 341, kU, kV - 8}};
    EXPECT_EQ(Paint(3, 3), three);
    EXPECT_TRUE(Paint(4, 3).empty());
    EXPECT_TRUE(Paint(5, 3).empty());
    EXPECT_EQ(Paint(6, 3), (std::vector<EDITOR_DRAW>{D{kIcon, 342, kU, kV}}));
    // The node that gave three icons above is painted again with just this bit cleared, so the
    // empty result can come only from the option.
    EDITOR_TOOLS.viewOptions = uint16_t(~VIEW_RESOURCE_ICONS);
    EXPECT_TRUE(Paint(3, 3).empty());
}

TEST_F(EditorObjectPainterTest, AnimalsShowTheirKindsSpriteUnlessHidden)
{
    // Kind 4 is added to the first animal sprite: 18 + 4 = 22.
    SetNodeFigure(3, 3, 4);
    EXPECT_EQ(Paint(3, 3), (std::vector<EDITOR_DRAW>{D{kEditor, 22, kU, kV}}));
    EDITOR_TOOLS.viewOptions = uint16_t(~VIEW_ANIMALS);
    EXPECT_TRUE(Paint(3, 3).empty());
}

// Ring r of the hexagonal grid has 6r nodes, so a brush of n rings marks 1 + 3n(n + 1): 1, 7, 19,
// 37 or 61. Terrain size 3 reaches ring 4 and marks 61, but falls back to 37 while erasing. The
// headquarters tool marks one node whatever the size.
TEST_F(EditorObjectPainterTest, TheBrushMarksRingsAroundTheCursorByToolAndSize)
{
    const struct {
        uint16_t mode;
        uint8_t size;
        uint16_t erase;
        int marked;
    } cases[] = {
        {TOOL_MODE_HEIGHTS, 0, 0, 1},     {TOOL_MODE_HEIGHTS, 1, 0, 7},    {TOOL_MODE_HEIGHTS, 3, 0, 37},
        {TOOL_MODE_TERRAIN, 3, 0, 61},    {TOOL_MODE_TERRAIN, 3, 1, 37},   {TOOL_MODE_TERRAIN, 2, 0, 19},
        {TOOL_MODE_HEADQUARTERS, 3, 0, 1},
    };
    for (const auto& c : cases) {
        EDITOR_TOOLS.toolMode = c.mode;
        EDITOR_TOOLS.brushSize = c.size;
        EDITOR_TOOLS.eraseMode = c.erase;
        // The map is not cleared between cases. Going from 61 marks to 37 and then 19 works only
        // if each call removes the marks of the brush before it.
        MarkBrush();
        int marked = 0;
        for (int16_t y = 0; y < 32; ++y)
            for (int16_t x = 0; x < 32; ++x) marked += GetNodeMark(x, y) != 0 ? 1 : 0;
        EXPECT_EQ(marked, c.marked) << c.mode << " size " << int(c.size) << " erase " << c.erase;
        EXPECT_EQ(GetNodeMark(16, 16), 1);
    }
}

// A nonzero erase mode wins over the tool and gives sprite 1, which reversed trees, rocks and
// animals share. Heights and resources change to a sprite of their own when reversed, 3 to 4 and 9
// to 8.
TEST_F(EditorObjectPainterTest, TheToolCursorFollowsModeReverseAndErase)
{
    const struct {
        uint16_t mode;
        uint16_t reverse;
        uint16_t erase;
        uint16_t sprite;
    } cases[] = {
        {TOOL_MODE_HEIGHTS, 0, 0, 3},   {TOOL_MODE_HEIGHTS, 1, 0, 4},   {TOOL_MODE_TERRAIN, 1, 0, 5},
        {TOOL_MODE_TREES, 0, 0, 2},     {TOOL_MODE_TREES, 1, 0, 1},     {TOOL_MODE_RESOURCES, 0, 0, 9},
        {TOOL_MODE_RESOURCES, 1, 0, 8}, {TOOL_MODE_HEADQUARTERS, 0, 0, 7}, {TOOL_MODE_ROCKS, 0, 0, 6},
        {TOOL_MODE_ROCKS, 1, 0, 1},     {TOOL_MODE_ANIMALS, 0, 0, 10},  {TOOL_MODE_ANIMALS, 1, 0, 1},
        {TOOL_MODE_UNUSED, 0, 0, 8},    {TOOL_MODE_HEIGHTS, 0, 4, 1},   {TOOL_MODE_ANIMALS, 0, 8, 1},
    };
    for (const auto& c : cases) {
        EDITOR_TOOLS.toolMode = c.mode;
        EDITOR_TOOLS.reverse = c.reverse;
        EDITOR_TOOLS.eraseMode = c.erase;
        EXPECT_EQ(ToolCursorSprite(), c.sprite) << c.mode << " " << c.reverse << " " << c.erase;
    }
}

// Flag, small, medium and large give sprites 50 to 53 and a mine 54. The level alone does not
// decide: LEVEL_LARGE gives 53 over terrain byte 0x08 but 55 over 0x48.
TEST_F(EditorObjectPainterTest, BuildQualityMarkersShowOnEveryNodeWhateverItsOwner)
{
    // The game shows a node's marker only to its owner; the editor has no
    // viewer, so unowned (7) and owned nodes alike show theirs. The high
    // bits of the quality byte are prohibitions, not the level.
    const struct {
        uint8_t quality;
        uint8_t terrain_b;
        uint8_t owner;
        std::vector<EDITOR_DRAW> drawn;
    } cases[] = {
        {build_quality::LEVEL_NOTHING | build_quality::NO_PLANTING, 0x08, 7, {}},
        {build_quality::LEVEL_FLAG | build_quality::NO_ROAD, 0x08, 7, {D{kMap, 50, kU, kV}}},
        {build_quality::LEVEL_SMALL, 0x08, 2, {D{kMap, 51, kU, kV}}},
        {build_quality::LEVEL_MEDIUM, 0x08, 7, {D{kMap, 52, kU, kV}}},
        {build_quality::LEVEL_LARGE | build_quality::LARGE_FOOTPRINT, 0x08, 7, {D{kMap, 53, kU, kV}}},
        {build_quality::LEVEL_LARGE, 0x48, 0, {D{kMap, 55, kU, kV}}},
        {build_quality::LEVEL_MINE, 0x48, 7, {D{kMap, 54, kU, kV}}},
    };
    // All cases reuse one node, so each must set quality, terrain and owner anew. Painting twice,
    // with and without the flag, shows that the marker depends on the flag passed in and not on
    // the tool settings.
    for (const auto& c : cases) {
        SetBuildQuality(7, 9, c.quality);
        SetTerrainB(7, 9, c.terrain_b);
        SetNodeOwnership(7, 9, c.owner);
        EXPECT_EQ(Paint(7, 9, view_flag::quality_markers), c.drawn) << int(c.quality);
        EXPECT_TRUE(Paint(7, 9, 0).empty()) << "markers hidden " << int(c.quality);
    }
}

// The cursor is read from the mark layer, so MarkBrush has to run before the node is painted. The
// tree comes first in the list and the cursor second, which puts the cursor on top. At brush size
// 0 the neighbour stays unmarked and shows nothing.
TEST_F(EditorObjectPainterTest, AMarkedNodeShowsTheCursorOverWhatStandsThere)
{
    SetNodeObject(16, 16, kTree);
    EDITOR_TOOLS.toolMode = TOOL_MODE_TREES;
    EDITOR_TOOLS.brushSize = 0;
    MarkBrush();
    EXPECT_EQ(Paint(16, 16), (std::vector<EDITOR_DRAW>{D{kObject, kTree, kU, kV}, D{kEditor, 2, kU, kV}}));
    EXPECT_TRUE(Paint(17, 16).empty());
}

}  // namespace
