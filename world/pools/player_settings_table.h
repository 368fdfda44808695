// The constant tables behind the player settings: default priorities, tool
// shares and transport ranks, and the distribution groups.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct DISTRIBUTION_GROUP {
    static constexpr uint8_t construction_sites = 254;
    static constexpr uint8_t no_type = 255;

    uint8_t ware;           // the ware whose priorities the group sets (group 0: the three mine foods)
    uint8_t entry_count;
    uint8_t entry_types[5]; // building type of each entry; 254 construction sites, 255 none
};
#pragma pack(pop)

inline constexpr int distribution_group_count = 6;
inline constexpr int transport_group_count = 14;

extern const DISTRIBUTION_GROUP DISTRIBUTION_GROUPS[distribution_group_count];
/// Input priority of every ware of each building type 0-31.
extern const uint8_t DEFAULT_TYPE_PRIORITY[32];
/// Shares of the tools, wares 16-27.
extern const uint8_t DEFAULT_TOOL_SHARES[12];
/// Rank of each ware group 0-13 (0 = carried first).
extern const uint8_t DEFAULT_TRANSPORT_RANKS[transport_group_count];
/// The construction-site priority of every ware.
inline constexpr uint8_t default_site_priority = 100;
