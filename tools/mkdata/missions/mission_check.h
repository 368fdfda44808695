// The rules every shipped mission script keeps: its form (CR LF lines, the
// two groups, commands with every parameter present and decimal), the
// commands each group may use with their parameters in range, unique
// trigger numbers below 100, at most 100 triggers and 40 watched at once,
// text ids that name texts of the mission, and a trigger graph in which
// the final event can be reached from the triggers watched at the start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MISSION_SCRIPT_FACTS {
    int mission = -1;          ///< the mission number; -1 for a free-game script, which holds no command
    uint8_t map_players = 1;   ///< players of the mission's map
    /// Per index of the mission's text table: it holds a text.
    std::vector<bool> texts;
};

/** The first rule the script breaks, "line N: what", or "" when it keeps
 *  them all. */
std::string MissionScriptRuleBroken(const std::string& script, const MISSION_SCRIPT_FACTS& facts);
