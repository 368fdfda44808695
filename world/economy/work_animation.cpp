// Work animations of buildings over the owner's program set.
#include "world/economy/work_animation.h"

#include "world/economy/anim_program.h"
#include "world/economy/production_tables.h"
#include "world/control/game_control_block.h"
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
    // The word is packed at an odd offset: the pool frees through a copy.
    uint16_t cursor = animation;
    if (WORLD_PTRS.anim_cursors != nullptr)
        WORLD_PTRS.anim_cursors->Free(cursor);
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
    uint16_t cursor = record.animation;
    const bool running = program->Step(cursor, MAP_CURSOR.x, MAP_CURSOR.y);
    record.animation = cursor;
    return running;
}

void StartBuildingAnimation(uint16_t building, uint16_t program)
{
    if (WORLD_PTRS.anim_cursors == nullptr)
        return;
    BUILDING& record = *WORLD_PTRS.buildings->GetRecord(building);
    record.StopAnimation();
    record.animation = WORLD_PTRS.anim_cursors->Create(program);
    if (record.animation != ANIMCURSOR_POOL::none)
        StepWorkAnimation(building);
}

void StartWorkAnimation(uint16_t building)
{
    const int16_t program = BUILDING_POOL::GetWorkAnimation(*WORLD_PTRS.buildings->GetRecord(building));
    if (program >= 0)
        StartBuildingAnimation(building, static_cast<uint16_t>(program));
}
