// The flag-graph search: order of cost, ties, re-parenting, water roads and
// the start flag option, over flags and roads linked by hand (the search
// reads only links, road lengths, types and loads).
#include "world/transport/route_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <vector>

#include "engine/core/heap.h"
#include "world/transport/transport_test_fixture.h"

namespace {

class RouteSearchTest : public TRANSPORT_TEST {
protected:
    void SetUp() override
    {
        WORLD_TEST::SetUp();
        MakeWorld();
    }

    uint16_t NewFlag() { return world->flags->Add(1, static_cast<uint16_t>(world->flags->GetCount()), 1); }
    /** `count` new flags, numbered in order. */
    template <size_t count>
    std::array<uint16_t, count> NewFlags()
    {
        std::array<uint16_t, count> flags{};
        for (uint16_t& flag : flags)
            flag = NewFlag();
        return flags;
    }

    /** A node the search offers its goal test. */
    struct OFFER {
        uint16_t flag;
        uint16_t cost;
        friend bool operator==(const OFFER&, const OFFER&) = default;
        friend std::ostream& operator<<(std::ostream& out, const OFFER& o)
        {
            return out << "flag " << o.flag << " at " << o.cost;
        }
    };
    /** Every node a search from `start` offers, in order, its goal test
     *  accepting none. */
    std::vector<OFFER> Offers(uint16_t start, uint16_t limit)
    {
        std::vector<OFFER> offers;
        EXPECT_FALSE(world->route_search->Search(
            start, limit,
            [&](const ROUTE_SEARCH_NODE& n) {
                offers.push_back(OFFER{n.flag, n.cost});
                return false;
            },
            0));
        return offers;
    }

    /** A road of `inner` nodes from f leaving in direction d to g. */
    uint16_t Link(uint16_t f, int d, uint16_t g, uint16_t inner, uint8_t type = ROAD::ordinary)
    {
        const uint16_t road = world->roads->CreateRecord();
        Road(road).Init(type, f, g, inner);
        FlagRecord(f).SetLink(d, g, road);
        FlagRecord(g).SetLink(OppositeDirection(d), f, road);
        return road;
    }

    /** Flags s, a, b, c, d, e, f: s has roads to a (cost 2), b (3), c (4)
     *  and e (10); a to d (2), b to e (2), c to f (3). */
    std::array<uint16_t, 7> FanOfSeven()
    {
        const std::array<uint16_t, 7> flags = NewFlags<7>();
        const auto [s, a, b, c, d, e, f] = flags;
    Link(s, DIR_EAST, a, 1);
    Link(s, DIR_SOUTH_EAST, b, 2);
    Link(s, DIR_SOUTH_WEST, c, 3);
    Link(s, DIR_WEST, e, 9);
    Link(a, DIR_EAST, d, 1);
    Link(b, DIR_SOUTH_WEST, e, 1);
    Link(c, DIR_SOUTH_EAST, f, 2);
        return flags;
    }
};

TEST_F(RouteSearchTest, StartFlagIsItsOwnGoalUnlessSkipped)
{
    const uint16_t a = NewFlag();
    const uint16_t b = NewFlag();
    Link(a, DIR_EAST, b, 2);
    ROUTESEARCH& search = *world->route_search;
    ASSERT_TRUE(search.Search(a, 250, [](const ROUTE_SEARCH_NODE&) { return true; }, 0));
    EXPECT_EQ(search.GetFound().flag, a);
    EXPECT_EQ(search.GetFound().cost, 0);
    ASSERT_TRUE(search.Search(a, 250, [](const ROUTE_SEARCH_NODE&) { return true; }, route_option::skip_start));
    EXPECT_EQ(search.GetFound().flag, b);
    EXPECT_EQ(search.GetFound().cost, 3);
    EXPECT_FALSE(search.Search(FLAG::none, 250, [](const ROUTE_SEARCH_NODE&) { return true; }, 0));
    EXPECT_EQ(NextFlagOnRoute(a, b, 250, 7), b);
    EXPECT_EQ(NextFlagOnRoute(a, b, 2, 0), FLAG::none);
}

TEST_F(RouteSearchTest, CheapestWayWinsAndALaterCheaperOneReparents)
{
    // From d: the direct road to a costs 11 and is found first; the way over
    // c costs 3 + 3 and is found later.
    const uint16_t a = NewFlag();
    const uint16_t c = NewFlag();
    const uint16_t d = NewFlag();
    Link(d, DIR_EAST, a, 10);
    Link(d, DIR_SOUTH_EAST, c, 2);
    Link(c, DIR_EAST, a, 2);
    EXPECT_EQ(NextFlagOnRoute(a, d, 250, 0), c);
    ROUTESEARCH& search = *world->route_search;
    ASSERT_TRUE(search.Search(d, 250, [a](const ROUTE_SEARCH_NODE& n) { return n.flag == a; }, 0));
    EXPECT_EQ(search.GetFound().cost, 6);
    EXPECT_EQ(search.GetFound().parent, c);
}

TEST_F(RouteSearchTest, EqualCostsStayWithTheWayFoundFirst)
{
    // Two ways of cost 6 from d to a, over b (direction 0 of d, opened
    // first) and over c (direction 1).
    const uint16_t a = NewFlag();
    const uint16_t b = NewFlag();
    const uint16_t c = NewFlag();
    const uint16_t d = NewFlag();
    Link(d, DIR_EAST, b, 2);
    Link(d, DIR_SOUTH_EAST, c, 2);
    Link(c, DIR_EAST, a, 2);
    Link(b, DIR_SOUTH_EAST, a, 2);
    EXPECT_EQ(NextFlagOnRoute(a, d, 250, 0), b);
}

TEST_F(RouteSearchTest, LinkedDirectionsAreOpenedInRisingOrderAndOpenRoadsAreNotFollowed)
{
    // From s at equal costs, records go out in direction order, so the
    // offers show which directions were opened and in which order: open
    // roads in directions 0 and 3 lead nowhere, and flag 0 in the last
    // direction is a neighbour like any other.
    const auto [zero, s, c, b] = NewFlags<4>();
    ASSERT_EQ(zero, 0);
    const uint16_t open_road = world->roads->CreateRecord();
    FlagRecord(s).SetLink(DIR_EAST, FLAG::open_road, open_road);
    FlagRecord(s).SetLink(DIR_WEST, FLAG::open_road, open_road);
    Link(s, DIR_NORTH_EAST, zero, 1);
    Link(s, DIR_NORTH_WEST, b, 1);
    Link(s, DIR_SOUTH_EAST, c, 1);
    EXPECT_EQ(Offers(s, 250), (std::vector<OFFER>{{s, 0}, {c, 2}, {b, 2}, {zero, 2}}));
}

TEST_F(RouteSearchTest, NodesAreOfferedByCostThenRecordAndACheaperWayMovesANodeForward)
{
    // From s: a (cost 2), b (3), c (4) and e (10) are opened in records 1 to
    // 4. When s closes, its record 0 is free, so d (cost 4 over a) is opened
    // in record 0 and goes before c, though c is older and has the lower
    // flag number. b finds e for 5, so e goes before f (7 over c).
    const auto [s, a, b, c, d, e, f] = FanOfSeven();
    EXPECT_EQ(Offers(s, 250), (std::vector<OFFER>{{s, 0}, {a, 2}, {b, 3}, {d, 4}, {c, 4}, {e, 5}, {f, 7}}));
    // Within a limit of 4 the search ends after c, with nothing found.
    EXPECT_EQ(Offers(s, 4), (std::vector<OFFER>{{s, 0}, {a, 2}, {b, 3}, {d, 4}, {c, 4}}));
}

TEST_F(RouteSearchTest, EachFlagOpenedKeepsTheRecordItWasOpenedIn)
{
    // The fan of seven: s takes record 0; a, b, c and e take 1 to 4 when s
    // closes and frees 0; d takes 0 when a closes; e keeps record 4 when b
    // finds it cheaper; f takes 0 again, which d freed. Within a limit of 4,
    // e and f are never opened and keep what they held.
    const std::array<uint16_t, 7> flags = FanOfSeven();
    const uint16_t s = flags[0];
    struct CASE {
        uint16_t limit;
        std::array<uint16_t, 7> records;
    };
    constexpr uint16_t untouched = 0xBEEF;
    const CASE cases[] = {
        {250, {0, 1, 2, 3, 0, 4, 0}},
        {4, {0, 1, 2, 3, 0, untouched, untouched}},
    };
    for (const CASE& test_case : cases) {
        for (const uint16_t flag : flags)
            FlagRecord(flag).search_node = untouched;
        Offers(s, test_case.limit);
        for (size_t i = 0; i < flags.size(); ++i)
            EXPECT_EQ(FlagRecord(flags[i]).search_node, test_case.records[i])
                << "flag " << i << " within " << test_case.limit;
    }
}

TEST_F(RouteSearchTest, AFlagThatFindsEveryRecordTakenIsNotOpened)
{
    // A tree five wide and four deep, every road of cost 1: 781 flags. When
    // the 125 flags of depth 3 are closed, the first 18 open their 5
    // children (121 + 4k records in use when the k-th is taken), the 19th
    // finds room for 3, and each later one for 1, as the record it gives
    // back is taken again: 199 of the 625 leaves are offered.
    // Each flag is linked to its children in the five directions other than
    // the one back to its parent (the root leaves direction 0 free).
    struct PLACED {
        uint16_t flag;
        int back;
    };
    const uint16_t root = NewFlag();
    std::vector<PLACED> level{{root, 0}};
    size_t offered_without_full = 1;
    for (int depth = 1; depth <= 4; ++depth) {
        std::vector<PLACED> next_level;
        for (const PLACED& parent : level) {
            for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
                if (direction == parent.back)
                    continue;
                const uint16_t child = NewFlag();
                Link(parent.flag, direction, child, 0);
                next_level.push_back({child, OppositeDirection(direction)});
            }
        }
        level = std::move(next_level);
        offered_without_full += level.size();
    }
    ASSERT_EQ(offered_without_full, 781u);
    EXPECT_EQ(Offers(root, 250).size(), 1u + 5u + 25u + 125u + 199u);
}

TEST_F(RouteSearchTest, OptionsWeighLoadCongestionAndWater)
{
    const uint16_t a = NewFlag();
    const uint16_t b = NewFlag();
    const uint16_t c = NewFlag();
    const uint16_t water = Link(a, DIR_EAST, b, 1, ROAD::water);
    const uint16_t land = Link(a, DIR_SOUTH_EAST, c, 1);
    Link(c, DIR_NORTH_EAST, b, 1);
    EXPECT_EQ(NextFlagOnRoute(a, b, 250, 0), c);
    EXPECT_EQ(NextFlagOnRoute(a, b, 250, route_option::allow_water), b);
    ROUTESEARCH& search = *world->route_search;
    auto at_b = [b](const ROUTE_SEARCH_NODE& n) { return n.flag == b; };
    ASSERT_TRUE(search.Search(a, 250, at_b, route_option::allow_water | route_option::weigh_load));
    EXPECT_EQ(search.GetFound().cost, 2 + 10);  // an unmanned road weighs 10
    Road(water).SetManned();
    Road(water).traffic = 3;
    Road(land).SetManned();
    ASSERT_TRUE(search.Search(a, 250, at_b, route_option::allow_water | route_option::weigh_load));
    EXPECT_EQ(search.GetFound().cost, 2 + 3);
    FlagRecord(b).ware_count = 7;
    ASSERT_TRUE(search.Search(a, 250, at_b, route_option::allow_water | route_option::weigh_congestion));
    EXPECT_EQ(search.GetFound().cost, 2 + 4);
}

TEST_F(RouteSearchTest, SearchAllocatesNothingFromTheHeap)
{
    const uint16_t a = NewFlag();
    const uint16_t b = NewFlag();
    Link(a, DIR_EAST, b, 2);
    const int32_t free_before = GLOBAL_HEAP.TotalFree();
    EXPECT_EQ(NextFlagOnRoute(a, b, 250, 7), b);
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), free_before);
}

}  // namespace
