// The route search's open list: taken by cost then record index, a lowered
// cost moving a record forward, and the window wrapping to the buffer's start
// while the list stays full.
#include "world/transport/route_open_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

template <uint32_t most_open>
std::vector<uint16_t> TakeAll(ROUTE_OPEN_LIST<most_open>& list)
{
    std::vector<uint16_t> taken;
    while (!list.IsEmpty())
        taken.push_back(list.TakeFirst());
    return taken;
}

TEST(RouteOpenListTest, TakesByCostThenByRecordWhateverTheOrderOfOpening)
{
    ROUTE_OPEN_LIST<8> list;
    // Record 7 is cheapest though opened last; records 2 and 5 tie at 9 and
    // go in record order; record 4's cost 256 must not tie with index bits.
    const std::pair<uint16_t, uint16_t> opened[] = {{5, 9}, {4, 256}, {2, 9}, {6, 10}, {1, 255}, {7, 3}, {3, 8}, {0, 65535}};
    for (const auto& [index, cost] : opened)
        list.Add(index, cost);
    EXPECT_EQ(list.GetCount(), 8u);
    EXPECT_EQ(TakeAll(list), (std::vector<uint16_t>{7, 3, 2, 5, 6, 1, 4, 0}));
}

TEST(RouteOpenListTest, ALoweredCostMovesTheRecordBeforeDearerOnesOnly)
{
    struct CASE {
        uint16_t new_cost;
        std::vector<uint16_t> order;
    };
    // Records 1 .. 4 open at 10, 20, 30, 40; record 4 is lowered.
    const CASE cases[] = {
        {35, {1, 2, 3, 4}},  // still behind 30
        {30, {1, 2, 3, 4}},  // ties with record 3, which has the lower index
        {20, {1, 2, 4, 3}},  // ties with record 2: after it, before 30
        {5, {4, 1, 2, 3}},   // to the front
    };
    for (const CASE& c : cases) {
        ROUTE_OPEN_LIST<8> list;
        for (uint16_t index = 1; index <= 4; ++index)
            list.Add(index, static_cast<uint16_t>(10 * index));
        list.Lower(4, 40, c.new_cost);
        EXPECT_EQ(TakeAll(list), c.order) << "lowered to " << c.new_cost;
    }
}

TEST(RouteOpenListTest, ANewRecordGoesInPlaceAmongTheLastFewOpenOrFurtherForward)
{
    // Records 1 .. 8 open at 10 .. 80; record 9 is opened at each cost: at
    // the back, among the last few keys, at their front edge, just ahead of
    // them, tied with an older record, and at the very front.
    struct CASE {
        uint16_t cost;
        std::vector<uint16_t> order;
    };
    const CASE cases[] = {
        {90, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {75, {1, 2, 3, 4, 5, 6, 7, 9, 8}},
        {45, {1, 2, 3, 4, 9, 5, 6, 7, 8}},
        {35, {1, 2, 3, 9, 4, 5, 6, 7, 8}},
        {50, {1, 2, 3, 4, 5, 9, 6, 7, 8}},
        {40, {1, 2, 3, 4, 9, 5, 6, 7, 8}},
        {5, {9, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const CASE& c : cases) {
        ROUTE_OPEN_LIST<16> list;
        for (uint16_t index = 1; index <= 8; ++index)
            list.Add(index, static_cast<uint16_t>(10 * index));
        list.Add(9, c.cost);
        EXPECT_EQ(TakeAll(list), c.order) << "opened at " << c.cost;
    }
}

TEST(RouteOpenListTest, AFullListKeepsItsOrderWhileTheWindowWrapsManyTimes)
{
    // Four records stay open while one is taken and one opened, again and
    // again, far past the end of the buffer (16 keys); every tenth round a
    // record is lowered. A sorted set of (cost, index) is the reference.
    ROUTE_OPEN_LIST<4> list;
    std::set<std::pair<uint16_t, uint16_t>> model;
    uint32_t seed = 12345;
    const auto next_random = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (uint16_t index = 0; index < 4; ++index) {
        const auto cost = static_cast<uint16_t>(next_random(20));
        list.Add(index, cost);
        model.insert({cost, index});
    }
    for (int round = 0; round < 200; ++round) {
        ASSERT_EQ(list.GetCount(), model.size());
        if (round % 10 == 0) {
            auto it = std::next(model.begin(), static_cast<long>(next_random(4)));
            const auto [old_cost, index] = *it;
            const auto new_cost = static_cast<uint16_t>(old_cost - next_random(old_cost - model.begin()->first + 1));
            model.erase(it);
            model.insert({new_cost, index});
            list.Lower(index, old_cost, new_cost);
        }
        const auto first = *model.begin();
        model.erase(model.begin());
        ASSERT_EQ(list.TakeFirst(), first.second) << "round " << round;
        // A newly opened record never costs less than the one just taken.
        const auto cost = static_cast<uint16_t>(first.first + 1 + next_random(30));
        list.Add(first.second, cost);
        model.insert({cost, first.second});
    }
}

}  // namespace
