// The constant row of every ware kind: its pictures and its transport group.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct WARE_TABLE_ROW {
    uint16_t picture;         // low byte: what a carrier shows while carrying it
    uint16_t window_picture;  // the picture of the windows, picture + 50
    uint8_t transport_group;  // 0-13
};
#pragma pack(pop)
static_assert(sizeof(WARE_TABLE_ROW) == 5);

inline constexpr int ware_kind_count = 31;

extern const WARE_TABLE_ROW WARE_TABLE[ware_kind_count];
