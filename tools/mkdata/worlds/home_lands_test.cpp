// The home lands of the shipped worlds' plans: each as large as the others,
// shaped by the land around it rather than a disc, no two alike, and the
// maps they lie in not mirror images of themselves.
#include "tools/mkdata/worlds/home_lands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/mkdata/worlds/world_fields.h"
#include "tools/mkdata/worlds/world_plan.h"

namespace {

std::vector<const WORLD_PLAN*> ContinentPlans()
{
    std::vector<const WORLD_PLAN*> plans;
    for (size_t i = 0; i < WORLD_PLAN_COUNT; ++i)
        if (WORLD_PLANS[i].shape == WORLD_SHAPE::continent) plans.push_back(&WORLD_PLANS[i]);
    return plans;
}

bool IsOwnLand(const WORLD_FIELDS& f, int x, int y, size_t player)
{
    const int w = f.width, h = f.height;
    const size_t i = f.Index(((x % w) + w) % w, ((y % h) + h) % h);
    return f.home_weight[i] == 256 && f.offsets[i].player == player;
}

/// How far the home's own land reaches from its start along each of
/// `rays` directions, in hundredths of a node: the first step off it.
std::vector<int> OutlineRadii(const WORLD_FIELDS& f, size_t player, int rays)
{
    std::vector<int> radii;
    const WORLD_START& start = f.starts[player];
    for (int k = 0; k < rays; ++k) {
        const double angle = 6.283185307179586 * k / rays;
        int reach = 0;
        for (int d = 25;; d += 25) {
            const double px = d * std::cos(angle);
            const double py = d * std::sin(angle);
            const int dy = int(std::lround(py / 87.0));
            const int dx = int(std::lround((px - ((dy & 1) != 0 ? 50.0 : 0.0)) / 100.0));
            if (!IsOwnLand(f, start.x + dx, start.y + dy, player))
                break;
            reach = d;
        }
        radii.push_back(reach);
    }
    return radii;
}

/// The places of a home's own land beyond its core, in the home's turned
/// frame.
std::set<std::pair<int, int>> FramePlacesBeyondCore(const WORLD_FIELDS& f, size_t player)
{
    std::set<std::pair<int, int>> places;
    for (size_t i = 0; i < f.offsets.size(); ++i) {
        const HOME_OFFSET& o = f.offsets[i];
        if (f.home_weight[i] == 256 && o.player == player && o.ring > f.layout.core)
            places.insert({o.hx, o.hy});
    }
    return places;
}

// The fields of the plan; a plan whose starts stand too close for homes
// to grow is skipped (its homes are discs).
class HomeLandsTest : public ::testing::TestWithParam<const WORLD_PLAN*> {
protected:
    void SetUp() override
    {
        fields_ = MakeWorldFields(*GetParam());
        if (!fields_.homes_grown)
            GTEST_SKIP() << "the starts stand too close for the homes to grow";
    }
    WORLD_FIELDS fields_;
};

std::string PlanName(const ::testing::TestParamInfo<const WORLD_PLAN*>& info)
{
    std::string name = info.param->path;
    name = name.substr(name.rfind('\\') + 1);
    name.erase(name.find('.'));
    return name;
}

// Homes as large as one another, each holding its whole core; where
// nobody stands near, as large as a disc of the home's radius.
TEST_P(HomeLandsTest, EveryHomeHoldsAsManyNodesAsTheOthersAndItsWholeCore)
{
    const WORLD_FIELDS& f = fields_;
    std::vector<size_t> held(f.starts.size(), 0);
    for (size_t i = 0; i < f.offsets.size(); ++i) {
        const HOME_OFFSET& o = f.offsets[i];
        const bool own = f.home_weight[i] == 256;
        held[o.player] += own ? 1 : 0;
        if (o.ring <= f.layout.core) {
            EXPECT_TRUE(own) << "player " << o.player + 1 << " lacks the core node " << o.dx << ", " << o.dy;
        }
    }
    for (size_t p = 0; p < held.size(); ++p) {
        EXPECT_EQ(held[p], held[0]) << "player " << p + 1;
        EXPECT_GT(int(held[p]), HomeArea(f.layout.core)) << "player " << p + 1;
    }
    if (f.starts.size() == 1) {
        EXPECT_EQ(int(held[0]), HomeArea(f.layout.radius));
    }
}

// A disc reaches as far in every direction, give or take a node; a home
// shaped by its land reaches much further along some ways than others.
TEST_P(HomeLandsTest, AHomesOutlineFollowsTheLandNotACircle)
{
    const WORLD_FIELDS& f = fields_;
    for (size_t p = 0; p < f.starts.size(); ++p) {
        const std::vector<int> radii = OutlineRadii(f, p, 24);
        const int nearest = *std::min_element(radii.begin(), radii.end());
        const int furthest = *std::max_element(radii.begin(), radii.end());
        EXPECT_GE(furthest * 100, nearest * 125)
            << "player " << p + 1 << " reaches " << nearest << " to " << furthest << " hundredths of a node";
    }
}

// Compared beyond the core, in each home's own turned frame, where
// identical homes would cover the same places (the mountain and the wood
// are still shared).
TEST_P(HomeLandsTest, NoTwoHomesHaveTheSameShape)
{
    const WORLD_FIELDS& f = fields_;
    for (size_t a = 0; a < f.starts.size(); ++a)
        for (size_t b = a + 1; b < f.starts.size(); ++b) {
            const auto pa = FramePlacesBeyondCore(f, a);
            const auto pb = FramePlacesBeyondCore(f, b);
            size_t shared = 0;
            for (const auto& at : pa) shared += pb.count(at);
            EXPECT_GE(100 * (pa.size() - shared), 10 * pa.size())
                << "players " << a + 1 << " and " << b + 1 << " share " << shared << " of " << pa.size() << " places";
        }
}

INSTANTIATE_TEST_SUITE_P(ContinentPlans, HomeLandsTest, ::testing::ValuesIn(ContinentPlans()), PlanName);

// Only on the smallest map, two homes on 32 by 32 nodes, do the homes
// stand too close to grow; wherever there is room they follow the land.
TEST(HomeLands, HomesGrowWhereverTheMapGivesThemRoom)
{
    for (const WORLD_PLAN* plan : ContinentPlans())
        EXPECT_EQ(MakeWorldFields(*plan).homes_grown, plan->width > 32) << plan->path;
}

// Mirrored left to right, top to bottom or through the centre, a map
// matches itself only here and there.
TEST(HomeLands, NoMapIsItsOwnMirrorImage)
{
    struct MIRROR {
        const char* name;
        bool flip_x;
        bool flip_y;
    };
    constexpr MIRROR kMirrors[] = {{"left to right", true, false}, {"top to bottom", false, true},
                                   {"through the centre", true, true}};
    for (size_t k = 0; k < WORLD_PLAN_COUNT; ++k) {
        const WORLD_FIELDS f = MakeWorldFields(WORLD_PLANS[k]);
        const int w = f.width, h = f.height;
        for (const MIRROR& m : kMirrors) {
            int same = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int mx = m.flip_x ? w - 1 - x : x;
                    const int my = m.flip_y ? h - 1 - y : y;
                    same += f.elevation[f.Index(x, y)] == f.elevation[f.Index(mx, my)] ? 1 : 0;
                }
            EXPECT_LT(same * 3, w * h) << WORLD_PLANS[k].path << ", " << m.name << ": " << same << " of " << w * h
                                       << " nodes match";
        }
    }
}

TEST(HomeLands, AHomeAreaIsTheNodeCountOfItsDisc)
{
    EXPECT_EQ(HomeArea(0), 1) << "the start alone";
    // Nodes fill the plane at one per 0.87 of a square node, so a disc of
    // radius r holds about 3.61 r squared of them.
    for (const int radius : {9, 12, 16}) {
        const double expected = 3.14159265 * radius * radius / 0.87;
        EXPECT_NEAR(HomeArea(radius), expected, expected * 0.04) << "radius " << radius;
    }
}

}  // namespace
