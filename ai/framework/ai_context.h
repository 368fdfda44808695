// The computer player being worked on. AI_PLAYER::MakeCurrent publishes it
// before any module or task operation runs, and those read the player, its
// number and its personality from here, never from arguments.
#pragma once

#include <cstdint>

class AI_PLAYER;
class AI_MANAGER;
struct AI_PERSONALITY;

extern AI_PLAYER* CURRENT_AI_PLAYER;
extern uint8_t CURRENT_AI_NUMBER;
extern const AI_PERSONALITY* CURRENT_PERSONALITY;
// The manager of the running game; null between games.
extern AI_MANAGER* CURRENT_AI_MANAGER;

/** The current computer player (its number is CURRENT_AI_NUMBER). */
inline AI_PLAYER& CurrentAi() { return *CURRENT_AI_PLAYER; }
/** The current player's personality block. */
inline const AI_PERSONALITY& CurrentPersonality() { return *CURRENT_PERSONALITY; }
