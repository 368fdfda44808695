// The resource tool.
#include "mapedit/tools/resource_tool.h"

#include "engine/gfx/map_layers.h"
#include "world/map/terrain_rules.h"

namespace {

// Node property bits of the terrain rules.
constexpr uint32_t PROPS_ALL_MINING = 0x100;
constexpr uint32_t PROPS_ALL_WATER = 0x40;
constexpr uint32_t PROPS_ALL_BUILDABLE = 0x4000;

// The low five bits, 0x1F: what survives when the ground class is replaced.
constexpr uint8_t KIND_AND_AMOUNT = RESOURCE_KIND_MASK | RESOURCE_AMOUNT_MASK;
constexpr uint8_t MAX_AMOUNT = 7;

// The first matching bit decides; a node with none of the three keeps its byte, old class
// included. On buildable ground 0x85 becomes 0x05 | 0x20 = 0x25.
uint8_t WithGroundClass(uint8_t byte, uint32_t props)
{
    if (props & PROPS_ALL_MINING)
        return static_cast<uint8_t>((byte & KIND_AND_AMOUNT) | RESOURCE_GROUND_MINING);
    if (props & PROPS_ALL_WATER)
        return static_cast<uint8_t>((byte & KIND_AND_AMOUNT) | RESOURCE_GROUND_WATER);
    if (props & PROPS_ALL_BUILDABLE)
        return static_cast<uint8_t>((byte & KIND_AND_AMOUNT) | RESOURCE_GROUND_BUILDABLE);
    return byte;
}

}  // namespace

void ApplyResourceTool(int x, int y, uint8_t kind, bool add)
{
    const auto node_x = static_cast<int16_t>(x);
    const auto node_y = static_cast<int16_t>(y);
    const uint32_t props = GetNodeTerrainProps(x, y);
    uint8_t byte = WithGroundClass(GetNodeResources(node_x, node_y), props);
    if (props & PROPS_ALL_MINING) {
        const int amount = byte & RESOURCE_AMOUNT_MASK;
        const uint8_t kept = byte & static_cast<uint8_t>(~RESOURCE_AMOUNT_MASK);
        // A change of kind drops the old amount: 0x55 with kind 0x08 becomes 0x49. The kind must
        // come already placed in bits 3 and 4, as it is compared and stored unshifted.
        if (add && (byte & RESOURCE_KIND_MASK) != kind)
            byte = static_cast<uint8_t>((byte & RESOURCE_GROUND_MASK) | kind | RESOURCE_GROUND_MINING | 1);
        else if (add && amount < MAX_AMOUNT)
            byte = static_cast<uint8_t>(kept | (amount + 1));
        else if (!add && amount > 0)
            byte = static_cast<uint8_t>(kept | (amount - 1));
    }
    // Written on every kind of ground, since the class may have changed even where no amount did.
    SetNodeResources(node_x, node_y, byte);
}
