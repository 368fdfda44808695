// Writes the mission scripts and the mission texts, each checked first: a
// script against the rules of mission scripts, a text against the rules of
// text tables and against the room of the portrait box that shows it.
#include <cstdio>
#include <vector>

#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/missions/mission_check.h"
#include "tools/mkdata/missions/mission_plan.h"
#include "tools/mkdata/missions/mission_text_room.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/text_file.h"
#include "tools/mkdata/text_files.h"
#include "tools/mkdata/worlds/world_fields.h"
#include "tools/mkdata/worlds/world_plan.h"
#include "world/economy/hq_start_stock.h"

namespace {

// Builds each mission's script and text tables from its plan and writes them into the DATA
// folders. MakeMissionFiles drives it: the script is put together from settings, start stock and
// commands, checked against facts taken from the same plan, and written only when no rule is
// broken; the mission's texts follow. A failure throws MKDATA_ERROR, so later missions are not
// written, while files already written stay.
constexpr int16_t kStockWare = 0;

std::string ScriptPath(uint16_t number)
{
    // Number 7 gives MIS_0007.RTX; even a five-digit number fits the 40 bytes.
    char path[40];
    std::snprintf(path, sizeof path, "DATA\\MISSIONS\\MIS_%4.4d.RTX", number);
    return path;
}

/// The lines with "\n" ends as CR LF lines, "{hqN}" filled in.
std::string Lines(const char* text, const std::vector<WORLD_START>& starts)
{
    // With player 1 starting at 40, 52, "{hq1}" becomes "40, 52", the form in which a command
    // takes two coordinates.
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        if (p[0] == '{' && p[1] == 'h' && p[2] == 'q' && p[4] == '}') {
            // Only one digit is read. A character below '0' wraps to a huge size_t, so the
            // comparison with the number of starts refuses it too.
            const size_t player = size_t(p[3] - '0');
            if (player >= starts.size())
                throw MKDATA_ERROR("a headquarters the map does not have", text);
            out += std::to_string(starts[player].x) + ", " + std::to_string(starts[player].y);
            // Together with the loop's own step this passes the five characters of the mark.
            p += 4;
        } else if (*p == '\n') {
            out += "\r\n";
        } else {
            out += *p;
        }
    }
    return out;
}

/// Every player's headquarters gets the start stock, multiplied.
std::string StockLines(uint8_t players, uint8_t multiplier)
{
    std::string out = "# The start stock of every player.\r\n";
    for (uint8_t p = 0; p < players; ++p) {
        // The stock lines that follow apply to the player selected here, so this line must come
        // before them.
        out += "!SET_ACT_PLAYER " + std::to_string(p) + "\r\n";
        // The stock table has no length; an entry of kind -1 ends it.
        for (const HQ_STOCK_ENTRY* e = HQ_START_STOCK; e->kind != -1; ++e) {
            // Multiplied as int, so the product does not wrap at 255; one above 255 breaks the
            // range of ADD_WARE and ADD_PEOPLE in the check.
            const int count = e->count * multiplier;
            if (count == 0)
                continue;
            out += std::string(e->kind == kStockWare ? "!ADD_WARE " : "!ADD_PEOPLE ") + std::to_string(e->id) + ", " +
                   std::to_string(count) + "\r\n";
        }
    }
    // Selects player 0 again, so that the plan's own commands, which come next, do not fall to the
    // last player.
    return out + "!SET_ACT_PLAYER 0\r\n";
}

MISSION_SCRIPT_FACTS FactsOf(uint16_t mission)
{
    const MISSION_PLAN& plan = MISSION_PLANS[mission];
    MISSION_SCRIPT_FACTS facts;
    facts.mission = mission;
    facts.map_players = WORLD_PLANS[plan.map_plan].players;
    // The position in the vector is the text id, so empty texts are entered as false and not left
    // out.
    for (size_t i = 0; i < plan.text_count; ++i) facts.texts.push_back(plan.texts[i].english[0] != '\0');
    return facts;
}

void WriteMissionTexts(uint16_t mission, FONT& font)
{
    const MISSION_PLAN& plan = MISSION_PLANS[mission];
    std::vector<TEXT_ROW> rows;
    for (size_t i = 0; i < plan.text_count; ++i) {
        const MISSION_TEXT& text = plan.texts[i];
        // The two tests differ only when exactly one language is empty.
        if ((text.english[0] == '\0') != (text.german[0] == '\0'))
            throw MKDATA_ERROR("a text in one language only", MissionTextBase(mission) + ", " + std::to_string(i));
        if (text.english[0] == '\0')
            continue;  // no follow-up: the index stays empty
        // The row carries its index, so a skipped text does not shift the ids after it.
        rows.push_back({uint16_t(i), text.english, text.german, TEXT_SHOWN::text_view, TEXT_FONT::font11, 0, ""});
        // Odd texts were measured with the even one before them: text 4 is tried together with 5,
        // then 5 is passed over.
        if (i % 2 != 0)
            continue;
        // A trigger's text is shown together with its follow-up.
        const MISSION_TEXT* follow = i + 1 < plan.text_count ? &plan.texts[i + 1] : nullptr;
        for (const bool german : {false, true}) {
            const char* first = german ? text.german : text.english;
            const char* second = follow == nullptr ? "" : german ? follow->german : follow->english;
            if (!MissionTextFits(first, second, font))
                throw MKDATA_ERROR("a mission text does not fit the portrait box",
                                   MissionTextBase(mission) + (german ? ".GER, " : ".ENG, ") + std::to_string(i));
        }
    }
    // All texts are checked before this call, so a bad one leaves neither table written. The full
    // count goes along because empty texts have no row.
    WriteTextTableFiles(MissionTextBase(mission), uint16_t(plan.text_count), rows);
}

}  // namespace

std::string MissionTextBase(uint16_t mission)
{
    // The name has no extension; mission 3 gives DATA\TXT\MISS_003, to which .GER or .ENG is
    // added.
    char base[32];
    std::snprintf(base, sizeof base, "DATA\\TXT\\MISS_%3.3d", mission);
    return base;
}

std::string MissionScriptText(uint16_t mission)
{
    const MISSION_PLAN& plan = MISSION_PLANS[mission];
    const WORLD_PLAN& map = WORLD_PLANS[plan.map_plan];
    const std::vector<WORLD_START> starts = PlanStarts(map);
    // The settings text must end with a newline of its own, as the next group's heading is
    // appended directly.
    return "# Mission " + std::to_string(mission + 1) + ": " + map.title + "\r\n[GLOBAL_MAP_SETTINGS]\r\n" +
           Lines(plan.settings, starts) + "[MAPCOMMANDS]\r\n" + StockLines(map.players, plan.stock_multiplier) +
           Lines(plan.commands, starts);
}

std::string EmptyMissionScriptText()
{
    return "# A free game: nothing to set, nothing to place.\r\n[GLOBAL_MAP_SETTINGS]\r\n[MAPCOMMANDS]\r\n";
}

void MakeMissionFiles()
{
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\MISSIONS");
    MakeDosFolder("DATA\\TXT");
    // One font measures the texts of all missions.
    const OWNED<FONT> font(MakeFont11());
    for (uint16_t mission = 0; mission < MISSION_COUNT; ++mission) {
        const std::string script = MissionScriptText(mission);
        // The check comes before the write, so a script that breaks a rule never reaches the disk.
        const std::string broken = MissionScriptRuleBroken(script, FactsOf(mission));
        if (!broken.empty())
            throw MKDATA_ERROR(broken.c_str(), ScriptPath(mission));
        WriteBytesFile(ScriptPath(mission).c_str(), script);
        WriteMissionTexts(mission, *font);
    }
    for (const uint16_t number : EMPTY_MISSION_SCRIPTS)
        WriteBytesFile(ScriptPath(number).c_str(), EmptyMissionScriptText());
}
