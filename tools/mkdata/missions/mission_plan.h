// The ten missions the data set ships: for each its map, how well its
// players start, its script's two groups and its texts. The scripts are
// written from these plans and checked against the rules every mission
// script keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr uint16_t MISSION_COUNT = 10;

/// One text of a mission's table, in both languages.
struct MISSION_TEXT {
    const char* english;
    const char* german;
};

struct MISSION_PLAN {
    uint16_t map_plan;          ///< index of the map in WORLD_PLANS
    uint8_t stock_multiplier;   ///< every player's headquarters holds the start stock this many times
    /// The groups' command lines, one a line. "{hqN}" stands for "x, y" of
    /// player N's headquarters on the map. The stock of every player comes
    /// before the commands.
    const char* settings;
    const char* commands;
    /// Text index i of the mission's table: a trigger names an even index,
    /// the next holds its follow-up or is empty.
    const MISSION_TEXT* texts;
    size_t text_count;
};

extern const MISSION_PLAN MISSION_PLANS[MISSION_COUNT];

/// The free-game page's scripts: mission numbers whose script holds both
/// groups and no command.
inline constexpr uint16_t EMPTY_MISSION_SCRIPTS[] = {1000, 1017};

/** The script of the mission as it is shipped: CR LF lines, a comment, the
 *  two groups, placeholders filled in and the stock of every player. */
std::string MissionScriptText(uint16_t mission);

/** The script of a free-game number: both groups, no command. */
std::string EmptyMissionScriptText();

/** Writes "data\missions\mis_%4.4d.rtx" of every mission and of the
 *  free-game numbers, and the texts "DATA\TXT\MISS_%3.3d" of every mission
 *  in both languages, into the current game tree. A script or text that
 *  breaks a rule stops the tool with the file and the rule. */
void MakeMissionFiles();

/// "DATA\TXT\MISS_%3.3d" of the mission, without the language.
std::string MissionTextBase(uint16_t mission);
