// The world's "TRANS" stream: map size, table capacities, every table in a
// fixed order, then the statistics, the watched triggers, the projectiles and
// the counters of the schedule. Loading checks the whole stream before any
// process-wide value changes.
#include "world/world.h"

#include <cstring>
#include <vector>

#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "world/map/map_object_ageing.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/road_marks.h"
#include "world/missions/trigger_pool.h"
#include "world/players/player_stats.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/pools/fight_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/projectile_pool.h"
#include "world/pools/record_links.h"
#include "world/pools/request_pool.h"
#include "world/pools/ship_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/transport/route_pool.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t SPEED_ROTOR_VALUES = 4;
// The bound is the largest side a map can have, not the height of the loaded map.
constexpr uint16_t AGEING_ROWS = MAP_MAX_SIDE;

// What the stream holds besides the tables, read in full before any of it
// replaces the process-wide values.
struct WORLD_STREAM_TAIL {
    // Sized in bytes like the live array, because the statistics are read and committed as one raw
    // image.
    std::vector<uint8_t> statistics = std::vector<uint8_t>(sizeof PLAYER_STATISTICS);
    ACTIVE_TRIGGER_SLOTS triggers;
    // Takes the capacity of the published pool, since CommitTail copies that many records. With no
    // pool published it is 0 and the copy is skipped.
    PROJECTILE_POOL projectiles{CURRENT_PROJECTILES == nullptr ? uint16_t{0} : CURRENT_PROJECTILES->GetCapacity()};
    uint16_t speed_rotor = 0;
    uint16_t phase = 0;
    MAP_AGEING_STATE ageing;
};

// Reads the fields in the order in which Save writes them. Only `tail` changes, so a short or
// refused stream leaves the live values alone.
void ReadTail(engine::FILE& stream, WORLD_STREAM_TAIL& tail)
{
    stream.ReadExact(tail.statistics.data(), tail.statistics.size());
    tail.triggers.Load(stream);
    tail.projectiles.Load(stream);
    tail.speed_rotor = ReadU16(stream);
    tail.phase = ReadU16(stream);
    tail.ageing.cursor_a = ReadU16(stream);
    tail.ageing.counter_b = ReadU16(stream);
    tail.ageing.cursor_b = ReadU16(stream);
    tail.ageing.counter_c = ReadU16(stream);
    tail.ageing.cursor_c = ReadU16(stream);
    // The rotor and the phase count from 0, so the limit itself is already refused: a rotor of 3
    // passes and 4 does not.
    const bool sound = tail.speed_rotor < SPEED_ROTOR_VALUES && tail.phase < WORLD_PHASE_PERIOD &&
                       tail.ageing.cursor_a < AGEING_ROWS && tail.ageing.cursor_b < AGEING_ROWS &&
                       tail.ageing.cursor_c < AGEING_ROWS;
    if (!sound)
        ThrowBadData(stream);
}

// Checks nothing itself. Load calls it as the last step of its try block, after the tables and
// their links have passed.
void CommitTail(const WORLD_STREAM_TAIL& tail)
{
    std::memcpy(static_cast<void*>(PLAYER_STATISTICS), tail.statistics.data(), tail.statistics.size());
    for (size_t slot = 0; slot < ACTIVE_TRIGGER_SLOTS::slot_count; ++slot)
        ACTIVE_TRIGGERS.Set(slot, tail.triggers.Get(slot));
    // A pool of capacity 0 has no record 0 to copy to or from.
    if (CURRENT_PROJECTILES != nullptr && CURRENT_PROJECTILES->GetCapacity() != 0) {
        // Copies into the existing records, so CURRENT_PROJECTILES keeps pointing at the same
        // pool.
        std::memcpy(static_cast<void*>(CURRENT_PROJECTILES->GetRecord(0)), tail.projectiles.GetRecord(0),
                    CURRENT_PROJECTILES->GetCapacity() * sizeof(PROJECTILE));
        // The raw copy bypasses the pool's own bookkeeping, so the count has to be taken again
        // from the records.
        CURRENT_PROJECTILES->Recount();
    }
    FIGURE_SPEED_ROTOR = tail.speed_rotor;
    WORLD_PHASE = tail.phase;
    MAP_AGEING = tail.ageing;
}

}  // namespace

// Drops the tables of this world, then reads in exactly the order of Save. An exception on the way
// drops whatever was built and passes on to the caller.
void WORLD::Load(engine::FILE& stream)
{
    Done();
    try {
        const uint16_t width = ReadU16(stream);
        const uint16_t height = ReadU16(stream);
        // The tables hold nodes of the landscape read with them.
        if (!IsValidMapSize(width, height) || width != MAP_LAYERS.width || height != MAP_LAYERS.height)
            ThrowBadData(stream);
        SetMapSize(width, height);
        const uint16_t flag_capacity = ReadU16(stream);
        const uint16_t road_capacity = ReadU16(stream);
        // Checked before CreateTables, so a damaged header cannot ask for tables above the
        // maximum.
        if (flag_capacity > FLAG_POOL::maximum_capacity || road_capacity > ROAD_TABLE::maximum_capacity)
            ThrowBadData(stream);
        CreateTables(flag_capacity, road_capacity);
        flags->Load(stream);
        roads->Load(stream);
        // Loading a table can change its capacity. A header saying 999 over a table stored with
        // 1000 is refused here.
        if (flags->GetCapacity() != flag_capacity || roads->GetCapacity() != road_capacity)
            ThrowBadData(stream);
        wares->Load(stream);
        figures->Load(stream);
        requests->Load(stream);
        buildings->Load(stream);
        stores->Load(stream);
        harbours->Load(stream);
        triggers->Load(stream);
        garrisons->Load(stream);
        routes->Load(stream);
        settings->Load(stream);
        fights->Load(stream);
        ships->Load(stream);
        anim_cursors->Load(stream);
        WORLD_STREAM_TAIL tail;
        ReadTail(stream, tail);
        // Links between tables can only be checked once all of them are in.
        PublishPools();
        // The checks work on the published pointers, so PublishPools comes first. When one fails,
        // Done in the handler has to withdraw them again.
        if (!RecordLinksInRange(WORLD_PTRS) || !RecordPositionsInMap(WORLD_PTRS, width, height) ||
            !MapObjectsNameRecords(WORLD_PTRS, width, height))
            ThrowBadData(stream);
        CommitTail(tail);
    } catch (...) {
        Done();
        throw;
    }
    RequestFullRedraw();
}

// Any change of order or width here needs the same change in Load and ReadTail, as no markers are
// written between the parts.
void WORLD::Save(engine::FILE& stream)
{
    // Only a world with its tables has a stream.
    if (flags == nullptr)
        ThrowBadData(stream);
    WriteU16(stream, MAP_SIZE.width);
    WriteU16(stream, MAP_SIZE.height);
    // The present capacity, which may exceed the one the world was made with if the table has
    // grown.
    WriteU16(stream, flags->GetCapacity());
    WriteU16(stream, roads->GetCapacity());
    flags->Save(stream);
    roads->Save(stream);
    wares->Save(stream);
    figures->Save(stream);
    requests->Save(stream);
    buildings->Save(stream);
    stores->Save(stream);
    harbours->Save(stream);
    triggers->Save(stream);
    garrisons->Save(stream);
    routes->Save(stream);
    settings->Save(stream);
    fights->Save(stream);
    ships->Save(stream);
    anim_cursors->Save(stream);
    // Has to come to sizeof PLAYER_STATISTICS bytes, the amount ReadTail takes.
    SavePlayerStats(stream);
    ACTIVE_TRIGGERS.Save(stream);
    if (CURRENT_PROJECTILES != nullptr)
        CURRENT_PROJECTILES->Save(stream);
    // From here seven words, 14 bytes, close the stream.
    WriteU16(stream, FIGURE_SPEED_ROTOR);
    WriteU16(stream, WORLD_PHASE);
    WriteU16(stream, MAP_AGEING.cursor_a);
    WriteU16(stream, MAP_AGEING.counter_b);
    WriteU16(stream, MAP_AGEING.cursor_b);
    WriteU16(stream, MAP_AGEING.counter_c);
    WriteU16(stream, MAP_AGEING.cursor_c);
}
