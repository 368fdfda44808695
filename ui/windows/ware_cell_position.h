// The staggered grid in which the windows lay out the 31 wares and the 30
// jobs: nine cells a row, four in an upper line and five in a lower one
// that sits between them.
#pragma once

#include <cstdint>

struct WARE_CELL {
    int16_t x;
    int16_t y;
};

/// The top-left corner of cell n, relative to the grid's origin.
WARE_CELL WareCellPosition(int n);

/// The jobs in the order the people cells show them.
inline constexpr int PEOPLE_CELLS = 30;
extern const uint8_t PEOPLE_DISPLAY_ORDER[PEOPLE_CELLS];
