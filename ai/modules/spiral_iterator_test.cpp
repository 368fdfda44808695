/*
 * Compares the spiral walk with an independent flood fill of the same grid. Walk collects what the
 * iterator offers, while Disc collects what lies within a number of steps, so matching sets show
 * that no node is missed or added. The remaining checks cover order, wrapping at the map edge, and
 * saving and restoring the state in mid-walk.
 */
#include "ai/modules/spiral_iterator.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using NODE = std::pair<int, int>;

std::vector<NODE> Walk(uint16_t x, uint16_t y, uint16_t width, uint16_t height)
{
    SPIRAL_ITERATOR it;
    it.Start(x, y, width, height);
    std::vector<NODE> nodes{{it.X(), it.Y()}};
    // When Advance returns false the position is back on ring 11's start node, which is already in
    // the list, so it is not added again.
    while (it.Advance())
        nodes.emplace_back(it.X(), it.Y());
    return nodes;
}

// Every node at most `rings` steps from the centre, by flooding the grid.
std::set<NODE> Disc(int x, int y, uint16_t width, uint16_t height, int rings)
{
    std::set<NODE> seen{{x, y}};
    std::vector<MAPPOS> wave{MAPPOS(x, y, width, height)};
    for (int r = 0; r < rings; ++r) {
        std::vector<MAPPOS> next;
        for (const MAPPOS& p : wave) {
            for (int d = 0; d < 6; ++d) {
                MAPPOS n = p;
                n.Step(d);
                // The insert succeeds only for a node not seen before, so the next wave holds just
                // the nodes one step further out.
                if (seen.insert({n.x, n.y}).second)
                    next.push_back(n);
            }
        }
        wave = next;
    }
    return seen;
}

TEST(SpiralIteratorTest, OffersTheCentreThenRingOneFromItsNorthWestNodeClockwise)
{
    const std::vector<NODE> nodes = Walk(10, 10, 64, 64);
    const std::vector<NODE> first(nodes.begin(), nodes.begin() + 9);
    // Ring 1 of an even row, then ring 2 starts two steps north-west of the
    // centre without offering ring 1's start node again.
    const std::vector<NODE> expected{{10, 10}, {9, 9}, {10, 9}, {11, 10}, {10, 11},
                                     {9, 11},  {9, 10}, {9, 8}, {10, 8}};
    EXPECT_EQ(first, expected);
}

TEST(SpiralIteratorTest, OffersEveryNodeOfElevenRingsOnceInRingOrder)
{
    // One centre lies on an even row and one on an odd row, because the x offsets of the diagonal
    // neighbours depend on the row's parity.
    for (const NODE& centre : {NODE{10, 10}, NODE{21, 13}}) {
        const std::vector<NODE> nodes = Walk(static_cast<uint16_t>(centre.first), static_cast<uint16_t>(centre.second),
                                             64, 64);
        ASSERT_EQ(nodes.size(), static_cast<size_t>(SPIRAL_ITERATOR::node_count));
        EXPECT_EQ(nodes.size(), 397u);
        const std::set<NODE> offered(nodes.begin(), nodes.end());
        EXPECT_EQ(offered.size(), nodes.size()) << "a node was offered twice";
        EXPECT_EQ(offered, Disc(centre.first, centre.second, 64, 64, 11));
        // Ring i takes offers 3i(i-1)+1 .. 3i(i+1): the last node of ring 10
        // is inside 10 rings, the first of ring 11 is not.
        EXPECT_TRUE(Disc(centre.first, centre.second, 64, 64, 10).count(nodes[330]));
        EXPECT_FALSE(Disc(centre.first, centre.second, 64, 64, 10).count(nodes[331]));
    }
}

TEST(SpiralIteratorTest, WrapsAroundTheMapCorner)
{
    const std::vector<NODE> nodes = Walk(1, 0, 32, 32);
    // North-west of an even row goes one column left and one row up, so y = 0 wraps to 31.
    EXPECT_EQ(nodes[1], NODE(0, 31));
    const std::set<NODE> offered(nodes.begin(), nodes.end());
    EXPECT_EQ(offered, Disc(1, 0, 32, 32, 11));
}

TEST(SpiralIteratorTest, ResumesFromItsStoredStateAndRefusesStatesItNeverReaches)
{
    SPIRAL_ITERATOR it;
    it.Start(20, 20, 64, 64);
    // Rings 1 to 3 take 36 moves, so 40 moves stop inside ring 4 with direction 0 and 3 steps
    // taken, a state where all three counters matter.
    for (int i = 0; i < 40; ++i)
        it.Advance();
    const SPIRAL_STATE saved = it.Get();
    SPIRAL_ITERATOR copy;
    ASSERT_TRUE(copy.Set(saved, 64, 64));
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(it.Advance(), copy.Advance());
        ASSERT_EQ(NODE(it.X(), it.Y()), NODE(copy.X(), copy.Y()));
    }

    struct CASE {
        const char* what;
        SPIRAL_STATE state;
    };
    const CASE bad[] = {
        {"ring beyond 11", {5, 5, {0, 0}, 64, 64, 12, 0, 0}},
        {"direction 6", {5, 5, {0, 0}, 64, 64, 3, 6, 0}},
        {"steps reaching the ring", {5, 5, {0, 0}, 64, 64, 3, 1, 3}},
        {"steps at ring 0", {5, 5, {0, 0}, 64, 64, 0, 0, 1}},
        {"x off the map", {64, 5, {0, 0}, 64, 64, 3, 1, 0}},
        {"another map size", {5, 5, {0, 0}, 32, 64, 3, 1, 0}},
    };
    for (const CASE& c : bad) {
        // Most bad states carry position (5, 5), so a partial write would move the target away
        // from (1, 2).
        SPIRAL_ITERATOR target;
        target.Start(1, 2, 64, 64);
        EXPECT_FALSE(target.Set(c.state, 64, 64)) << c.what;
        EXPECT_EQ(NODE(target.X(), target.Y()), NODE(1, 2)) << c.what;
    }
}

}  // namespace
