// The walk of a building-site search: the centre first, then ring after ring
// around it, out to ring 11, each node of the disc once.
#pragma once

#include <cstdint>

#include "world/map/map_pos.h"

#pragma pack(push, 1)
/// The walk's state as the computer-player file keeps it: the position
/// {x, y, two spare words, map width, map height}, then ring, direction and
/// steps taken in the direction.
struct SPIRAL_STATE {
    uint16_t x;
    uint16_t y;
    uint16_t spare[2];
    uint16_t width;
    uint16_t height;
    uint16_t ring;
    uint16_t direction;
    uint16_t steps;
};
#pragma pack(pop)
static_assert(sizeof(SPIRAL_STATE) == 18);

class SPIRAL_ITERATOR {
public:
    static constexpr uint16_t last_ring = 11;
    /// Nodes the walk offers: the centre and rings 1 .. 11.
    static constexpr int node_count = 1 + 3 * last_ring * (last_ring + 1);

    /// At the centre (ring 0) on a map of the given size.
    void Start(uint16_t x, uint16_t y, uint16_t width, uint16_t height);
    /// Moves to the next node; false once ring 11 is done (the position
    /// then stays on ring 11's start node).
    bool Advance();

    uint16_t X() const { return static_cast<uint16_t>(pos_.x); }
    uint16_t Y() const { return static_cast<uint16_t>(pos_.y); }

    SPIRAL_STATE Get() const;
    /// False, and nothing changed, for a state this walk never reaches or
    /// one made on a map of another size than width x height.
    bool Set(const SPIRAL_STATE& state, uint16_t width, uint16_t height);

private:
    MAPPOS pos_;
    uint16_t ring_ = 0;
    uint16_t direction_ = 0;
    uint16_t steps_ = 0;
};
