// What a "TRANS" stream of the world stream fuzz target is read into, shared
// by the target and the test of its seeds: a 16 x 16 landscape and, as in
// every game, the 50 projectile records published before a world loads, so
// that every stream carries them. As on every map the game makes, a node
// without figures says so in the figure layer.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/gfx/map_layers.h"
#include "world/map/landscape.h"
#include "world/pools/projectile_pool.h"
#include "world/world_ptrs.h"

class STREAM_FUZZ_SETTING {
public:
    static constexpr uint16_t side = 16;
    static constexpr uint16_t projectile_count = 50;

    STREAM_FUZZ_SETTING()
    {
        std::memset(MapLayerBase(MapLayer::FigureLow), 0xFF, side * side);
        std::memset(MapLayerBase(MapLayer::FigureHigh), 0xFF, side * side);
        CURRENT_PROJECTILES = &projectiles;
    }
    ~STREAM_FUZZ_SETTING() { CURRENT_PROJECTILES = nullptr; }
    STREAM_FUZZ_SETTING(const STREAM_FUZZ_SETTING&) = delete;
    STREAM_FUZZ_SETTING& operator=(const STREAM_FUZZ_SETTING&) = delete;

    LANDSCAPE landscape{side, side};
    PROJECTILE_POOL projectiles{projectile_count};
};
