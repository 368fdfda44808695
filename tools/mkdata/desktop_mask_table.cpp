// Sizes of the desktop frame masks: the whole screen, and the left and
// right halves of a split screen, for 640, 800, 1024 and 1280 pixels.
#include "tools/mkdata/desktop_mask_table.h"

const DESKTOP_MASK_SIZE DESKTOP_MASK_SIZES[] = {
    {"msk_6_1", 640, 480, false, false},   {"msk_6_2l", 320, 480, false, false},
    {"msk_6_2r", 320, 480, false, false},  {"msk_8_1", 800, 600, false, false},
    {"msk_8_2l", 400, 600, false, false},  {"msk_8_2r", 400, 600, false, false},
    {"msk10_1", 1024, 768, false, false},  {"msk10_2l", 512, 768, false, false},
    {"msk10_2r", 512, 768, false, false},  {"msk12_1l", 640, 1024, false, true},
    {"msk12_1r", 640, 1024, true, false},  {"msk12_2l", 640, 1024, false, false},
    {"msk12_2r", 640, 1024, false, false},
};

const size_t DESKTOP_MASK_SIZES_COUNT = sizeof DESKTOP_MASK_SIZES / sizeof DESKTOP_MASK_SIZES[0];
