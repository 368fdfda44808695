// What a shipped mission script may use of each command: its group, its
// parameters and their ranges, and where a trigger command keeps its
// collecting trigger, texts and subject.
#pragma once

#include <cstddef>
#include <cstdint>

struct PARAMETER_RANGE {
    int32_t lowest;
    int32_t highest;
};

struct MISSION_COMMAND_RULE {
    const char* keyword;
    bool in_settings;          ///< GLOBAL_MAP_SETTINGS, else MAPCOMMANDS
    size_t parameters;
    PARAMETER_RANGE ranges[9];
    bool makes_trigger;
    int trigger_kind;          ///< of a trigger it makes
    int count_up_at;           ///< parameter of the collecting trigger, -1 none
    int text_at;               ///< parameter of the first of the two texts, -1 none
    int subject_at;            ///< parameter of the building type or player, -1 none
};

/// The rule of the keyword, or null for a command no shipped script uses.
const MISSION_COMMAND_RULE* FindMissionCommandRule(const char* keyword);
