/*
 * Turns a cell number into pixel offsets: cell 13 is row 1, column 4, so (0, 120).
 */
#include "ui/windows/ware_cell_position.h"

WARE_CELL WareCellPosition(int n)
{
    const int column = n % 9;
    const int row = n / 9;
    if (column < 4)
        return WARE_CELL{static_cast<int16_t>(28 * column + 14), static_cast<int16_t>(80 * row)};
    return WARE_CELL{static_cast<int16_t>(28 * column - 112), static_cast<int16_t>(80 * row + 40)};
}
