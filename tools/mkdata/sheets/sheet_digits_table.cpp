// Digits 0-9 of 3 x 5 pixels, one row per 3 bits (high bit left).
#include <cstdint>

extern const uint8_t SHEET_DIGITS[10][5];
const uint8_t SHEET_DIGITS[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
