// The two factories of the computer players: a module of a type with its
// initial data, and an empty task of a kind for loading. The module and task
// classes plug their makers in; a type or kind without a maker yields none,
// so a player gets only the modules that exist.
#pragma once

#include <cstdint>

class AI_MODULE;
class AI_TASK;

using AI_MODULE_MAKER = AI_MODULE* (*)(uint16_t type);
using AI_TASK_MAKER = AI_TASK* (*)(uint16_t kind);

/** Installs the makers of the modules and the task kinds (null: none). */
void SetAiMakers(AI_MODULE_MAKER modules, AI_TASK_MAKER tasks);
/** The module of type 0-21 with its initial data, drawing nothing by
 *  chance (a new player's module is then started, a loaded one read); null
 *  for any other type or one that no maker builds. */
AI_MODULE* CreateAiModule(uint16_t type);
/** An empty task of kind 0-10 (kinds 9 and 10 the reserved one); null for
 *  any other kind or one that no maker builds. */
AI_TASK* CreateAiTask(uint16_t kind);

/** The module types in the order a new player gets them (13 and 14
 *  swapped: where two claim one task kind, the first keeps it). */
inline constexpr uint16_t AI_MODULE_CREATION_ORDER[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                        11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21};
