#include "mapedit/windows/editor_minimap_colours.h"

namespace {

constexpr int kClimates = 3;
constexpr uint8_t kFlatTextureColour = 61;
constexpr uint8_t kTexelMark = 0;
constexpr uint8_t kFlatMark = 255;

// Rows by species; columns by climate. Species 3 to 5 show the ground.
const uint8_t kTreeColours[kMinimapTreeSpecies][kClimates] = {
    {41, 41, 41}, {42, 42, 42}, {40, 40, 40}, {0, 0, 0}, {0, 0, 0},
    {0, 0, 0},    {41, 41, 41}, {42, 42, 42}, {40, 40, 40},
};

}  // namespace

uint8_t EditorMinimapTreeColour(int species, int climate)
{
    if (species < 0 || species >= kMinimapTreeSpecies || climate < 0 || climate >= kClimates) return 0;
    return kTreeColours[species][climate];
}

uint8_t EditorMinimapTerrainColour(uint8_t minimap_byte, uint8_t texel)
{
    if (minimap_byte == kTexelMark) return texel;
    if (minimap_byte == kFlatMark) return kFlatTextureColour;
    return minimap_byte;
}

void EditorMinimapNodeAt(int px, int py, int picture_width, int picture_height, int map_width, int map_height,
                         int16_t* x, int16_t* y)
{
    *x = static_cast<int16_t>(px * map_width / picture_width);
    *y = static_cast<int16_t>(py * map_height / picture_height);
}
