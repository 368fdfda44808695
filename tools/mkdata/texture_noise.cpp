// Lattice values come from the file's own RANDOM in a fixed order, and all
// interpolation is integer, so a page is the same on every host.
#include "tools/mkdata/texture_noise.h"

NOISE_FIELD::NOISE_FIELD(RANDOM& random, int width, int height, int cell)
    : columns_(width / cell), rows_(height / cell), cell_(cell), lattice_(size_t(columns_ * rows_))
{
    for (uint8_t& value : lattice_) value = uint8_t(random.Get(255));
}

int NOISE_FIELD::Lattice(int i, int j) const
{
    return lattice_[size_t((j % rows_) * columns_ + (i % columns_))];
}

int NOISE_FIELD::At(int x, int y) const
{
    const int width = columns_ * cell_;
    const int height = rows_ * cell_;
    x = ((x % width) + width) % width;
    y = ((y % height) + height) % height;
    const int i = x / cell_;
    const int j = y / cell_;
    const int fx = x % cell_;
    const int fy = y % cell_;
    const int top = Lattice(i, j) * (cell_ - fx) + Lattice(i + 1, j) * fx;
    const int bottom = Lattice(i, j + 1) * (cell_ - fx) + Lattice(i + 1, j + 1) * fx;
    return (top * (cell_ - fy) + bottom * fy) / (cell_ * cell_);
}

FRACTAL_NOISE::FRACTAL_NOISE(RANDOM& random, int width, int height)
    : coarse_(random, width, height, 16), middle_(random, width, height, 8), fine_(random, width, height, 4)
{
}

int FRACTAL_NOISE::At(int x, int y) const
{
    return (coarse_.At(x, y) * 4 + middle_.At(x, y) * 2 + fine_.At(x, y)) / 7;
}
