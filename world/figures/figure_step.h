// The figure being stepped and the parts of a step every behaviour shares:
// walking from node to node, stopping in front of a fight, and the choice of
// a walking speed by the slope.
#pragma once

#include <cstdint>

#include "world/figures/figure_pool.h"
#include "world/world_values.h"

/// The figure that the tick is stepping; valid only while
/// FIGURE_POOL::Tick runs. Behaviours read it instead of taking arguments
/// and update x, y and direction where they move the figure.
struct CURRENT_FIGURE_STATE {
    uint16_t index = 0xFFFF;
    FIGURE* record = nullptr;
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t direction = 0;
};
extern CURRENT_FIGURE_STATE CURRENT_FIGURE;

/// One world step of a walk under way: a road or door figure stops in
/// front of a fight, the progress counts down by the speed, and a door
/// figure swings the door of its complete building.
void WalkStep();

/// A road or door figure looks for a fight on its node every fourth step.
inline bool LooksForFightThisStep(uint8_t kind)
{
    constexpr uint32_t fight_look_period = 4;
    const bool road_or_door = kind == FIGURE::road_carrier || kind == FIGURE::road_walker || kind == FIGURE::at_door;
    return road_or_door && GAME_TIME % fight_look_period == 0;
}
/// A door figure may swing its building's door every fifth step.
inline bool MaySwingDoorThisStep(uint8_t kind)
{
    constexpr uint32_t door_swing_period = 5;
    return kind == FIGURE::at_door && GAME_TIME % door_swing_period == 0;
}
/// The progress of the step under way counts down by the speed; the walk
/// ends when it reaches 0.
inline void CountDownStep(FIGURE& figure)
{
    const uint8_t speed = figure.GetSpeed();
    if (figure.progress != 0 && figure.progress < speed)
        figure.progress = 0;
    else
        figure.progress = static_cast<uint8_t>(figure.progress - speed);
    if (figure.progress == 0)
        figure.owner_kind = static_cast<uint8_t>(figure.owner_kind & ~FIGURE::walking_bit);
}
/// A figure waiting in front of a fight looks again (every seventh world
/// step): once its node has no fight mark, it ends its wait. True while it
/// still waits.
bool CheckWaiting();
/// Height of the node without its fight mark.
uint8_t NodeHeight(uint16_t x, uint16_t y);
/// One step of a figure's animation in its owner's program set; false once
/// it has ended (the word is then 0xFFFF). An owner without a program set
/// ends it at once.
bool StepFigureAnimation(uint16_t& cursor, uint8_t owner, uint16_t x, uint16_t y);
