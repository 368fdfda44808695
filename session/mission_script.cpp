// The mission-script interpreter: reads a group's command lines, checks
// every parameter against the table it will index, and runs the command's
// handler. A line whose parameter would not fit is skipped with a console
// line naming the file and the line, so a faulty script never writes
// outside the control block, the statistics or the trigger table.
#include "session/mission_script.h"

#include <cstdio>

#include "engine/core/script.h"
#include "platform/console.h"
#include "session/mission_command.h"
#include "world/control/game_control_block.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t HEADQUARTERS = 24;
constexpr int NOBODY_POSITION = 7;

}  // namespace

std::string MissionScriptPath(uint16_t mission_number)
{
    char path[40];
    std::snprintf(path, sizeof path, "data\\missions\\mis_%4.4d.rtx", mission_number);
    return path;
}

MISSION_COMMAND::MISSION_COMMAND(SCRIPT& script, const char* file_name, MISSION_SCRIPT_STATE& state)
    : script_(script), file_name_(file_name), state_(state)
{
}

void MISSION_COMMAND::Read(int count)
{
    for (int i = 0; i < count; ++i)
        p_[i] = script_.GetParameter();
}

bool MISSION_COMMAND::InRange(int i, int32_t lowest, int32_t highest, const char* what)
{
    if (p_[i] >= lowest && p_[i] <= highest)
        return true;
    char reason[96];
    std::snprintf(reason, sizeof reason, "%s %ld is out of range", what, static_cast<long>(p_[i]));
    Skip(reason);
    return false;
}

void MISSION_COMMAND::Skip(const char* reason)
{
    ++state_.run.skipped;
    // The reader counts an empty line in front of the file's first line.
    ConsolePrintf("MISSION SCRIPT %s, LINE %ld: %s, LINE SKIPPED\n", file_name_,
                  static_cast<long>(script_.LineNumber() - 1), reason);
}

bool MISSION_COMMAND::NeedWorld()
{
    if (WORLD_PTRS.world != nullptr && WORLD_PTRS.triggers != nullptr)
        return true;
    Skip("no world is loaded");
    return false;
}

MISSION_SCRIPT_RUN RunMissionScript(uint16_t mission_number, const char* group)
{
    return RunMissionScriptFile(MissionScriptPath(mission_number).c_str(), group, false);
}

MISSION_SCRIPT_RUN RunMissionScriptFile(const char* file_name, const char* group, bool throw_errors)
{
    KEYWORDLIST keywords;
    keywords.AddTable(MISSION_KEYWORDS, MISSION_KEYWORD_COUNT);
    SCRIPT script;
    script.ThrowErrors(throw_errors);
    script.Open(file_name);
    script.FindGroup(group);
    MISSION_SCRIPT_STATE state;
    while (script.ReadLine() != nullptr) {
        const SCRIPT_LINE_KIND kind = script.LineKind();
        if (kind == line_group)
            break;
        if (kind != line_marked)
            continue;
        ++state.run.commands;
        // The keyword is the first word after the '!'.
        const char* keyword = script.GetCommand();
        MISSION_COMMAND command(script, file_name, state);
        const int32_t id = keywords.FindId(keyword);
        if (id == 0) {
            char reason[96];
            std::snprintf(reason, sizeof reason, "unknown keyword \"%.63s\"", keyword);
            command.Skip(reason);
            continue;
        }
        command.Run(id);
    }
    return state.run;
}

int PlaceMissionHeadquarters()
{
    if (WORLD_PTRS.world == nullptr)
        return 0;
    int placed = 0;
    for (int position = 0; position < NOBODY_POSITION; ++position) {
        const HQ_POSITION& at = GAME_CONTROL.hq_positions[position];
        if (at.x == CONTROL_NO_POSITION)
            continue;
        if (WORLD_PTRS.world->PlaceBuilding(at.x, at.y, HEADQUARTERS, static_cast<uint8_t>(position)) != 0xFFFF)
            ++placed;
    }
    return placed;
}
