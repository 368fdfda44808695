// Sizes in px and colours of every animal; each type its own outline
// (ears, horns, antlers, tail, wool, beak) and main colour.
#include "tools/mkdata/landscape/animal_looks.h"

namespace {
using M = ART_MATERIAL;
using F = ANIMAL_FEATURE;
}  // namespace

const ANIMAL_LOOK WILD_ANIMAL_LOOKS[10] = {
    {14, 8, 6, 7, 5, 20, 5, M::plaster, M::stone, M::plaster, F::horns},          // 0 goat
    {8, 6, 5, 3, 2, 30, 4, M::wood, M::wood, M::wood, F::long_ears},              // 1 hare
    {12, 6, 5, 5, 3, 50, 4, M::roof_tile, M::timber, M::roof_tile, F::bushy_tail}, // 2 fox
    {16, 9, 8, 5, 2, 70, 6, M::hair, M::hair, M::hair, F::tusks},                 // 3 boar
    {16, 9, 6, 10, 7, 25, 5, M::wood, M::timber, M::wood, F::none},               // 4 deer
    {18, 10, 7, 11, 8, 20, 5, M::timber, M::hair, M::timber, F::antlers},         // 5 stag
    {10, 6, 6, 0, 5, 10, 4, M::plaster, M::gold, M::cloth_green, F::beak},        // 6 duck
    {14, 9, 8, 5, 3, 45, 4, M::plaster, M::hair, M::hair, F::wool},               // 7 sheep
    {20, 12, 10, 6, 3, 60, 7, M::bark, M::bark, M::bark, F::none},                // 8 bear
    {12, 7, 5, 8, 6, 25, 4, M::skin, M::wood, M::skin, F::long_ears},             // 9 roe
};

const ANIMAL_LOOK DONKEY_LOOK = {16, 8, 6, 7, 6, 35, 5, M::stone, M::hair, M::stone, F::packsaddle};
const ANIMAL_LOOK FOAL_LOOK = {11, 6, 5, 6, 5, 35, 4, M::stone, M::hair, M::stone, F::long_ears};
const ANIMAL_LOOK PIG_LOOK = {12, 7, 7, 3, 1, 80, 5, M::skin, M::skin, M::skin, F::none};
