// Small helpers that every computer-player module shares: the stored data
// of a task kind or module as one packed record, range checks against the
// map, and adding a new task so that a refused one never lingers.
#pragma once

#include <cstdint>

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/file.h"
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
