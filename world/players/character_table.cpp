// The twelve characters a player slot can take: nation, computer
// personality and portrait picture.
#include "world/control/game_control_block.h"

const CHARACTER_RECORD CHARACTER_TABLE[CHARACTER_COUNT] = {
    {0, 0, "cast_30"}, {0, 2, "cast_18"}, {0, 1, "cast_19"}, {1, 0, "cast_28"},
    {1, 3, "cast_23"}, {1, 1, "cast_22"}, {2, 1, "cast_21"}, {2, 0, "cast_20"},
    {2, 2, "cast_27"}, {3, 3, "cast_25"}, {3, 2, "cast_29"}, {3, 0, "cast_24"},
};
