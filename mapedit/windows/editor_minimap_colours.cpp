#include "mapedit/windows/editor_minimap_colours.h"

namespace {

constexpr int kClimates = 3;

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
