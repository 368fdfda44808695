// Screen positions: nodes, standing and walking figures (slope included,
// with the arithmetic shift's rounding), chained figures, and nodes in a
// view area that wraps around the world's seam.
#include "world/figures/screen_positions.h"

#include <gtest/gtest.h>

#include "world/map/map_test_fixture.h"
#include "world/figures/figure_pool.h"

namespace {

class ScreenPositionsTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(16, 16, test_terrain::MEADOW, 0);
        pool = new FIGURE_POOL();
    }
    void TearDown() override
    {
        delete pool;
        MAP_TEST::TearDown();
    }

    uint16_t Figure(uint16_t x, uint16_t y, bool walking, int direction, uint8_t progress)
    {
        const uint16_t index = figures().CreateRecord();
        FIGURE& f = *figures().GetRecord(index);
        f = FIGURE{};
        f.owner_kind = static_cast<uint8_t>(0x08 | (walking ? 0x40 : 0));
        f.x = x;
        f.y = y;
        f.progress = progress;
        f.direction_speed = static_cast<uint8_t>(direction << 5 | 3);
        return index;
    }

    struct POS {
        int32_t x;
        int32_t y;
        friend bool operator==(const POS&, const POS&) = default;
    };
    POS At(uint16_t figure) const
    {
        POS p{-1, -1};
        EXPECT_TRUE(GetFigureScreenPos(figures(), figure, p.x, p.y));
        return p;
    }

    FIGURE_POOL* pool = nullptr;
    FIGURE_POOL& figures() const { return *pool; }
};

TEST_F(ScreenPositionsTest, StandingAndWalkingFigures)
{
    EXPECT_EQ(At(Figure(0, 0, false, 0, 0)), (POS{28, 0}));
    EXPECT_EQ(At(Figure(0, 1, false, 0, 0)), (POS{56, 28}));
    EXPECT_EQ(At(Figure(1, 0, true, 0, 128)), (POS{56, 0})) << "east, half way from (0, 0)";
    EXPECT_EQ(At(Figure(1, 0, false, 0, 128)), (POS{84, 0})) << "progress counts only while walking";
    EXPECT_EQ(At(Figure(1, 1, true, 1, 64)), (POS{105, 21})) << "south-east, a quarter left";
    EXPECT_EQ(At(Figure(1, 1, true, 4, 1)), (POS{112, 28})) << "north-west: 28 / 256 rounds down to 0";
    EXPECT_EQ(At(Figure(1, 1, true, 0, 1)), (POS{111, 28})) << "-56 / 256 rounds down to -1";
}

TEST_F(ScreenPositionsTest, HeightAndSlopeOfTheStep)
{
    SetNodeHeight(3, 2, 0x80 | 4);  // the fight mark is no height
    SetNodeHeight(2, 2, 10);
    // Walking east onto (3, 2) from (2, 2), three quarters still to go.
    const POS pos = At(Figure(3, 2, true, 0, 192));
    EXPECT_EQ(pos.x, 3 * 56 + 28 - 42);
    EXPECT_EQ(pos.y, 2 * 28 - 4 * 5 + ((4 - 10) * 5 * 192 >> 8));
    EXPECT_EQ(pos.y, 56 - 20 - 23);
}

TEST_F(ScreenPositionsTest, ChainedFigureAndFreeRecord)
{
    const uint16_t first = Figure(4, 6, false, 0, 0);
    const uint16_t second = Figure(0, 0, false, 0, 0);
    figures().GetRecord(second)->x = 0xFFFF;
    figures().GetRecord(second)->y = first;
    EXPECT_EQ(At(second), At(first));

    int32_t sx = 7;
    int32_t sy = 9;
    figures().GetRecord(first)->owner_kind = 0;
    EXPECT_FALSE(GetFigureScreenPos(figures(), first, sx, sy));
    EXPECT_FALSE(GetFigureScreenPos(figures(), 1999, sx, sy));
    EXPECT_FALSE(GetFigureScreenPos(figures(), 5000, sx, sy));
    figures().GetRecord(second)->y = second;  // a chain in a circle
    EXPECT_FALSE(GetFigureScreenPos(figures(), second, sx, sy));
    EXPECT_EQ(sx, 7);
    EXPECT_EQ(sy, 9);
}

// The first desktop's view shows x 800 .. 799 + 640 of a world 896 wide
// (16 nodes of 56), so 800 .. 895 and 0 .. 543; y 100 .. 399.
bool WrappingView(uint8_t desktop, VIEW_AREA* area)
{
    if (desktop != 0)
        return false;
    *area = VIEW_AREA{800, 100, 640, 300, 896, 448};
    return true;
}

TEST_F(ScreenPositionsTest, NodeVisibilityWrapsAtTheSeam)
{
    EXPECT_FALSE(IsNodeVisible(3, 5)) << "no desktop, nothing visible";
    WORLD_UI.visible_area = WrappingView;
    struct CASE {
        int x, y;
        bool visible;
    };
    // Node x at 56 x + 28 (+ 28 on odd rows), y at 28 y.
    const CASE cases[] = {
        {14, 4, true},   // 812: left of the seam
        {13, 4, false},  // 756: left of the view
        {0, 4, true},    // 28: in the wrapped part
        {9, 4, true},    // 532
        {9, 5, false},   // 560: beyond the wrapped part
        {0, 3, false},   // y 84: above the view
        {0, 14, true},   // y 392
        {0, 15, false},  // y 420: below the view
    };
    for (const CASE& c : cases)
        EXPECT_EQ(IsNodeVisible(c.x, c.y), c.visible) << c.x << ", " << c.y;

    WORLD_UI.visible_area = [](uint8_t desktop, VIEW_AREA* area) {
        *area = desktop == 1 ? VIEW_AREA{0, 0, 100, 100, 896, 448} : VIEW_AREA{};
        return desktop == 1;
    };
    EXPECT_TRUE(IsNodeVisible(0, 0)) << "the second desktop's view";
    EXPECT_FALSE(IsNodeVisible(5, 0));
}

}  // namespace
