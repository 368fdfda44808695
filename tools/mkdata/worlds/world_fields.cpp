// Wrapping value noise ranked into even shares, the start grid and the home
// land laid over the noise around every start.
#include "tools/mkdata/worlds/world_fields.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/core/random.h"
#include "tools/mkdata/worlds/home_lands.h"
#include "world/map/terrain_generation.h"
#include "world/map/wrapped_offset.h"

namespace {

constexpr int kNodeSpan = node_geometry::span;
constexpr int kRowSpan = node_geometry::row_span;
// Home land: its elevation, and the moisture range whose ground takes
// buildings in every climate.
constexpr int kHomeElevation = 110;
constexpr int kHomeMoistureLow = 90;
constexpr int kHomeMoistureSpan = 80;
// The hash salt of the homes' spreading, apart from the generator's own.
constexpr int32_t kSpreadSalt = 7;

// Noise lattices from coarse to fine with their weights; every map side is
// a multiple of the coarsest cell, so the noise wraps with the map.
struct OCTAVE {
    int cell;
    int weight;
};
constexpr OCTAVE kOctaves[] = {{32, 8}, {16, 4}, {8, 2}, {4, 1}};

int SmoothStep(int t, int span)
{
    // 0 .. 256 along a cubic that starts and ends flat.
    const int64_t u = int64_t(t) * 256 / span;
    return int((u * u * (3 * 256 - 2 * u)) / (256 * 256));
}

std::vector<int> WrappingNoise(uint16_t width, uint16_t height, RANDOM& rng)
{
    std::vector<int> sum(size_t(width) * height, 0);
    for (const OCTAVE& octave : kOctaves) {
        const int gw = width / octave.cell;
        const int gh = height / octave.cell;
        std::vector<int> lattice(size_t(gw) * size_t(gh));
        for (int& v : lattice) v = rng.Get(255);
        for (int y = 0; y < height; ++y) {
            const int gy = y / octave.cell;
            const int ty = SmoothStep(y % octave.cell, octave.cell);
            for (int x = 0; x < width; ++x) {
                const int gx = x / octave.cell;
                const int tx = SmoothStep(x % octave.cell, octave.cell);
                auto at = [&](int i, int j) { return lattice[size_t(j % gh) * size_t(gw) + size_t(i % gw)]; };
                const int top = at(gx, gy) * (256 - tx) + at(gx + 1, gy) * tx;
                const int bottom = at(gx, gy + 1) * (256 - tx) + at(gx + 1, gy + 1) * tx;
                sum[size_t(y) * width + size_t(x)] += (top * (256 - ty) + bottom * ty) / 65536 * octave.weight;
            }
        }
    }
    return sum;
}

// Each node's rank among all nodes, scaled to 0 .. 255: every value then
// covers the same share of the map, whatever the seed drew.
std::vector<uint8_t> Ranked(const std::vector<int>& values)
{
    std::vector<uint32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return values[a] != values[b] ? values[a] < values[b] : a < b;
    });
    std::vector<uint8_t> ranked(values.size());
    for (size_t r = 0; r < order.size(); ++r) ranked[order[r]] = uint8_t(r * 256 / order.size());
    return ranked;
}

// The elevation of a rank: the shape's share of sea below the land, its
// share of mountains above it.
int ElevationOfRank(int rank, WORLD_SHAPE shape)
{
    const int sea = shape == WORLD_SHAPE::islands ? 236 : 36;
    const int mountains = shape == WORLD_SHAPE::islands ? 251 : 226;
    if (rank < sea)
        return rank * elevation::land / sea;
    if (rank < mountains)
        return elevation::land + (rank - sea) * (elevation::mountain - elevation::land) / (mountains - sea);
    return elevation::mountain + (rank - mountains) * (elevation::top - elevation::mountain) / (256 - mountains);
}

/// What holds a home back from spreading onto a node of the noise: the
/// climb or fall from the home's own level, sea and mountains most, thick
/// wood, and a little of the node's own hash so that even ground does not
/// grow a home into a disc.
int SpreadCost(int node_elevation, int woodland, uint32_t hash)
{
    int cost = 3 * std::abs(node_elevation - kHomeElevation) + int(hash % 50);
    if (node_elevation < elevation::land || node_elevation >= elevation::upland)
        cost += 300;
    if (woodland >= 200)
        cost += 150;
    else if (woodland >= 160)
        cost += 60;
    return cost;
}

int Distance(int px, int py)
{
    // Integer square root, digit by digit, of the squared distance.
    int64_t rest = int64_t(px) * px + int64_t(py) * py;
    int64_t root = 0;
    int64_t bit = int64_t(1) << 40;
    while (bit > rest) bit >>= 2;
    while (bit != 0) {
        if (rest >= root + bit) {
            rest -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return int(root);
}

/// Rounds a / b to the nearest whole number, halves away from zero.
int RoundedDivide(int a, int b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

/// Cosine and sine of sixths of a turn, in thousandths.
constexpr int kSixthCos[6] = {1000, 500, -500, -1000, -500, 500};
constexpr int kSixthSin[6] = {0, 866, 866, 0, -866, -866};

/// Axial node coordinates: q along the row, r down the rows; a sixth of a
/// turn clockwise takes (q, r) to (-r, q + r), exactly.
struct AXIAL {
    int q;
    int r;
};

AXIAL ToAxial(int dx, int dy) { return {dx - (dy - (dy & 1)) / 2, dy}; }

/// Turns an offset from an even row by `sixths` sixths of a turn clockwise.
void TurnOffset(int& dx, int& dy, int sixths)
{
    AXIAL a = ToAxial(dx, dy);
    for (int i = 0; i < sixths; ++i) a = {-a.r, a.q + a.r};
    dy = a.r;
    dx = a.q + (a.r - (a.r & 1)) / 2;
}

HOME_OFFSET OffsetFrom(const WORLD_START& start, int x, int y, uint16_t width, uint16_t height, uint8_t player)
{
    HOME_OFFSET o{};
    o.player = player;
    o.dx = WrappedOffset(x - start.x, width);
    o.dy = WrappedOffset(y - start.y, height);
    // Into the home's own frame: turned back by the home's turn, so that
    // the layout, drawn in that frame, comes out turned on the map.
    o.hx = o.dx;
    o.hy = o.dy;
    TurnOffset(o.hx, o.hy, (6 - start.turn % 6) % 6);
    o.px = o.hx * kNodeSpan + ((o.hy & 1) != 0 ? node_geometry::odd_row_shift : 0);
    o.py = o.hy * kRowSpan;
    o.distance = Distance(o.px, o.py);
    const AXIAL a = ToAxial(o.dx, o.dy);
    o.ring = (std::abs(a.q) + std::abs(a.r) + std::abs(a.q + a.r)) / 2;
    return o;
}

/// The turn of each home: the one that points its mountain at the highest
/// land (by the noise's rank) a few nodes beyond the home's rim, among the
/// turns no earlier home took while there are turns left.
void TurnHomes(std::vector<WORLD_START>& starts, const HOME_LAYOUT& layout, const std::vector<uint8_t>& land,
               uint16_t width, uint16_t height)
{
    std::vector<bool> taken(6, false);
    for (WORLD_START& start : starts) {
        if (std::find(taken.begin(), taken.end(), false) == taken.end()) taken.assign(6, false);
        const int reach = Distance(layout.mountain_x, layout.mountain_y);
        const int out = (layout.radius + 3) * kNodeSpan;
        int best = -1, best_height = -1;
        for (int turn = 0; turn < 6; ++turn) {
            if (taken[size_t(turn)]) continue;
            // The mountain's direction turned on the map, carried out past the rim.
            const int c = kSixthCos[turn], s = kSixthSin[turn];
            const int mx = RoundedDivide(layout.mountain_x * c - layout.mountain_y * s, 1000) * out / reach;
            const int my = RoundedDivide(layout.mountain_y * c + layout.mountain_x * s, 1000) * out / reach;
            const int dy = RoundedDivide(my, kRowSpan);
            const int x = ((start.x + RoundedDivide(mx, kNodeSpan)) % width + width) % width;
            const int y = ((start.y + dy) % height + height) % height;
            const int here = land[size_t(y) * width + size_t(x)];
            if (here > best_height) {
                best_height = here;
                best = turn;
            }
        }
        start.turn = best;
        taken[size_t(best)] = true;
    }
}

int HomeRadius(const WORLD_PLAN& plan, const std::vector<WORLD_START>& starts)
{
    int nearest = plan.width * kNodeSpan;
    for (size_t a = 0; a < starts.size(); ++a)
        for (size_t b = a + 1; b < starts.size(); ++b)
            nearest = std::min(nearest, OffsetFrom(starts[a], starts[b].x, starts[b].y, plan.width, plan.height, 0).distance);
    return std::min<int>(plan.home_radius, nearest / 2 / kNodeSpan - 1);
}

struct START_GRID {
    int columns;
    int rows;
};

START_GRID GridFor(int players)
{
    if (players <= 4) return {2, 2};
    if (players <= 6) return {3, 2};
    return {4, 2};
}

}  // namespace

int OffsetDistance(int dx, int dy)
{
    return Distance(dx * kNodeSpan + ((dy & 1) != 0 ? node_geometry::odd_row_shift : 0), dy * kRowSpan);
}

uint32_t NodeHash(int32_t a, int32_t b, int32_t seed)
{
    uint32_t h = uint32_t(a) * 0x9E3779B1u ^ uint32_t(b) * 0x85EBCA77u ^ uint32_t(seed) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

HOME_LAYOUT MakeHomeLayout(int radius)
{
    HOME_LAYOUT l{};
    const bool small = radius < 12;
    l.radius = radius;
    l.core = radius * 3 / 4;
    l.flat = small ? 3 : 4;
    l.mountain = small ? 2 : 3;
    l.forest = small ? 2 : 3;
    // Mountain to the south-east, wood to the west, quarry to the
    // north-east of the headquarters, each clear of its level ground.
    const int to_mountain = l.flat + l.mountain + (small ? 1 : 2);
    const int to_forest = l.flat + l.forest + 2;
    const int to_rocks = l.flat + 3;  // clear of the level ground however the home is turned
    l.mountain_x = to_mountain * 60;
    l.mountain_y = to_mountain * 80;
    l.forest_x = -to_forest * 98;
    l.forest_y = to_forest * 17;
    l.rocks_x = to_rocks * 50;
    l.rocks_y = -to_rocks * 87;
    return l;
}

HOME_NODE HomeNode(const HOME_LAYOUT& l, WORLD_SHAPE shape, const HOME_OFFSET& o, int weight)
{
    HOME_NODE n{};
    n.ore = -1;
    const int s = l.radius * kNodeSpan;
    const int d = o.distance;
    n.elevation = kHomeElevation;
    n.moisture = kHomeMoistureLow + kHomeMoistureSpan / 2;
    n.woodland = 0;
    n.weight = weight;
    if (shape == WORLD_SHAPE::islands) {
        // Level land, a slope down to a level shore and the open sea, so
        // that large sites face the water.
        const int inner = s - 7 * kNodeSpan;
        const int shore = s - 4 * kNodeSpan;
        const int coast = s - kNodeSpan;
        const int shore_elevation = elevation::land + 2;
        if (d > coast)
            n.elevation = 40;
        else if (d > shore)
            n.elevation = shore_elevation;
        else if (d > inner)
            n.elevation = kHomeElevation - (d - inner) * (kHomeElevation - shore_elevation) / (shore - inner);
    }
    const int mountain_rim = l.mountain * kNodeSpan + 50;
    const int mx = o.px - l.mountain_x;
    const int my = o.py - l.mountain_y;
    const int to_mountain = Distance(mx, my);
    if (to_mountain < mountain_rim) {
        // High enough for mining ground everywhere, below the peaks.
        n.elevation = std::max(n.elevation, elevation::mountain + 10 +
                                                (elevation::peak - 1 - elevation::mountain - 10) *
                                                    (mountain_rim - to_mountain) / mountain_rim);
        if (to_mountain < 80)
            n.ore = deposit_kind::GOLD;
        else if (my < 0)
            n.ore = mx < 0 ? deposit_kind::IRON : deposit_kind::GRANITE;
        else
            n.ore = deposit_kind::COAL;
    }
    if (Distance(o.px - l.forest_x, o.py - l.forest_y) < l.forest * kNodeSpan + 50)
        n.woodland = 255;
    n.rock = Distance(o.px - l.rocks_x, o.py - l.rocks_y) < 130;
    n.level = d <= (l.flat + 1) * kNodeSpan;
    return n;
}

std::vector<WORLD_START> PlanStarts(const WORLD_PLAN& plan)
{
    if (plan.players == 2 && plan.start_gap != 0) {
        const int left = (plan.width - plan.start_gap) / 2;
        const int row = (plan.height / 2) & ~1;
        return {{left, row}, {left + plan.start_gap, row}};
    }
    const START_GRID grid = GridFor(plan.players);
    std::vector<WORLD_START> cells;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            cells.push_back({(2 * column + 1) * plan.width / (2 * grid.columns),
                             ((2 * row + 1) * plan.height / (2 * grid.rows)) & ~1});
    // Two players face each other across the map's diagonal.
    if (plan.players == 2)
        return {cells[0], cells[3]};
    cells.resize(plan.players);
    return cells;
}

WORLD_FIELDS MakeWorldFields(const WORLD_PLAN& plan)
{
    WORLD_FIELDS f;
    f.width = plan.width;
    f.height = plan.height;
    f.starts = PlanStarts(plan);
    f.layout = MakeHomeLayout(HomeRadius(plan, f.starts));
    RANDOM rng(plan.seed);
    const std::vector<uint8_t> land = Ranked(WrappingNoise(plan.width, plan.height, rng));
    TurnHomes(f.starts, f.layout, land, plan.width, plan.height);
    f.moisture = Ranked(WrappingNoise(plan.width, plan.height, rng));
    f.woodland = Ranked(WrappingNoise(plan.width, plan.height, rng));
    const size_t nodes = size_t(plan.width) * plan.height;
    f.offsets.resize(nodes);
    HOME_GROUND ground;
    ground.cost.resize(nodes);
    ground.room.resize(nodes);
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < plan.width; ++x) {
            const size_t i = f.Index(x, y);
            HOME_OFFSET nearest{};
            nearest.distance = -1;
            int second = 2 * plan.width * kNodeSpan;
            for (size_t p = 0; p < f.starts.size(); ++p) {
                const HOME_OFFSET o = OffsetFrom(f.starts[p], x, y, plan.width, plan.height, uint8_t(p));
                if (nearest.distance < 0 || o.distance < nearest.distance) {
                    if (nearest.distance >= 0) second = nearest.distance;
                    nearest = o;
                } else {
                    second = std::min(second, o.distance);
                }
            }
            f.offsets[i] = nearest;
            ground.room[i] = (second - nearest.distance) / 2;
            ground.cost[i] = SpreadCost(ElevationOfRank(land[i], plan.shape), f.woodland[i],
                                        NodeHash(x, y, plan.seed * 8 + kSpreadSalt));
        }
    }
    HOME_LANDS lands = GrowHomeLands(f, plan.shape, ground);
    f.home_weight = std::move(lands.weight);
    f.homes_grown = lands.grown;
    f.elevation.resize(nodes);
    for (size_t i = 0; i < nodes; ++i) {
        const HOME_NODE home = HomeNode(f.layout, plan.shape, f.offsets[i], f.home_weight[i]);
        const int w = home.weight;
        auto blend = [w](int from_home, int from_noise) { return uint8_t((w * from_home + (256 - w) * from_noise) / 256); };
        // Home land rolls a little beyond the headquarters' level ground,
        // and its ground varies among the kinds that take buildings.
        const int rolling = home.elevation == kHomeElevation && !home.level ? land[i] / 32 - 4 : 0;
        const int home_moisture = kHomeMoistureLow + f.moisture[i] * kHomeMoistureSpan / 256;
        f.elevation[i] = blend(home.elevation + rolling, ElevationOfRank(land[i], plan.shape));
        f.moisture[i] = blend(home_moisture, f.moisture[i]);
        f.woodland[i] = blend(home.woodland, f.woodland[i]);
    }
    return f;
}
