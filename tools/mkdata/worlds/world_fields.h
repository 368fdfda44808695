// The fields a world is made from, one value per node: elevation (sea,
// land, mountain), moisture and woodland, from wrapping noise of the map's
// own seed, and over them each player's home land. Near the start every
// home holds the same things in the same places, so that no player starts
// with less, but turned towards the terrain around it: its mountain faces
// the highest land about the start, and no two homes of up to six face the
// same way. Beyond that core each home spreads over the open land around
// it, as far as any other, and shies from sea, mountains and thick wood.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/worlds/world_plan.h"

// Elevation bands: below `land` water, from `mountain` mining ground, from
// `peak` ground nobody can walk.
namespace elevation {
inline constexpr int land = 70;
inline constexpr int upland = 150;
inline constexpr int mountain = 170;
inline constexpr int peak = 238;
inline constexpr int top = 255;
}  // namespace elevation

// Node geometry in hundredths of a node: rows lie 0.87 apart and odd rows
// half a node further east.
namespace node_geometry {
inline constexpr int span = 100;
inline constexpr int row_span = 87;
inline constexpr int odd_row_shift = 50;
}  // namespace node_geometry

/// The distance of the node `dx` nodes along and `dy` rows down from a
/// node of an even row, in hundredths of a node.
int OffsetDistance(int dx, int dy);

/// A start position, always on an even row: the home land's shape depends
/// on the row parity of its centre, so equal parity gives equal homes.
struct WORLD_START {
    int x;
    int y;
    int turn = 0;  ///< sixths of a turn the home's layout is turned by, towards its terrain
};

/// Where a node lies in the home land of its nearest start: the offset in
/// nodes, and the place in the home's own turned frame in nodes and in
/// hundredths of a node's width (rows 0.87 apart, odd rows half a node to
/// the east). A sixth of a turn maps the node grid onto itself, so the
/// frame is exact: the same place of every home has the same values.
struct HOME_OFFSET {
    uint8_t player;
    int dx;
    int dy;
    int px;
    int py;
    int distance;  ///< from the start, hundredths of a node
    int ring;      ///< the ring of nodes about the start it lies on, 0 at the start
    int hx;        ///< the node in the home's own turned frame, in nodes
    int hy;
};

/// The sizes of a home land of radius `radius` (nodes).
struct HOME_LAYOUT {
    int radius;     ///< a home holds as many nodes as a disc of this radius
    int core;       ///< the rings about the start every home holds, whatever lies there
    int flat;       ///< the headquarters' level ground
    int mountain;   ///< radius of the mountain
    int forest;     ///< radius of the wood
    int mountain_x, mountain_y;  ///< centres, hundredths of a node
    int forest_x, forest_y;
    int rocks_x, rocks_y;
};

HOME_LAYOUT MakeHomeLayout(int radius);

/// What a home land asks of one node.
struct HOME_NODE {
    int weight;     ///< 0 .. 256: how much the home replaces the noise (as given)
    int elevation;
    int moisture;
    int woodland;
    bool rock;      ///< a rock of the home's quarry
    bool level;     ///< the headquarters' level ground: nothing stands there
    int ore;        ///< -1, or the deposit kind the home's mountain holds here
};

/// The node of the home at `offset`, weighed in by `weight`.
HOME_NODE HomeNode(const HOME_LAYOUT& layout, WORLD_SHAPE shape, const HOME_OFFSET& offset, int weight);

/// Small integer hash, the same on every host.
uint32_t NodeHash(int32_t a, int32_t b, int32_t seed);

struct WORLD_FIELDS {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<WORLD_START> starts;
    HOME_LAYOUT layout{};
    std::vector<HOME_OFFSET> offsets;  ///< per node
    std::vector<uint16_t> home_weight; ///< per node: 256 on a home's own land, down to 0 over its rim
    bool homes_grown = false;          ///< the homes follow the land; else they are discs
    std::vector<uint8_t> elevation;    ///< per node, home land blended in
    std::vector<uint8_t> moisture;
    std::vector<uint8_t> woodland;

    size_t Index(int x, int y) const { return size_t(y) * width + size_t(x); }
};

/// Start positions of the plan, spread over the map in a grid, each on an
/// even row.
std::vector<WORLD_START> PlanStarts(const WORLD_PLAN& plan);

/// Every field of the plan's map.
WORLD_FIELDS MakeWorldFields(const WORLD_PLAN& plan);
