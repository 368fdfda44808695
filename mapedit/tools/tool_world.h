// What a tool works on besides the published landscape: the header of the
// world being edited (headquarters positions), its climate and the editor's
// random generator, from which every random choice of the tools is drawn.
#pragma once

#include <cstdint>

class RANDOM;
struct MAP_HEADER;

struct TOOL_WORLD {
    MAP_HEADER& header;
    uint8_t climate;
    RANDOM& random;
};
