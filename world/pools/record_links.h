// The links between record tables after a load: every index a record holds in
// a field of fixed meaning must lie inside the table it names, so that
// reading array + index x size never leaves that table's array.
#pragma once

#include "world/world_ptrs.h"

/// True when the fixed-meaning links of every record in use lie inside the
/// tables they name (or are 0xFFFF, or 0xFFFE where an open road is meant):
/// flags to roads and wares; roads to flags and requests; wares to flags and
/// requests; requests to flags, harbours and their ware or figure; buildings
/// to flags, animation cursors and (a site with its builder) the builder;
/// stores, harbours and garrisons to buildings; fights to figures; ships to
/// figures and routes; triggers to their kinds, building types, wares, jobs
/// and players; figures by their kind: a carrier to its ware, a door figure
/// to what its action names, a working figure to its cursor, the builder at
/// work to its building, a soldier's fight word to its fight, an animal to
/// a known type and its hunter. Each table
/// checks its own links when it loads; the world runs this once every table
/// is loaded. A missing table has no room for any index.
bool RecordLinksInRange(const WORLD_POINTERS& tables);

/// True when every flag in use, every inner node of every road in use, the
/// node of every trigger that names one and the shore spot of every complete
/// shipwright (type 16) that has one lies on the map of `width` x `height`
/// nodes, so that the layers at a record's position are never read outside
/// the map, and every road runs from its
/// start flag over neighbouring nodes to its end flag, both flags in use.
bool RecordPositionsInMap(const WORLD_POINTERS& tables, uint16_t width, uint16_t height);

/// True when every flag code of the map's object layer names a flag in use
/// standing on that node and every building code a building in use whose
/// flag, in use, stands at the node's flag side: a map that names records
/// not in use, or records standing elsewhere, would send the world's steps
/// past the end of a table or into another record.
bool MapObjectsNameRecords(const WORLD_POINTERS& tables, uint16_t width, uint16_t height);
