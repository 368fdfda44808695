// What the map rules read of the world's flag, building and road records.
// The defaults read the world's published tables and answer "no such
// record" while none is published; map tests put their own answers in.
#pragma once

#include <cstdint>

#include "world/map/map_node.h"

struct WORLD_RECORD_HOOKS {
    /** Kind byte of a flag in use; 0 for a free or unknown index. */
    uint8_t (*flag_kind)(uint16_t flag);
    /** Node of a flag in use; false for a free or unknown index. */
    bool (*flag_node)(uint16_t flag, MAP_NODE* node);
    /** Building type 0 .. 31; 255 for a free or unknown index. */
    uint8_t (*building_type)(uint16_t building);
    /** Category of the building's type (1 production, 2 storehouse kinds,
     *  3 military); 0 for a free or unknown index. */
    uint8_t (*building_category)(uint16_t building);
    /** Owner of the building (its flag's owner); 7 for none. */
    uint8_t (*building_owner)(uint16_t building);
    /** State bits of the building; 0 for a free or unknown index. */
    uint16_t (*building_state)(uint16_t building);
    /** The building's flag; 0xFFFF for a free or unknown index. */
    uint16_t (*building_flag)(uint16_t building);
    /** Road type (bits 0-1 of the type byte) of a road in use; 0 when free. */
    uint8_t (*road_type)(uint16_t road);
    /** Number of nodes along a road in use: start flag, inner nodes and,
     *  unless the road is open, the end flag; 0 when free. */
    uint16_t (*road_node_count)(uint16_t road);
    /** Node number i along a road; false when out of range. */
    bool (*road_node)(uint16_t road, uint16_t i, MAP_NODE* node);
};

extern WORLD_RECORD_HOOKS WORLD_RECORDS;

/** Puts the "no such record" defaults back into WORLD_RECORDS. */
void ResetWorldRecordHooks();
