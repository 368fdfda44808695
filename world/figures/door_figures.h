// Figures at building doors: every passage between a building and its flag
// is one step of a door figure, whose action says what happens when the step
// is over, inside at the building node or outside at the flag node.
#pragma once

#include <cstdint>

class FIGURE_POOL;

/// The door figure in CURRENT_FIGURE has finished its step.
void FigureAtDoorStep(FIGURE_POOL& pool);
/// The first other door figure on the figure's node that waits held loses
/// the hold and steps out.
void ReleaseHeldDoorFigure(FIGURE_POOL& pool, uint16_t index);
/// Another door figure stands on the figure's node.
bool AnotherDoorFigureOnNode(const FIGURE_POOL& pool, uint16_t index);
/// The building the door figure belongs to, by its action; when that names
/// none, the building at the figure's node (0xFFFF none).
uint16_t GetDoorFigureBuilding(const FIGURE_POOL& pool, uint16_t index);
