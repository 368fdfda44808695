// Mission scripts: "data\missions\mis_%4.4d.rtx", a script file of two
// groups. "GLOBAL_MAP_SETTINGS" fills the control block with the mission's
// players, characters, alliances and map settings when the mission is
// chosen; "MAPCOMMANDS" runs once the world of a new mission game exists and
// places buildings, wares, people and animals, enables building types and
// defines the triggers that steer the mission.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/keyword_list.h"

inline constexpr const char* MISSION_SETTINGS_GROUP = "GLOBAL_MAP_SETTINGS";
inline constexpr const char* MISSION_COMMANDS_GROUP = "MAPCOMMANDS";

/// The keywords of the commands and their handler ids; "MET_ADD_AS_ACT_EVENT"
/// stands twice with the same id, so 41 ids are in use.
inline constexpr size_t MISSION_KEYWORD_COUNT = 42;
extern const KEYWORD MISSION_KEYWORDS[MISSION_KEYWORD_COUNT];

/// What one run of a group did: its command lines, and those of them that
/// were skipped (an unknown keyword, or a parameter out of range, reported
/// on the console with the file and line).
struct MISSION_SCRIPT_RUN {
    uint32_t commands = 0;
    uint32_t skipped = 0;
    /// Lines the world refused without a message: a building that cannot
    /// stand where SET_HOUSE puts it, wares or people for a player without
    /// a headquarters.
    uint32_t refused = 0;
};

/// The script file of a numbered mission, "data\missions\mis_%4.4d.rtx".
std::string MissionScriptPath(uint16_t mission_number);

/** Runs one group of the mission's script. A missing file throws the file
 *  error; a missing group or a missing parameter ends the program with the
 *  script reader's error. */
MISSION_SCRIPT_RUN RunMissionScript(uint16_t mission_number, const char* group);

/** Runs one group of the script file; with `throw_errors` a missing group or
 *  parameter throws SCRIPT_ERROR instead of ending the program (for the
 *  data check). */
MISSION_SCRIPT_RUN RunMissionScriptFile(const char* file_name, const char* group, bool throw_errors);

/** A mission or campaign game's headquarters: one for each of the control
 *  block's positions 0 .. 6 that is set (x not 0xFFFF), for the player of
 *  that position, whether or not the slot is active. Position 7 is nobody's
 *  and never gets one. The number placed. */
int PlaceMissionHeadquarters();
