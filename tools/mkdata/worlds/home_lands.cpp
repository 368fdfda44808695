// The home lands: a disc for an island, else the core and the layout's
// places, then a cheapest-first flood bounded by the home's area.
#include "tools/mkdata/worlds/home_lands.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <queue>
#include <utility>

namespace {

constexpr int kNodeSpan = node_geometry::span;
// The rim over which a home blends into the land around it, in nodes.
constexpr int kBlendNodes = 3;
// A home keeps this far inside its own side of the line halfway to the
// next start, so that two rims never overlap.
constexpr int kRoomNeeded = kBlendNodes * kNodeSpan;
// Where homes stand close, each takes at most this share of the ground it
// could reach, so that even there the land, not the room, shapes it.
constexpr int kCrowdedSharePercent = 70;
// Homes that could not hold this share of their disc stay discs.
constexpr int kLeastGrownPercent = 75;
// How far a home may reach from its start, in hundredths of its radius.
constexpr int kReachPercent = 160;

/// The six neighbours of a node on the wrapping map; odd rows lie half a
/// node further east.
std::array<size_t, 6> Neighbours(const WORLD_FIELDS& f, size_t index)
{
    const int x = int(index % f.width);
    const int y = int(index / f.width);
    const int w = f.width;
    const int h = f.height;
    const int shift = (y & 1) != 0 ? 1 : 0;
    auto at = [&](int nx, int ny) { return f.Index((nx + w) % w, (ny + h) % h); };
    return {at(x - 1, y), at(x + 1, y), at(x - 1 + shift, y - 1), at(x + shift, y - 1), at(x - 1 + shift, y + 1),
            at(x + shift, y + 1)};
}

bool IsLayoutPlace(const HOME_NODE& n) { return n.level || n.rock || n.woodland == 255 || n.ore >= 0; }

int DiscWeight(const HOME_LAYOUT& layout, const HOME_OFFSET& o)
{
    const int s = layout.radius * kNodeSpan;
    const int span = kBlendNodes * kNodeSpan;
    return o.distance <= s ? 256 : o.distance >= s + span ? 0 : 256 * (s + span - o.distance) / span;
}

using QUEUED = std::pair<int, size_t>;  // cost so far, node
using FRONT = std::priority_queue<QUEUED, std::vector<QUEUED>, std::greater<QUEUED>>;

/// Marks the nodes of one home in `own`, at most `area`; how many it holds.
int GrowHome(const WORLD_FIELDS& f, const HOME_GROUND& ground, uint8_t player, int area, std::vector<bool>& own)
{
    const int reach = f.layout.radius * kReachPercent;
    std::vector<int> best(own.size(), INT_MAX);
    FRONT front;
    int held = 0;
    for (size_t i = 0; i < own.size(); ++i) {
        const HOME_OFFSET& o = f.offsets[i];
        if (o.player != player)
            continue;
        if (o.ring <= f.layout.core ||
            IsLayoutPlace(HomeNode(f.layout, WORLD_SHAPE::continent, o, 256))) {
            own[i] = true;
            best[i] = 0;
            front.push({0, i});
            ++held;
        }
    }
    while (!front.empty()) {
        const auto [cost, i] = front.top();
        front.pop();
        if (cost > best[i])
            continue;
        if (!own[i]) {
            if (held >= area)
                return held;
            own[i] = true;
            ++held;
        }
        for (const size_t j : Neighbours(f, i)) {
            const HOME_OFFSET& o = f.offsets[j];
            if (own[j] || o.player != player || o.distance > reach || ground.room[j] < kRoomNeeded)
                continue;
            const int next = cost + kNodeSpan + ground.cost[j];
            if (next < best[j]) {
                best[j] = next;
                front.push({next, j});
            }
        }
    }
    return held;
}

}  // namespace

int HomeArea(int radius)
{
    int nodes = 0;
    for (int y = -radius - 1; y <= radius + 1; ++y)
        for (int x = -radius - 1; x <= radius + 1; ++x) {
            nodes += OffsetDistance(x, y) <= radius * kNodeSpan ? 1 : 0;
        }
    return nodes;
}

HOME_LANDS GrowHomeLands(const WORLD_FIELDS& f, WORLD_SHAPE shape, const HOME_GROUND& ground)
{
    HOME_LANDS lands;
    std::vector<uint16_t>& weight = lands.weight;
    weight.assign(f.offsets.size(), 0);
    const int disc = HomeArea(f.layout.radius);
    int area = disc;
    for (size_t p = 0; p < f.starts.size() && shape == WORLD_SHAPE::continent; ++p) {
        std::vector<bool> reachable(f.offsets.size(), false);
        area = std::min(area, GrowHome(f, ground, uint8_t(p), INT_MAX, reachable) * kCrowdedSharePercent / 100);
    }
    if (shape == WORLD_SHAPE::islands || area * 100 < disc * kLeastGrownPercent) {
        for (size_t i = 0; i < weight.size(); ++i) weight[i] = uint16_t(DiscWeight(f.layout, f.offsets[i]));
        return lands;
    }
    lands.grown = true;
    std::vector<bool> own(f.offsets.size(), false);
    for (size_t p = 0; p < f.starts.size(); ++p) GrowHome(f, ground, uint8_t(p), area, own);
    // The rim: breadth first out of every home, a quarter of the weight
    // less at each node outwards.
    std::vector<size_t> ring;
    for (size_t i = 0; i < own.size(); ++i)
        if (own[i]) {
            weight[i] = 256;
            ring.push_back(i);
        }
    for (int step = 1; step <= kBlendNodes; ++step) {
        std::vector<size_t> next;
        for (const size_t i : ring)
            for (const size_t j : Neighbours(f, i))
                if (weight[j] == 0) {
                    weight[j] = uint16_t(256 * (kBlendNodes + 1 - step) / (kBlendNodes + 1));
                    next.push_back(j);
                }
        ring = std::move(next);
    }
    return lands;
}
