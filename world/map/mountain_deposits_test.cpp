// Mountain deposits: radius, painting (amounts capped at 7 so the kind bits
// stay the deposit's), adding one unit, and a whole spread on a fixed seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "world/map/map_test_fixture.h"
#include "world/map/terrain_generation.h"

namespace {

using namespace test_terrain;

class MountainDepositsTest : public MAP_TEST {
protected:
    // A mountain of width x height with every node holding coal of amount 0.
    void MakeMountain(uint16_t width, uint16_t height)
    {
        MakeMap(width, height, MOUNTAIN);
        FillLayer(MapLayer::Resources, 0x40);
    }
};

uint8_t R(int x, int y) { return GetNodeResources(static_cast<int16_t>(x), static_cast<int16_t>(y)); }

TEST_F(MountainDepositsTest, RadiusStopsAtTheFirstRingWithUnpaintedGroundOfAnotherKind)
{
    MakeMountain(32, 32);
    EXPECT_EQ(DepositRadius(10, 10, deposit_kind::COAL, 6), 6) << "unpainted ground is coal";
    EXPECT_EQ(DepositRadius(10, 10, deposit_kind::GOLD, 6), 1);
    // Paint ring 1 and 2 around the centre so that ring 3 is the first free.
    PaintDeposit(10, 10, deposit_kind::IRON, 3);
    EXPECT_EQ(DepositRadius(10, 10, deposit_kind::GOLD, 6), 3);
    EXPECT_EQ(DepositRadius(10, 10, deposit_kind::GOLD, 3), 3) << "rings 1 and 2 only are walked";
    EXPECT_EQ(DepositRadius(13, 10, deposit_kind::GOLD, 6), 1) << "ring 1 of (13, 10) still holds free coal";
    for (int y = 20; y < 32; ++y)
        for (int x = 20; x < 32; ++x)
            SetSixTriangles(x, y, MEADOW);
    EXPECT_EQ(DepositRadius(26, 26, deposit_kind::GOLD, 4), 4) << "land that is no mountain stops nothing";
}

TEST_F(MountainDepositsTest, PaintedAmountsFallOutwardsAndNeverPassSeven)
{
    MakeMountain(32, 32);
    SetNodeResources(16, 13, 0x52);  // painted before: amount 2 of gold, ring 3 of (16, 16)
    const uint32_t sum = PaintDeposit(16, 16, deposit_kind::GRANITE, 8);
    EXPECT_EQ(R(16, 16), 0x18 | 0x40 | 7) << "the centre of radius 8 keeps kind 3";
    EXPECT_EQ(R(17, 16), 0x5F) << "ring 1: 8 capped";
    EXPECT_EQ(R(18, 16), 0x5F) << "ring 2: 7";
    EXPECT_EQ(R(19, 16), 0x5E) << "ring 3: 6";
    EXPECT_EQ(R(23, 16), 0x5A) << "ring 7: 2";
    EXPECT_EQ(R(24, 16), 0x40) << "ring 8 untouched";
    EXPECT_EQ(R(16, 13), 0x52) << "a painted node keeps its deposit";
    // 7 + 6 x 7 + 12 x 7 + 18 x 6 + 24 x 5 + 30 x 4 + 36 x 3 + 42 x 2, less
    // the node of ring 3 that was painted before.
    EXPECT_EQ(sum, 7u + 42 + 84 + 108 + 120 + 120 + 108 + 84 - 6);
}

TEST_F(MountainDepositsTest, AddingOneUnit)
{
    struct CASE {
        const char* what;
        uint8_t before;
        uint8_t kind;
        uint8_t want;
    };
    const CASE cases[] = {
        {"coal 0 plus coal", 0x40, deposit_kind::COAL, 0x41},
        {"coal 7 stays 7", 0x47, deposit_kind::COAL, 0x47},
        {"coal 5 plus gold starts again", 0x45, deposit_kind::GOLD, 0x51},
        {"gold 5 plus iron", 0x55, deposit_kind::IRON, 0x49},
        {"other ground bits kept", 0xA3, deposit_kind::GRANITE, 0xF9},
    };
    for (const CASE& c : cases) {
        MakeMountain(16, 16);
        SetNodeResources(5, 5, c.before);
        AddResourceUnit(5, 5, c.kind);
        EXPECT_EQ(R(5, 5), c.want) << c.what;
    }
    MakeMap(16, 16);
    SetNodeResources(5, 5, 0x20);
    AddResourceUnit(5, 5, deposit_kind::COAL);
    EXPECT_EQ(R(5, 5), 0x20) << "only on mountains";
}

// FNV-1a over the resources layer.
uint64_t ResourcesHash(uint16_t width, uint16_t height)
{
    uint64_t hash = 14695981039346656037ull;
    for (int16_t y = 0; y < height; ++y) {
        for (int16_t x = 0; x < width; ++x) {
            hash ^= GetNodeResources(x, y);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

TEST_F(MountainDepositsTest, SpreadOnAFixedSeed)
{
    constexpr uint16_t SIDE = 256;
    MakeMap(SIDE, SIDE, MOUNTAIN);
    // Meadow in a band of columns, a lake in the mountain, something in
    // the resources layer that only mountains may change.
    for (int y = 0; y < SIDE; ++y)
        for (int x = 100; x < 140; ++x)
            SetSixTriangles(x, y, MEADOW);
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x)
            SetSixTriangles(x, y, WATER);
    FillLayer(MapLayer::Resources, 0x21);
    WORLD_RANDOM = RANDOM(1234);
    const std::array<uint32_t, 4> placed = SpreadMountainDeposits();

    std::array<uint32_t, 4> painted{};
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x) {
            const uint8_t r = GetNodeResources(x, y);
            const uint32_t props = GetNodeTerrainProps(x, y);
            if (!(props & 0x100)) {
                ASSERT_EQ(r, 0x21) << "no mountain at " << x << ", " << y;
                continue;
            }
            ASSERT_EQ(r & 0xE0, 0x40) << x << ", " << y;
            if ((r & 7) < 2)
                ASSERT_EQ(r, 0x40) << "unpainted mountain holds coal 0 at " << x << ", " << y;
            else
                painted[(r >> 3) & 3] += r & 7;
        }
    }
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(painted[kind], placed[kind]) << "every painted amount is in its kind's sum, kind " << kind;
    EXPECT_GE(placed[deposit_kind::COAL], 11200u);
    // Gold, iron and granite find room only where a node's first ring holds
    // no unpainted mountain: by the lake and the meadow.
    for (const uint8_t kind : {deposit_kind::GOLD, deposit_kind::IRON, deposit_kind::GRANITE})
        EXPECT_LT(placed[kind], 2000u) << "kind " << int{kind};
    EXPECT_EQ(ResourcesHash(SIDE, SIDE), 18332392676451094868ull);
}

}  // namespace
