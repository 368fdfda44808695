// The figure being stepped and the parts of a step every behaviour shares:
// walking from node to node, stopping in front of a fight, and the choice of
// a walking speed by the slope.
#pragma once

#include <cstdint>

struct FIGURE;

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
