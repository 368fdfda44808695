// One world step: the clocks advance and every periodic pass whose period
// and phase meet the new schedule counter runs, in a fixed order.
#pragma once

/** Advances GAME_TIME and WORLD_PHASE (wrapping at WORLD_PHASE_PERIOD) and
 *  runs the passes of WORLD_STEP that are due at the new phase. */
void RunWorldStep();
