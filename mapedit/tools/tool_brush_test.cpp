#include "mapedit/tools/tool_brush.h"

#include <cstdlib>
#include <set>
#include <utility>

#include "mapedit/tools/tool_test_fixture.h"
#include "mapedit/world/world_holder.h"
#include "world/map/terrain_rules.h"

namespace {

// Steps between two nodes of the grid whose odd rows are shifted half a node
// right, worked out independently of the map's own ring walk.
int HexDistance(int x1, int y1, int x2, int y2)
{
    const int q1 = x1 - (y1 - (y1 & 1)) / 2;
    const int q2 = x2 - (y2 - (y2 & 1)) / 2;
    const int dq = q2 - q1;
    const int dr = y2 - y1;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

using NODE_SET = std::set<std::pair<int, int>>;

struct COVERAGE_CASE {
    uint8_t brush;
    int x;
    int y;
    size_t nodes;  // nodes that the cell action reaches
};

class BRUSH_TEST : public TOOL_TEST, public ::testing::WithParamInterface<COVERAGE_CASE> {};

// The animal tool marks exactly the nodes that the cell action ran on.
TEST_P(BRUSH_TEST, ReachesTheRingsUpToTheBrushSizeInsideTheMargin)
{
    const COVERAGE_CASE c = GetParam();
    EDITOR_TOOLS.toolMode = TOOL_MODE_ANIMALS;
    EDITOR_TOOLS.animalChoice = 2;
    EDITOR_TOOLS.brushSize = c.brush;
    ApplyTerrainTool(world, c.x, c.y);

    NODE_SET reached;
    NODE_SET expected;
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
            const uint16_t figure = GetNodeFigure(X(x), X(y));
            if (figure != 0) {
                EXPECT_EQ(figure, 3) << x << "," << y;
                reached.insert({x, y});
            }
            const bool in_margin = x >= 5 && x <= TOOL_MAP_SIDE - 5 && y >= 5 && y <= TOOL_MAP_SIDE - 5;
            if (in_margin && HexDistance(c.x, c.y, x, y) <= c.brush)
                expected.insert({x, y});
        }
    }
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(reached.size(), c.nodes);
}

INSTANTIATE_TEST_SUITE_P(SizesAndMargin, BRUSH_TEST,
                         ::testing::Values(COVERAGE_CASE{0, 16, 16, 1}, COVERAGE_CASE{1, 16, 16, 7},
                                           COVERAGE_CASE{2, 15, 15, 19}, COVERAGE_CASE{3, 16, 16, 37},
                                           COVERAGE_CASE{5, 16, 17, 91},
                                           // Left edge: columns 2 .. 4 of the rings are outside.
                                           COVERAGE_CASE{3, 6, 16, 27},
                                           // Right and bottom edges: 27 is the last column and row inside.
                                           COVERAGE_CASE{1, 27, 27, 3}, COVERAGE_CASE{2, 27, 16, 13},
                                           // The centre itself outside: only the rings reach in.
                                           COVERAGE_CASE{2, 4, 16, 6}, COVERAGE_CASE{1, 3, 16, 0}));

TEST_F(TOOL_TEST, MarginBoundsAreInclusive)
{
    struct CASE {
        int x;
        int y;
        bool inside;
    };
    const CASE cases[] = {{5, 5, true}, {27, 27, true}, {4, 16, false}, {16, 4, false},
                          {28, 16, false}, {16, 28, false}, {5, 27, true}, {0, 0, false}};
    for (const CASE& c : cases)
        EXPECT_EQ(IsInsideToolMargin(c.x, c.y), c.inside) << c.x << "," << c.y;
}

// Terrain paints the triangles around the centre and the odd rings; the
// brush sizes 1 and 2 paint one ring less than the other tools reach.
struct PAINT_CASE {
    uint8_t brush;
    int triangles;
};

class TERRAIN_BRUSH_TEST : public TOOL_TEST, public ::testing::WithParamInterface<PAINT_CASE> {};

TEST_P(TERRAIN_BRUSH_TEST, PaintsTheTrianglesOfTheCentreAndOddRings)
{
    const PAINT_CASE c = GetParam();
    EDITOR_TOOLS.toolMode = TOOL_MODE_TERRAIN;
    EDITOR_TOOLS.terrainChoice = 14;  // type 5, water
    EDITOR_TOOLS.brushSize = c.brush;
    ApplyTerrainTool(world, 16, 16);

    int painted = 0;
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
            painted += (GetTerrainA(X(x), X(y)) & 0x3F) == test_terrain::WATER;
            painted += (GetTerrainB(X(x), X(y)) & 0x3F) == test_terrain::WATER;
        }
    }
    EXPECT_EQ(painted, c.triangles);
    EXPECT_EQ(EDITOR_REFRESH_COUNTDOWN, 7);
}

// A hexagon of radius r nodes is touched by 6 (r + 1)^2 triangles; every
// triangle touching ring 2 also touches ring 1 or 3, so brush 3 covers radius 3.
INSTANTIATE_TEST_SUITE_P(Sizes, TERRAIN_BRUSH_TEST,
                         ::testing::Values(PAINT_CASE{0, 2}, PAINT_CASE{1, 6}, PAINT_CASE{2, 24}, PAINT_CASE{3, 96},
                                           PAINT_CASE{4, 96}, PAINT_CASE{5, 216}));

TEST_F(TOOL_TEST, SmallestTerrainBrushPaintsTheTwoTrianglesAtTheUpperRightEdge)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_TERRAIN;
    EDITOR_TOOLS.terrainChoice = 14;
    EDITOR_TOOLS.brushSize = 0;
    SetTerrainA(15, 15, test_terrain::MEADOW | 0x80);
    ApplyTerrainTool(world, 16, 16);
    // Row 16 is even: its upper neighbours are (15, 15) and (16, 15).
    EXPECT_EQ(GetTerrainB(16, 15) & 0x3F, test_terrain::WATER);  // upper right's lower triangle
    EXPECT_EQ(GetTerrainA(15, 15), test_terrain::WATER | 0x80);  // upper left's right one, mark kept
    EXPECT_EQ(GetTerrainA(16, 16), test_terrain::MEADOW);
    EXPECT_EQ(GetTerrainB(15, 15) & 0x3F, test_terrain::MEADOW);
}

TEST_F(TOOL_TEST, RandomTerrainMixPaintsOnlyTheThreeMixTypes)
{
    EDITOR_TOOLS.toolMode = TOOL_MODE_TERRAIN;
    EDITOR_TOOLS.terrainChoice = TERRAIN_CHOICE_RANDOM_MIX;
    EDITOR_TOOLS.brushSize = 5;
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
            SetTerrainA(X(x), X(y), test_terrain::WATER);
            SetTerrainB(X(x), X(y), test_terrain::WATER);
        }
    }
    ApplyTerrainTool(world, 16, 16);
    std::set<int> types;
    for (int y = 0; y < TOOL_MAP_SIDE; ++y) {
        for (int x = 0; x < TOOL_MAP_SIDE; ++x) {
            types.insert(GetTerrainA(X(x), X(y)) & 0x3F);
            types.insert(GetTerrainB(X(x), X(y)) & 0x3F);
        }
    }
    EXPECT_EQ(types, (std::set<int>{test_terrain::WATER, 8, 9, 10}));
}

struct COUNTDOWN_CASE {
    uint16_t mode;
    uint16_t erase;
    uint16_t before;
    uint16_t after;
};

class COUNTDOWN_TEST : public TOOL_TEST, public ::testing::WithParamInterface<COUNTDOWN_CASE> {};

TEST_P(COUNTDOWN_TEST, PassLeavesTheRedrawDelayOfItsMode)
{
    const COUNTDOWN_CASE c = GetParam();
    EDITOR_TOOLS.toolMode = c.mode;
    EDITOR_TOOLS.eraseMode = c.erase;
    EDITOR_REFRESH_COUNTDOWN = c.before;
    ApplyTerrainTool(world, 16, 16);
    EXPECT_EQ(EDITOR_REFRESH_COUNTDOWN, c.after);
}

INSTANTIATE_TEST_SUITE_P(Modes, COUNTDOWN_TEST,
                         ::testing::Values(COUNTDOWN_CASE{TOOL_MODE_HEIGHTS, 0, 5, 1},
                                           COUNTDOWN_CASE{TOOL_MODE_TERRAIN, 0, 0, 7},
                                           COUNTDOWN_CASE{TOOL_MODE_TREES, 0, 5, 0},
                                           COUNTDOWN_CASE{TOOL_MODE_ANIMALS, 0, 5, 0},
                                           COUNTDOWN_CASE{TOOL_MODE_HEADQUARTERS, 0, 5, 5},
                                           COUNTDOWN_CASE{TOOL_MODE_HEIGHTS, 1, 5, 0},
                                           COUNTDOWN_CASE{TOOL_MODE_TERRAIN, 1, 5, 0}));

TEST_F(TOOL_TEST, DriverAppliesTheToolAtThePointerNodeOnlyWhileActive)
{
    static MAPPOS pointer_node;
    pointer_node = MAPPOS(12, 14, TOOL_MAP_SIDE, TOOL_MAP_SIDE);
    EDITOR_TOOL_UI.node_under_pointer = [](MAPPOS* node) {
        *node = pointer_node;
        return true;
    };
    // The driver works on the editor's current world, here a new one of
    // the test map's size.
    WORLDHOLDER holder({}, TOOL_MAP_SIDE, TOOL_MAP_SIDE, 0);
    EDITOR_TOOLS.toolMode = TOOL_MODE_ANIMALS;
    EDITOR_TOOLS.brushSize = 0;
    ToolDriver(random);
    EXPECT_EQ(GetNodeFigure(12, 14), 0);
    EDITOR_TOOLS.toolActive = 1;
    ToolDriver(random);
    EXPECT_EQ(GetNodeFigure(12, 14), 1);
    EXPECT_EQ(GetNodeFigure(13, 14), 0);
}

TEST_F(TOOL_TEST, DriverActsAtTheNodeAHookPlacesWithSetAlone)
{
    // The editor's desktop answers with the node's coordinates only; the
    // driver's position must fold them on the whole map, not on one node.
    EDITOR_TOOL_UI.node_under_pointer = [](MAPPOS* node) {
        node->Set(12, 14);
        return true;
    };
    WORLDHOLDER holder({}, TOOL_MAP_SIDE, TOOL_MAP_SIDE, 0);
    EDITOR_TOOLS.toolMode = TOOL_MODE_ANIMALS;
    EDITOR_TOOLS.brushSize = 0;
    EDITOR_TOOLS.toolActive = 1;
    ToolDriver(random);
    EXPECT_EQ(GetNodeFigure(12, 14), 1);
    EXPECT_EQ(GetNodeFigure(0, 0), 0);
}

}  // namespace
