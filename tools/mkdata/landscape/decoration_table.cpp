// Small things (flowers, tufts, pebbles, reeds) where building and roads
// may go; large ones (boulders, dead trees, cacti, columns) where they block.
#include "tools/mkdata/landscape/decorations.h"

namespace {
using F = DECOR_FORM;
using M = ART_MATERIAL;
}  // namespace

// The position in this table is the decoration's number: AddDecorations uses it for the picture
// number and for looking up the shadow number, so inserting or reordering rows changes which
// object appears under a number. New rows must keep the array at 55, because missing rows would be
// zero-filled into flowers of size 0. Size is read differently by each form in DecorationParts.
// Boulder 43 with size 32 becomes a body 32 wide and 24 high, while column 28 with size 12 has a
// shaft 12 wide and stands 42 high with its slabs.
const DECORATION DECORATIONS[55] = {
    {F::flowers, 10, M::gold, M::foliage},            // 0
    {F::flowers, 10, M::cloth_violet, M::foliage},
    {F::flowers, 10, M::cloth_red, M::foliage},
    {F::flowers, 10, M::plaster, M::foliage},
    {F::tuft, 10, M::foliage, M::foliage},            // 4
    {F::tuft, 10, M::straw, M::straw},
    {F::tuft, 12, M::cloth_green, M::foliage},
    {F::pebbles, 12, M::stone, M::stone},             // 7
    {F::pebbles, 12, M::slate, M::slate},
    {F::pebbles, 10, M::plaster, M::stone},
    {F::mushroom, 8, M::roof_tile, M::plaster},       // 10
    {F::bush, 16, M::foliage_dark, M::foliage},
    {F::reeds, 12, M::foliage, M::foliage},           // 12
    {F::reeds, 12, M::straw, M::straw},
    {F::reeds, 14, M::cloth_green, M::foliage},
    {F::bush, 12, M::foliage, M::foliage},            // 15
    {F::bush, 12, M::foliage_dark, M::foliage_dark},
    {F::bush, 12, M::cloth_green, M::cloth_green},
    {F::flowers, 12, M::gold, M::foliage_dark},       // 18
    {F::flowers, 12, M::cloth_blue, M::foliage},
    {F::flowers, 12, M::roof_tile, M::foliage_dark},
    {F::boulder, 26, M::stone, M::stone},             // 21
    {F::boulder, 24, M::slate, M::slate},
    {F::boulder, 22, M::plaster, M::stone},
    {F::dead_tree, 26, M::bark, M::bark},             // 24
    {F::dead_tree, 22, M::plaster, M::plaster},
    {F::cactus, 20, M::cloth_green, M::cloth_green},  // 26
    {F::cactus, 16, M::foliage, M::foliage},
    {F::column, 12, M::plaster, M::plaster},          // 28
    {F::broken_column, 12, M::stone, M::stone},
    {F::cairn, 16, M::stone, M::slate},               // 30
    {F::log, 24, M::bark, M::wood},
    {F::crystal, 16, M::cloth_violet, M::cloth_violet},
    {F::bush, 24, M::foliage_dark, M::foliage},       // 33
    {F::mushroom, 8, M::roof_tile, M::plaster},       // 34
    {F::mushroom, 8, M::plaster, M::plaster},
    {F::mushroom, 10, M::gold, M::wood},
    {F::tuft, 10, M::straw, M::foliage},              // 37
    {F::tuft, 10, M::foliage, M::cloth_green},
    {F::tuft, 12, M::foliage_dark, M::foliage_dark},
    {F::flowers, 10, M::cloth_red, M::foliage_dark},  // 40
    {F::flowers, 10, M::gold, M::cloth_green},
    {F::flowers, 10, M::plaster, M::foliage_dark},
    {F::boulder, 32, M::stone, M::stone},             // 43
    {F::boulder, 30, M::slate, M::stone},
    {F::dead_tree, 30, M::timber, M::timber},         // 45
    {F::cactus, 26, M::foliage_dark, M::foliage_dark},
    {F::column, 14, M::stone, M::stone},              // 47
    {F::cairn, 20, M::slate, M::stone},
    {F::crystal, 20, M::cloth_blue, M::water},
    {F::log, 30, M::timber, M::wood},                 // 50
    {F::cactus, 22, M::cloth_green, M::foliage},      // 51, the steppe's own
    {F::bush, 18, M::straw, M::foliage_dry},
    {F::boulder, 16, M::plaster, M::plaster},
    {F::boulder, 26, M::gold, M::straw},
};
