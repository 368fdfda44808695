// Which numbered missions the start menu offers: one byte per mission in
// "save\mission.dat", "1" for an unlocked one; the final trigger of a won
// mission unlocks the next.
#pragma once

#include <cstdint>

inline constexpr int MISSION_UNLOCK_COUNT = 30;
inline constexpr char MISSION_UNLOCKED = '1';
inline constexpr const char* MISSION_UNLOCKS_FILE = "save\\mission.dat";
/// Written first and renamed over the unlock file, so a failed write never
/// leaves a half-written one.
inline constexpr const char* MISSION_UNLOCKS_TEMPORARY = "save\\mission.tmp";
/// The file before any mission is won: the first mission open, the others
/// locked.
inline constexpr char MISSION_UNLOCKS_INITIAL[MISSION_UNLOCK_COUNT + 1] = "100000000000000000000000000000";

/** Marks the listed missions (numbers of 30 or more are ignored) as unlocked
 *  in the unlock file, which is made from the initial bytes when it is
 *  missing. True when the file was written; a file error leaves the file as
 *  it was and is not passed on. */
bool UnlockMissions(const uint16_t (&missions)[3]);
