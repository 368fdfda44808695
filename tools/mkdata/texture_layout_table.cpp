// Texture positions as the painter's texture records give them, and the
// look of each. The border looks follow which terrain types draw which
// strip kind in each climate.
#include "tools/mkdata/texture_layout.h"

const TEXTURE_PLACE TEXTURE_SQUARES[] = {
    {0, 0, 48, TERRAIN_LOOK::mountain_boulders},   // type 1
    {1, 48, 48, TERRAIN_LOOK::mountain_veined},    // type 11
    {2, 96, 48, TERRAIN_LOOK::mountain_scree},     // type 12
    {3, 144, 48, TERRAIN_LOOK::mountain_slabs},    // type 13
    {5, 0, 96, TERRAIN_LOOK::steppe},              // type 0
    {6, 48, 96, TERRAIN_LOOK::meadow},             // type 8
    {7, 96, 96, TERRAIN_LOOK::meadow_patchy},      // type 9
    {8, 144, 96, TERRAIN_LOOK::meadow_lush},       // type 10
    {9, 96, 0, TERRAIN_LOOK::swamp},               // type 3
    {10, 0, 0, TERRAIN_LOOK::snow},                // type 2
    {14, 48, 0, TERRAIN_LOOK::desert},             // types 4 and 7
    {15, 144, 0, TERRAIN_LOOK::flower_meadow},     // type 15
    {16, 0, 144, TERRAIN_LOOK::mountain_meadow},   // type 14
    {19, 48, 144, TERRAIN_LOOK::dry_meadow},       // type 18
};
const int TEXTURE_SQUARES_COUNT = int(sizeof(TEXTURE_SQUARES) / sizeof(TEXTURE_SQUARES[0]));

const TEXTURE_PLACE LAVA_VARIANTS[] = {
    {21, 64, 222, TERRAIN_LOOK::lava_flow},     // type 20
    {22, 97, 222, TERRAIN_LOOK::lava_crusted},  // type 21
    {23, 130, 222, TERRAIN_LOOK::lava_cooled},  // type 22
};
const int LAVA_VARIANTS_COUNT = int(sizeof(LAVA_VARIANTS) / sizeof(LAVA_VARIANTS[0]));

// Climate 0 (and the desert climate, which the painter draws with the
// temperate rules): snow, mountains, sand, meadows, water. In the steppe the
// kinds are drawn by bog and snow, by water, by sand, by meadows and
// mountains, and by lava and open water. In winter by lava and hard ground,
// by mountains, by sand, by meadows, and by snow, bog and water alike.
const TERRAIN_LOOK BORDER_LOOKS[4][texture_layout::border_kind_count] = {
    {TERRAIN_LOOK::snow, TERRAIN_LOOK::mountain_scree, TERRAIN_LOOK::desert, TERRAIN_LOOK::meadow,
     TERRAIN_LOOK::water_cycle},
    {TERRAIN_LOOK::swamp, TERRAIN_LOOK::still_water, TERRAIN_LOOK::desert, TERRAIN_LOOK::meadow,
     TERRAIN_LOOK::water_cycle},
    {TERRAIN_LOOK::earth, TERRAIN_LOOK::mountain_scree, TERRAIN_LOOK::desert, TERRAIN_LOOK::meadow,
     TERRAIN_LOOK::snow},
    {TERRAIN_LOOK::snow, TERRAIN_LOOK::mountain_scree, TERRAIN_LOOK::desert, TERRAIN_LOOK::meadow,
     TERRAIN_LOOK::water_cycle},
};
