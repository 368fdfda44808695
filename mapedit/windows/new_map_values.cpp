#include "mapedit/windows/new_map_values.h"

#include "mapedit/windows/tool_window_table.h"

namespace {

constexpr uint16_t kSizeStep = 16;
constexpr uint16_t kSmallestSide = 32;
constexpr uint16_t kLargestSide = 256;
constexpr uint16_t kTerrainChoices = 16;

void Grow(uint16_t& side)
{
    if (side <= kLargestSide - kSizeStep) side = static_cast<uint16_t>(side + kSizeStep);
}

void Shrink(uint16_t& side)
{
    if (side > kSmallestSide) side = static_cast<uint16_t>(side - kSizeStep);
}

}  // namespace

bool NEW_MAP_VALUES::Step(uint16_t command)
{
    switch (command) {
    case new_map_wider:
        Grow(width);
        return true;
    case new_map_narrower:
        Shrink(width);
        return true;
    case new_map_taller:
        Grow(height);
        return true;
    case new_map_shorter:
        Shrink(height);
        return true;
    case new_map_next_climate:
        climate = static_cast<uint16_t>(climate >= kClimateCount - 1 ? 0 : climate + 1);
        return true;
    case new_map_previous_terrain:
        base_terrain = static_cast<uint16_t>(base_terrain == 0 ? kTerrainChoices - 1 : base_terrain - 1);
        return true;
    case new_map_next_terrain:
        base_terrain = static_cast<uint16_t>(base_terrain >= kTerrainChoices - 1 ? 0 : base_terrain + 1);
        return true;
    default:
        return false;
    }
}

int NEW_MAP_VALUES::TerrainPicture() const { return FirstTerrainPicture(climate) + base_terrain; }
