// Border marks from the owners of a node's two triangles, and the border
// refresh around a node.
#include "world/territory/territory.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/map/map_node.h"
#include "world/territory/node_territory.h"
#include "world/territory/territory_map_fixture.h"

namespace {

// P = (6, 6) on an even row: E (7, 6), S = south-east (6, 7), W = south-west
// (5, 7).
constexpr int PX = 6;
constexpr int PY = 6;

class BordersTest : public TERRITORY_MAP_TEST {};

// S has a border bit but no marks column, because ComputeBorderMarks never writes marks to S.
struct BORDER_CASE {
    const char* name;
    uint8_t p, e, s, w;               // owners
    uint8_t marks_p, marks_e, marks_w;  // border marks afterwards
    bool bit_p, bit_e, bit_s, bit_w;    // border bits afterwards
};

// Each row sets four owners and checks what a single call leaves on the four corners. In the row
// with owners 1, 1, 2, 2, P and E pair against S, giving P 0x10, and S and W pair against P,
// giving W 0x10.
TEST_F(BordersTest, MarksFollowThePairedCornersOfEachTriangle)
{
    constexpr uint8_t N = territory::nobody;
    const std::vector<BORDER_CASE> cases = {
        {"all one owner", 1, 1, 1, 1, 0, 0, 0, false, false, false, false},
        {"all nobody", N, N, N, N, 0, 0, 0, false, false, false, false},
        {"P and E against S and W", 1, 1, 2, 2, 0x10, 0, 0x10, true, false, false, true},
        {"P and S against E, W of another", 1, 2, 1, 3, 0x20, 0, 0, true, false, false, false},
        {"E and S against P", 2, 1, 1, 2, 0x40, 0x40, 0, true, true, true, true},
        {"S and W against P", 2, N, 1, 1, 0, 0, 0x10, false, false, false, true},
        {"P and W against S", 1, 3, 2, 1, 0x40, 0, 0, true, false, false, true},
        {"pairs of nobody make no border", N, N, 1, 2, 0, 0, 0, false, false, false, false},
    };
    for (const BORDER_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        InitTerritory();
        // ComputeBorderMarks only adds, so without this the marks of one row would leak into the
        // next.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                SetBorderMarks(x, y, 0);
                SetBorderBit(x, y, false);
            }
        SetNodeOwner(PX, PY, c.p);
        SetNodeOwner(7, 6, c.e);
        SetNodeOwner(6, 7, c.s);
        SetNodeOwner(5, 7, c.w);
        // Called directly rather than through UpdateBorders, so no neighbouring node's triangles
        // add marks of their own.
        ComputeBorderMarks(PX, PY);
        EXPECT_EQ(GetNodeLayerB8Bits(PX, PY), c.marks_p);
        EXPECT_EQ(GetNodeLayerB8Bits(7, 6), c.marks_e);
        EXPECT_EQ(GetNodeLayerB8Bits(5, 7), c.marks_w);
        EXPECT_EQ(HasBorderBit(PX, PY), c.bit_p);
        EXPECT_EQ(HasBorderBit(7, 6), c.bit_e);
        EXPECT_EQ(HasBorderBit(6, 7), c.bit_s);
        EXPECT_EQ(HasBorderBit(5, 7), c.bit_w);
    }
}

// Influence, core mark and border marks share one byte, while the border bit sits in a terrain
// byte. The refresh may change only the border parts.
TEST_F(BordersTest, RefreshClearsOldMarksAndKeepsInfluenceAndCore)
{
    SetNodeInfluence(8, 8, 5);
    SetCoreMark(8, 8, true);
    // 0x70 is all three edge marks together.
    OrBorderMarks(8, 8, 0x70);
    SetBorderBit(8, 8, true);
    // The centre is (8, 9) because the clearing starts at ring 1, and (8, 8) is the north-west
    // neighbour of (8, 9).
    UpdateBorders(8, 9, 1);
    EXPECT_EQ(GetNodeLayerB8Bits(8, 8), 0);
    EXPECT_FALSE(HasBorderBit(8, 8));
    EXPECT_EQ(GetNodeInfluence(8, 8), 5);
    EXPECT_TRUE(HasCoreMark(8, 8));
}

}  // namespace
