// Small helpers that every computer-player module shares: the stored data
// of a task kind or module as one packed record, range checks against the
// map, and adding a new task so that a refused one never lingers.
#pragma once

#include <cstdint>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/file.h"
#include "engine/core/stream_io.h"
#include "world/map/map_pos.h"

/** Reads a packed record of stored data; a short stream throws. */
template <class RECORD>
void ReadRecord(engine::FILE& stream, RECORD& record)
{
    stream.ReadExact(&record, sizeof record);
}

template <class RECORD>
void WriteRecord(engine::FILE& stream, const RECORD& record)
{
    stream.Write(&record, sizeof record);
}

/** A node of the published map. */
inline bool IsMapNode(uint16_t x, uint16_t y)
{
    return x < MAP_SIZE.width && y < MAP_SIZE.height;
}

/** Activate, unless the task already is in the active list: a second entry
 *  would outlive the task when it is removed. */
inline void ActivateOnce(AI_TASK* task)
{
    if ((task->flags & task_active) == 0)
        CurrentAi().Activate(task);
}

/** Adds a task made by `new` to the current player (null parent: a root
 *  task); a refused task is deleted and null returned. */
template <class TASK>
TASK* AddNewTask(TASK* task, AI_TASK* parent, uint16_t requester)
{
    AI_TASK* added = task;
    return CurrentAi().AddTaskOrDelete(added, parent, requester) ? task : nullptr;
}

/** A planner's sector cursor on the map (0, 0 on a map too small for a
 *  sector). */
inline bool IsSectorCursor(const AI_SECTOR_MAP& sectors, uint16_t column, uint16_t row)
{
    return (column == 0 || column < sectors.Columns()) && (row == 0 || row < sectors.Rows());
}

/** Moves a planner's sector cursor one sector on (column first, then row)
 *  and leaves the new place in column and row. */
inline void AdvanceSectorCursor(const AI_SECTOR_MAP& sectors, uint16_t& column, uint16_t& row)
{
    int32_t c = column;
    int32_t r = row;
    sectors.Advance(c, r);
    column = static_cast<uint16_t>(c);
    row = static_cast<uint16_t>(r);
}

/** Throws the file error unless the loaded value is sound. */
inline void RequireSound(engine::FILE& stream, bool sound)
{
    if (!sound)
        ThrowBadData(stream);
}

/** The one task kind a worker module claims. */
inline int ClaimKind(uint16_t* kinds, uint16_t kind)
{
    kinds[0] = kind;
    return 1;
}

/** A worker takes the task: it becomes the owner and the task active. */
inline uint16_t TakeAndActivate(AI_TASK* task, uint16_t owner, uint16_t result)
{
    task->owner = owner;
    ActivateOnce(task);
    return result;
}
