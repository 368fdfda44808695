// Terrain type classes and class properties.
#include "world/map/terrain_table.h"

// Two lookups in a row turn a terrain type into its rules: the type picks a class number, and that
// number picks the row of masks and movement flags. Type 5, for example, gives class 7, which is
// navigable but not walkable.
#define U TERRAIN_CLASS_UNKNOWN
const uint8_t TERRAIN_TYPE_CLASS[64] = {
    1, 2, 4, 5, 6, 7, 8, 9, 0, 0, 0, 3, 2, 3, 10, 0,   // types 0-15
    11, 12, 8, 13, 11, 11, 11, U, U, U, U, U, U, U, U, U,  // types 16-22, then none
    U, U, U, U, U, U, U, U, U, U, U, U, U, U, U, U,
    U, U, U, U, U, U, U, U, U, U, U, U, U, U, U, U,
};
#undef U

// Row order is the class number. Classes 0, 1, 8 and 10 share 0x4000, so a mix of them keeps that
// bit through the AND, while one class 8 triangle drops 0x100000.
const TERRAIN_CLASS TERRAIN_CLASSES[TERRAIN_CLASS_COUNT] = {
    {0x8000, 0x104000, 1, 0, 1},   // 0
    {0x8000, 0x104000, 1, 0, 1},   // 1
    {0x200, 0x100, 1, 0, 1},       // 2 mountain
    {0x200, 0x100, 1, 0, 1},       // 3 mountain
    {0x800, 0x400, 0, 0, 1},       // 4
    {0x20, 0x10, 0, 0, 1},         // 5
    {0x2000, 0x1000, 1, 0, 1},     // 6
    {0x80, 0x40, 0, 1, 0},         // 7 water
    {0x8000, 0x4000, 1, 0, 1},     // 8
    {0x20000, 0x10000, 1, 0, 1},   // 9
    {0x8000, 0x104000, 1, 0, 1},   // 10
    {0x80000, 0x40000, 0, 0, 1},   // 11
    {0, 0, 0, 0, 0},               // 12
    {0x200000, 0, 0, 0, 0},        // 13
};
