// Work animations of buildings over the owner's program set.
#include "world/economy/work_animation.h"

#include "world/economy/anim_program.h"
#include "world/economy/production_tables.h"
#include "world/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/pools/building_pool.h"
#include "world/world_ptrs.h"

int16_t BUILDING_POOL::GetWorkAnimation(const BUILDING& building)
{
    const uint8_t owner = building.GetOwner();
    if (owner >= CONTROL_PLAYERS || building.type >= building_type::count)
        return -1;
    const uint8_t nation = GAME_CONTROL.slots[owner].nation;
    return WorkAnimationOf(nation, building.type);
}

void BUILDING::StopAnimation()
{
    if (WORLD_PTRS.anim_cursors != nullptr)
        WORLD_PTRS.anim_cursors->Free(animation);
    animation = ANIMCURSOR_POOL::none;
}

bool StepWorkAnimation(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    const ANIMPROGRAM* program = GetPlayerAnimProgram(record.GetOwner());
    if (program == nullptr || !SetCursorToBuilding(building)) {
        record.StopAnimation();
        return false;
    }
    return program->Step(record.animation, MAP_CURSOR.x, MAP_CURSOR.y);
}

void StartWorkAnimation(uint16_t building)
{
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    const int16_t program = BUILDING_POOL::GetWorkAnimation(record);
    if (program < 0 || WORLD_PTRS.anim_cursors == nullptr)
        return;
    record.StopAnimation();
    record.animation = WORLD_PTRS.anim_cursors->Create(static_cast<uint16_t>(program));
    if (record.animation != ANIMCURSOR_POOL::none)
        StepWorkAnimation(building);
}
