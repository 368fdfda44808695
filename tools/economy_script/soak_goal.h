// What the long game of computer players must show: players that keep
// growing, coal and iron made where the ore lies, and no task that waits
// for ever.
#pragma once

#include <string>
#include <vector>

#include "tools/economy_script/computer_census.h"

/** The step from which growth is judged, to the last row. */
inline constexpr uint32_t GROWTH_FROM_STEP = 150000;
/** Production is judged over windows of this many steps. */
inline constexpr uint32_t PRODUCTION_WINDOW = 50000;

/** The faults of the rows (taken in step order, the first at step 0), one
 *  line each; none when the goal is met:
 *  - every player that still has a headquarters at the last row holds more
 *    land or more soldiers there than at GROWTH_FROM_STEP;
 *  - a player that owns a coal and an iron deposit at the start of a
 *    window of PRODUCTION_WINDOW steps (from the first such window after
 *    step 0) makes coal and iron in it;
 *  - no row holds a task older than STALE_TASK_STEPS that is not waiting
 *    for its building's construction. */
std::vector<std::string> SoakGoalFaults(const std::vector<CENSUS_ROW>& rows);
