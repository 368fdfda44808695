// Smooth integer noise for the procedural textures: value noise on a
// lattice that wraps at the field's edges, and a sum of three octaves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"

/// Value noise 0-255: random values on a lattice of `cell` pixels,
/// interpolated bilinearly and wrapped at the field's edges.
class NOISE_FIELD {
public:
    /// Width and height must be multiples of `cell`.
    NOISE_FIELD(RANDOM& random, int width, int height, int cell);
    int At(int x, int y) const;

private:
    int Lattice(int i, int j) const;

    int columns_;
    int rows_;
    int cell_;
    std::vector<uint8_t> lattice_;
};

/// Three octaves of value noise (cells 16, 8 and 4, weighted 4:2:1), 0-255.
class FRACTAL_NOISE {
public:
    FRACTAL_NOISE(RANDOM& random, int width, int height);
    int At(int x, int y) const;

private:
    NOISE_FIELD coarse_;
    NOISE_FIELD middle_;
    NOISE_FIELD fine_;
};
