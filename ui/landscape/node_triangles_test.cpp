// The terrain of a node: which triangles it reads around it, the strips
// between terrain types, roads, fog and the faults of unknown terrain and
// climates.
#include "ui/landscape/node_triangles.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/landscape/landscape_test_support.h"
#include "ui/landscape/terrain_tables.h"
#include "world/territory/exploration.h"

namespace {

constexpr uint8_t MEADOW = 8;  // class 0, texture rows 0x60-0x7F
constexpr uint8_t WATER = 5;   // class 7, unshaded, texture rows 0x31-0x66
constexpr uint8_t CLASS_5 = 3;
constexpr uint8_t UNKNOWN_TYPE = 40;

// A texel of the meadow's square: rows 0x60-0x7F, columns 0x30-0x4F.
bool IsMeadowTexel(uint8_t colour)
{
    return (colour >> 4) >= 6 && (colour >> 4) <= 7 && (colour & 15) >= 3 && (colour & 15) <= 4;
}

class NodeTrianglesTest : public LandscapeTest {
protected:
    // An 8 x 8 map of meadow at height 0, painted whole into a view of the
    // world's size.
    void MakeMeadow() { MakeMap(8, 8, MEADOW, 0); }
    std::vector<uint8_t> Paint()
    {
        LANDSCAPE_PAINTER& painter = MakePainter(8 * 56, 8 * 28);
        painter.SetPosition(0, 0);
        const uint8_t* p = target_->Pixels();
        return std::vector<uint8_t>(p, p + target_->Pitch() * target_->Height());
    }
};

struct TRIANGLE_AT {
    int16_t x, y;
    bool right;  // the right triangle (byte A), else the lower one (byte B)
};

TEST_F(NodeTrianglesTest, GatherReadsTheSixteenTrianglesAcrossBothSeams)
{
    // Node (0, 0) on an even row and (7, 7) on an odd one: every neighbour
    // of either lies across a seam.
    struct Case {
        int16_t x, y;
        TRIANGLE_AT slots[GATHERED_TRIANGLES];
    };
    const Case cases[] = {
        {0, 0, {{0, 0, false}, {0, 0, true}, {7, 7, false}, {7, 7, true}, {0, 7, false}, {0, 7, true},
                {1, 7, false}, {1, 0, true}, {1, 0, false}, {0, 1, true}, {0, 1, false}, {7, 1, true},
                {7, 1, false}, {6, 1, true}, {7, 0, false}, {7, 0, true}}},
        {7, 7, {{7, 7, false}, {7, 7, true}, {7, 6, false}, {7, 6, true}, {0, 6, false}, {0, 6, true},
                {1, 6, false}, {0, 7, true}, {0, 7, false}, {0, 0, true}, {0, 0, false}, {7, 0, true},
                {7, 0, false}, {6, 0, true}, {6, 7, false}, {6, 7, true}}},
    };
    for (const Case& c : cases) {
        MakeMap(8, 8, 0, 0);
        for (int i = 0; i < GATHERED_TRIANGLES; ++i) {
            const TRIANGLE_AT& t = c.slots[i];
            const auto type = static_cast<uint8_t>(i + 1);
            if (t.right)
                SetTerrainA(t.x, t.y, type);
            else
                SetTerrainB(t.x, t.y, type);
        }
        GATHERED_TERRAIN gathered{};
        GatherTriangleTerrain(c.x, c.y, gathered);
        for (int i = 0; i < GATHERED_TRIANGLES; ++i) {
            EXPECT_EQ(gathered.types[i], i + 1) << "node " << c.x << "," << c.y << " slot " << i;
            EXPECT_EQ(gathered.classes[i], TERRAIN_TYPES[i + 1].terrain_class);
        }
    }
}

TEST(EdgeTerrain, StripsOnlyBetweenTypesWhoseClassesMeetSoftly)
{
    GATHERED_TERRAIN t{};
    auto set = [&t](int slot, uint8_t type) {
        t.types[slot] = type;
        t.classes[slot] = TERRAIN_TYPES[type].terrain_class;
    };
    set(0, MEADOW);
    set(1, MEADOW);
    EXPECT_EQ(EdgeTerrain(t, 0, 1, 0), 255) << "equal types";
    set(1, 9);  // another type of the same class 0: the rule of class 0 with 0 draws a strip
    EXPECT_EQ(EdgeTerrain(t, 0, 1, 0), 9);
    // Meadow next to class 5: no strip in the first climate, a strip in the
    // steppe's, which climate 3 shares.
    set(1, CLASS_5);
    EXPECT_EQ(EdgeTerrain(t, 0, 1, BorderClimate(0)), 255);
    EXPECT_EQ(EdgeTerrain(t, 0, 1, BorderClimate(1)), CLASS_5);
    EXPECT_EQ(EdgeTerrain(t, 0, 1, BorderClimate(3)), CLASS_5);
    EXPECT_EQ(BorderClimate(9), 2) << "climates beyond the tables are clamped";
}

TEST_F(NodeTrianglesTest, RoadStripsAndKnotsShowTheRowsOfTheirKind)
{
    // Node (3, 4) on an even row at (196, 112); the middle of each road part
    // shows the texture row 7 of its kind: rows (kind - 1) x 16, or 160 for
    // a road on the mountain mark.
    struct Case {
        uint8_t marks;
        bool mountain;
        int px, py;
        int square_row;
    };
    const Case cases[] = {
        {0x01, false, 224, 112, 0},  {0x02, false, 224, 112, 1}, {0x03, false, 224, 112, 2},
        {0x04, false, 210, 126, 0},  {0x08, false, 210, 126, 1}, {0x0C, false, 210, 126, 2},
        {0x10, false, 182, 126, 0},  {0x20, false, 182, 126, 1}, {0x30, false, 182, 126, 2},
        {0x40, false, 196, 112, 0},  {0x80, false, 196, 112, 1}, {0xC0, false, 196, 112, 2},
        {0x02, true, 224, 112, 10},  {0x30, true, 182, 126, 10}, {0x80, true, 196, 112, 10},
    };
    for (const Case& c : cases) {
        MakeMeadow();
        if (c.mountain)
            SetTerrainA(3, 4, MEADOW | 0x40);
        MapLayerBase(MapLayer::RoadMarks)[4 * 8 + 3] = c.marks;
        Paint();
        const uint8_t colour = Pixel(c.px, c.py);
        EXPECT_EQ(colour >> 4, c.square_row) << "marks " << int(c.marks) << (c.mountain ? " on the mountain" : "");
        EXPECT_GE(colour & 15, 0xC) << "road columns lie at 0xC0 and beyond";
    }
}

TEST_F(NodeTrianglesTest, AStripUnderARoadAlongItsEdgeIsLeftOut)
{
    // Node (3, 4) is water, the meadow around it gives each water triangle
    // strips of texture rows 0xE0-0xEF. A road of the lower left neighbour
    // to its right runs along the lower triangle's bottom edge; one of the
    // right neighbour to its lower left along the right triangle's far edge.
    struct Probe {
        int x, y;
    };
    const Probe lower_probe{196, 133};
    const Probe right_probe{232, 124};
    struct Case {
        int road_x, road_y;
        uint8_t marks;
        bool lower_strip, right_strip;
    };
    const Case cases[] = {
        {0, 0, 0, true, true},
        {2, 5, 0x01, false, true},
        {4, 4, 0x10, true, false},
    };
    for (const Case& c : cases) {
        MakeMeadow();
        SetTerrainA(3, 4, WATER);
        SetTerrainB(3, 4, WATER);
        MapLayerBase(MapLayer::RoadMarks)[c.road_y * 8 + c.road_x] = c.marks;
        Paint();
        const int strip_row = 0xE;
        EXPECT_EQ(Pixel(lower_probe.x, lower_probe.y) >> 4 == strip_row, c.lower_strip) << int(c.marks);
        EXPECT_EQ(Pixel(right_probe.x, right_probe.y) >> 4 == strip_row, c.right_strip) << int(c.marks);
    }
}

TEST_F(NodeTrianglesTest, UnseenLandStaysDarkAndItsFringeIsDimmed)
{
    MakeMeadow();
    RevealAround(4, 4, 0, 1);
    LANDSCAPE_PAINTER& painter = MakePainter(8 * 56, 8 * 28);
    painter.viewer = 0;
    painter.SetPosition(0, 0);
    int seen = 0;
    int dimmed = 0;
    int dark = 0;
    for (int16_t y = 0; y < 7; ++y) {
        for (int16_t x = 0; x < 7; ++x) {
            // The middle of the node's lower triangle, away from every strip.
            const int px = x * 56 + 28 * (y & 1) + 28;
            const int py = y * 28 + 16;
            const uint8_t mask = GetTriangleVisibilityMask(x, y, 0);
            const uint8_t colour = Pixel(px, py);
            if ((mask & 0x01) != 0) {
                EXPECT_TRUE(IsMeadowTexel(colour)) << x << "," << y << ": " << int(colour);
                ++seen;
            } else if ((mask & 0x40) != 0) {
                EXPECT_TRUE(IsMeadowTexel(colour ^ FOG_FLIP)) << x << "," << y << " is drawn at a quarter";
                ++dimmed;
            } else {
                EXPECT_EQ(colour, UNSEEN_COLOUR) << x << "," << y;
                ++dark;
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_GT(dimmed, 0);
    EXPECT_GT(dark, 0);
}

TEST_F(NodeTrianglesTest, AnUnknownTerrainTypeIsDrawnAsMeadow)
{
    MakeMeadow();
    const std::vector<uint8_t> meadow = Paint();
    SetTerrainA(3, 4, UNKNOWN_TYPE);
    SetTerrainB(5, 5, UNKNOWN_TYPE | 0x40);
    EXPECT_EQ(Paint(), meadow);
}

TEST_F(NodeTrianglesTest, ClimateThreeDrawsTheSteppesStrips)
{
    auto paint_in = [this](uint8_t climate) {
        MakeMeadow();
        SetTerrainA(3, 4, CLASS_5);
        SetTerrainB(3, 4, CLASS_5);
        CURRENT_CLIMATE = climate;
        return Paint();
    };
    const std::vector<uint8_t> steppe = paint_in(1);
    EXPECT_EQ(paint_in(3), steppe);
    EXPECT_NE(paint_in(0), steppe);
    // A climate no table knows is drawn, not read past the tables.
    EXPECT_EQ(paint_in(200), paint_in(2));
}

TEST_F(NodeTrianglesTest, AViewTallerThanTheOldEdgeTableIsPaintedToItsLastRow)
{
    MakeMap(32, 48, MEADOW, 0);
    LANDSCAPE_PAINTER& painter = MakePainter(1280, 1024);
    painter.SetPosition(0, 0);
    for (int y : {767, 768, 1000, 1023}) {
        int unpainted = 0;
        for (int x = 0; x < 1280; ++x) unpainted += Pixel(x, y) == UNSEEN_COLOUR;
        EXPECT_EQ(unpainted, 0) << "row " << y;
    }
}

}  // namespace
