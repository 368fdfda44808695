// While a player has no finished building of type 0 or of type 5 and runs
// low on construction wares, the last ones are kept for one site of each.
#pragma once

#include <cstdint>

/// True when the store must not send the ware to the destination building
/// (0xFFFF: none) because the owner's last construction wares are kept
/// for the sites that make more of them.
bool ConstructionWareReserve(uint8_t ware, uint16_t destination, uint16_t source_store_building);
