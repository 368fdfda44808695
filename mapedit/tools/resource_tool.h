// Setting and removing resources of the mining ground, one unit a pass.
#pragma once

#include <cstdint>

// Fields of the resources byte.
inline constexpr uint8_t RESOURCE_AMOUNT_MASK = 0x07;
inline constexpr uint8_t RESOURCE_KIND_MASK = 0x18;
inline constexpr uint8_t RESOURCE_GROUND_MASK = 0xE0;
inline constexpr uint8_t RESOURCE_GROUND_BUILDABLE = 0x20;
inline constexpr uint8_t RESOURCE_GROUND_MINING = 0x40;
inline constexpr uint8_t RESOURCE_GROUND_WATER = 0x80;

/** Brings the node's ground class in line with its terrain; on mining
 *  ground adds one unit of `kind` (another kind starts again at 1, the
 *  amount stops at 7) or, without add, removes one unit down to 0. */
void ApplyResourceTool(int x, int y, uint8_t kind, bool add);
