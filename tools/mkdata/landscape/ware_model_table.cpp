// Wares about 10 px across: raw goods, food, metals and every tool and
// weapon, each with its own outline and main colour.
#include "tools/mkdata/landscape/ware_models.h"

#include "world/pools/ware_table.h"

namespace {

using S = SHAPE;
using M = ART_MATERIAL;

// Keeps one short list of solid parts per ware and hands out copies for rendering. The row number
// is the ware kind, the same index AddWares uses for WARE_TABLE, so moving a row would give one
// ware the picture of another. Each part gives shape, material, position, size, a value whose use
// depends on the shape, and two angles. The logs, for example, are cylinders 4 thick and 11 long,
// turned by 90 degrees to lie flat: two at height 2, and the third at height 5 between them.
const std::vector<ART_PART> kWares[ware_kind_count] = {
    {{S::cylinder, M::bark, -5, -2, 2, 4, 4, 11, 8, 90, 0}, {S::cylinder, M::bark, -5, 2, 2, 4, 4, 11, 8, 90, 0},
     {S::cylinder, M::bark, -5, 0, 5, 4, 4, 11, 8, 90, 0}},                                              // 0 logs
    {{S::box, M::wood, 0, 0, 0, 12, 5, 1, 0, 0, 0}, {S::box, M::wood, 0, 0, 1, 12, 5, 1, 0, 0, 8},
     {S::box, M::wood, 0, 0, 2, 12, 5, 1, 0, 0, -8}},                                                      // 1 boards
    {{S::box, M::stone, 0, 0, 0, 9, 7, 6, 0, 0, 15}},                                                       // 2 stone
    {{S::ellipsoid, M::skin, 0, 0, 0, 10, 6, 6, 0, 0, 0}, {S::ellipsoid, M::skin, 5, 0, 1, 4, 4, 4, 0, 0, 0}}, // 3 pig
    {{S::cone, M::straw, 0, 0, 0, 6, 6, 11, 30, 0, 0}, {S::cylinder, M::gold, 0, 0, 4, 4, 4, 1, 8, 0, 0}},     // 4 grain
    {{S::ellipsoid, M::plaster, 0, 0, 0, 8, 7, 9, 0, 0, 0}, {S::cone, M::plaster, 0, 0, 7, 3, 3, 3, 0, 0, 0}}, // 5 flour
    {{S::ellipsoid, M::slate, 0, 0, 0, 11, 4, 4, 0, 0, 0}, {S::cone, M::slate, -6, 0, 2, 4, 2, 3, 0, -90, 0}}, // 6 fish
    {{S::ellipsoid, M::roof_tile, 0, 0, 0, 9, 7, 6, 0, 0, 0}, {S::cylinder, M::plaster, 5, 0, 3, 2, 2, 4, 6, 90, 0}}, // 7 meat
    {{S::ellipsoid, M::wood, 0, 0, 0, 11, 6, 5, 0, 0, 0}},                                                  // 8 bread
    {{S::cylinder, M::timber, 0, 0, 0, 7, 7, 7, 8, 0, 0}, {S::cylinder, M::water, 0, 0, 7, 6, 6, 1, 8, 0, 0}}, // 9 water
    {{S::cylinder, M::wood, 0, 0, 0, 8, 8, 9, 8, 0, 0}, {S::cylinder, M::iron, 0, 0, 2, 9, 9, 1, 8, 0, 0},
     {S::cylinder, M::iron, 0, 0, 6, 9, 9, 1, 8, 0, 0}},                                                  // 10 beer
    {{S::ellipsoid, M::hair, 0, 0, 0, 10, 8, 6, 0, 0, 0}, {S::ellipsoid, M::hair, 2, 1, 3, 5, 5, 4, 0, 0, 0}}, // 11 coal
    {{S::ellipsoid, M::roof_tile, 0, 0, 0, 9, 8, 6, 0, 0, 0}, {S::ellipsoid, M::iron, -2, 1, 3, 5, 5, 4, 0, 0, 0}}, // 12 iron ore
    {{S::ellipsoid, M::gold, 0, 0, 0, 9, 8, 6, 0, 0, 0}, {S::ellipsoid, M::stone, 3, -1, 1, 4, 4, 3, 0, 0, 0}}, // 13 gold
    {{S::box, M::iron, 0, -2, 0, 11, 3, 3, 0, 0, 0}, {S::box, M::iron, 0, 2, 0, 11, 3, 3, 0, 0, 0},
     {S::box, M::iron, 0, 0, 3, 11, 3, 3, 0, 0, 0}},                                                      // 14 iron
    {{S::cylinder, M::gold, -2, 0, 0, 6, 6, 4, 10, 0, 0}, {S::cylinder, M::gold, 3, 1, 0, 6, 6, 2, 10, 0, 0}}, // 15 coins
    {{S::box, M::iron, 0, -1, 0, 12, 1, 2, 0, 0, 10}, {S::box, M::iron, 0, 1, 0, 12, 1, 2, 0, 0, -10}},        // 16 tongs
    {{S::box, M::timber, 0, 0, 0, 12, 2, 2, 0, 0, 0}, {S::box, M::plaster, 5, 1, 0, 4, 8, 2, 0, 0, 0}},        // 17 axe
    {{S::box, M::iron, 0, 0, 0, 12, 4, 1, 0, 0, 0}, {S::box, M::wood, -7, 0, 0, 3, 5, 2, 0, 0, 0}},            // 18 saw
    {{S::box, M::hair, 0, 0, 0, 12, 2, 2, 0, 0, 0}, {S::box, M::slate, 6, 0, 0, 2, 12, 3, 0, 0, 0}},           // 19 pick
    {{S::box, M::wood, 0, 0, 0, 10, 2, 2, 0, 0, 0}, {S::box, M::iron, 5, 0, 0, 5, 5, 5, 0, 0, 0}},             // 20 hammer
    {{S::box, M::wood, -2, 0, 0, 10, 2, 2, 0, 0, 0}, {S::box, M::iron, 5, 0, 0, 5, 5, 1, 0, 0, 0}},            // 21 shovel
    {{S::cone, M::stone, 0, 0, 0, 6, 6, 6, 150, 0, 0}, {S::cylinder, M::ember, 0, 0, 6, 7, 7, 1, 8, 0, 0}},    // 22 crucible
    {{S::box, M::wood, 0, 0, 0, 14, 1, 1, 0, 0, 20}, {S::cylinder, M::cloth_red, -5, 2, 0, 3, 3, 2, 8, 0, 0}}, // 23 rod
    {{S::box, M::wood, 0, 0, 0, 12, 2, 2, 0, 0, 0}, {S::box, M::iron, 5, 3, 0, 2, 8, 1, 0, 0, 30}},            // 24 scythe
    {{S::box, M::iron, 2, 0, 0, 7, 5, 1, 0, 0, 0}, {S::box, M::timber, -4, 0, 0, 5, 2, 2, 0, 0, 0}},           // 25 cleaver
    {{S::cylinder, M::wood, -6, 0, 2, 4, 4, 12, 8, 90, 0}, {S::cylinder, M::timber, -8, 0, 2, 2, 2, 16, 6, 90, 0}}, // 26 rolling pin
    {{S::box, M::timber, 0, 0, 0, 2, 12, 2, 0, 0, 0}, {S::box, M::plaster, 2, 0, 0, 1, 12, 1, 0, 0, 0}},       // 27 bow
    {{S::box, M::iron, 2, 0, 0, 12, 2, 1, 0, 0, 0}, {S::box, M::gold, -4, 0, 0, 1, 5, 2, 0, 0, 0}},            // 28 sword
    {{S::cylinder, M::cloth_blue, 0, 0, 0, 10, 10, 2, 10, 0, 0}, {S::cylinder, M::iron, 0, 0, 2, 3, 3, 1, 8, 0, 0}}, // 29 shield
    {{S::hip, M::wood, 0, 0, 4, 14, 7, -4, 4, 0, 0}, {S::box, M::timber, 0, 0, 2, 12, 5, 2, 0, 0, 0}},         // 30 boat
};

}  // namespace

// Returns the list by value, so callers may change their copy without touching the table. AddWares
// fetches it once per kind and renders it three times, lying, in a window and carried, so a change
// to a row shows in all three pictures. Sizes here are not final pixels: FittedWare scales a
// render down when it is wider than its limit of 15, 23 or 14, so a longer model comes out smaller
// as a whole, not cut off.
std::vector<ART_PART> WareParts(int ware_kind)
{
    // The range is tested before the table is read, so a negative kind, or one from
    // ware_kind_count up, gives an empty list instead of a read outside the array: 30 yields the
    // boat, 31 and -1 yield no parts. The empty vector is written with its type because the
    // conditional operator does not accept bare braces as an operand.
    return ware_kind >= 0 && ware_kind < ware_kind_count ? kWares[ware_kind] : std::vector<ART_PART>{};
}
