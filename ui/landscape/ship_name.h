// The name a ship goes by: one of the 39 ship names of the texts by its
// running number, and past them the first name with a number.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int32_t SHIP_NAME_TEXT = 65736;
inline constexpr uint16_t NAMED_SHIPS = 39;

/// Writes the name of running number `number` into `name`.
void ShipName(uint16_t number, char* name, size_t size);
