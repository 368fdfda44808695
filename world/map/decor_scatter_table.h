// Which decorative objects a world generator scatters on each kind of ground.
#pragma once

#include <cstdint>

inline constexpr int DECOR_SCATTER_GROUNDS = 4;
inline constexpr int DECOR_SCATTER_CHOICES = 14;
inline constexpr uint8_t DECOR_SCATTER_NONE = 255;

// One row per ground: a node draws 0 .. range and gets object number k when
// the draw k is a choice of the row (not DECOR_SCATTER_NONE).
struct DECOR_SCATTER_ROW {
    uint16_t range;
    uint8_t objects[DECOR_SCATTER_CHOICES];
};

// Rows: 0 all building land, 1 some class 6, 2 all mountain, 3 some class 5.
extern const DECOR_SCATTER_ROW DECOR_SCATTER_TABLE[DECOR_SCATTER_GROUNDS];
