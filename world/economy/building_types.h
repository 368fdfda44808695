// The constant description of the 32 building types: what each makes and
// needs, what its construction takes, how far its land and its view reach
// and how much room it needs.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
struct BUILDING_TYPE {
    static constexpr uint8_t none = 255;

    uint8_t category;                 // 1 production, 2 storehouse kinds, 3 military
    uint16_t picture;                 // picture number of the building
    uint8_t job;                      // worker job, 255 none
    uint8_t output;                   // output ware, 255 none
    uint8_t second_output;            // 255 for every type
    uint8_t output_slots;
    uint8_t production_time;          // in 48-step production ticks
    uint8_t inputs[4];                // input wares, 255 none
    uint8_t input_capacities[4];
    uint8_t construction_wares[2];    // how many of ware 1 and of ware 2 a site needs
    uint8_t territory_radius;
    uint8_t reveal_radius;
    uint8_t byte20;                   // not used
    uint8_t garrison_capacity;
    uint8_t size_class;               // 1 small, 2 medium, 3 mine, 4 large
    uint8_t unused[2];
    uint16_t keeps_statistics;        // 1: productivity statistics are kept
};
#pragma pack(pop)
static_assert(sizeof(BUILDING_TYPE) == 27);

namespace building_type {
inline constexpr int count = 32;
inline constexpr uint8_t storehouse = 22;
inline constexpr uint8_t harbour = 23;
inline constexpr uint8_t headquarters = 24;
inline constexpr uint8_t lookout = 29;
}  // namespace building_type

namespace building_category {
inline constexpr uint8_t production = 1;
inline constexpr uint8_t storehouse = 2;
inline constexpr uint8_t military = 3;
}  // namespace building_category

extern const BUILDING_TYPE BUILDING_TYPES[building_type::count];

/** The soldier ranks a headquarters keeps a reserve of (jobs 22-26). */
inline constexpr int hq_reserve_ranks = 5;
/** What a new headquarters wants of each rank in its reserve. */
extern const uint8_t HQ_DEFAULT_RESERVE[hq_reserve_ranks];

/** The row of a type 0 .. 31 in the published table (WORLD_PTRS), null for
 *  another type or while no table is published. */
const BUILDING_TYPE* GetBuildingType(uint8_t type);
