// Saving the running game under a save number and loading one during play.
// Neither ever costs the running game or the previous save: a save that
// fails leaves the old files, a load that fails leaves the game as it was.
#pragma once

#include <cstdint>
#include <string>

class WORLD_CONTAINER;

// A save needs this much free space on the current drive.
inline constexpr uint64_t SAVE_MIN_FREE_BYTES = 500000;
// The sound of a save refused for want of space.
inline constexpr uint16_t SAVE_NO_SPACE_EFFECT = 59;

/** Writes the seven files of save `number`. Too little free space plays
 *  SAVE_NO_SPACE_EFFECT and writes nothing (a drive that cannot tell its
 *  free space is tried). Every write is checked; the files replace the
 *  previous save only when all are complete. On success the save reminders
 *  start again from GAME_TIME and the autosave counter from 0; false when
 *  nothing was saved, and the game runs on. */
bool SaveGame(WORLD_CONTAINER& container, uint16_t number);

/** Replaces the running game by save `number` and the desktops' windows
 *  by its own when it has them. A missing or damaged file refuses the load
 *  with the game exactly as it was; false then, with the file error's text
 *  in `refusal` when one is given. */
bool LoadGame(WORLD_CONTAINER& container, uint16_t number, std::string* refusal = nullptr);
