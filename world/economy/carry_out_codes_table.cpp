// The bearers that carry products out, by building type and product.
#include "world/economy/production_tables.h"

const uint8_t CARRY_OUT_CODES[building_type::count] = {
    0,  0,  0,  0,  0,  39, 0, 50, 50, 51, 52, 53, 46, 0, 0, 41,
    68, 31, 42, 43, 44, 45, 0, 0,  0,  0,  0,  0,  0,  0, 71, 0,
};

const uint8_t TOOL_BEARER_CODES[12] = {55, 57, 66, 58, 56, 59, 60, 61, 62, 64, 65, 65};

const uint8_t ARMS_BEARER_CODES[2] = {33, 34};
