// The commands a shipped mission script may use and their ranges. The
// climate comes from the map, so GLOBAL_SET_PATTERN is not among them, and
// the headquarters stand where the map puts them, so FM_HQ_POS is not.
#include <cstring>

#include "tools/mkdata/missions/mission_command_rules.h"

namespace {

// Holds the commands a mission script may use as a constant table, one row for each, and looks a
// row up by keyword. The named ranges are shared by the rows, so widening one changes the check of
// every command that uses it. A caller reads a row's parameter count first, then that many ranges,
// and the three positions only where makes_trigger is set. Nothing here is changed at run time.
constexpr PARAMETER_RANGE kTrigger = {0, 99};
constexpr PARAMETER_RANGE kCollect = {0, 255};
constexpr PARAMETER_RANGE kText = {-1, 32767};
constexpr PARAMETER_RANGE kPlayer = {0, 7};
constexpr PARAMETER_RANGE kType = {0, 31};
constexpr PARAMETER_RANGE kWare = {0, 30};
constexpr PARAMETER_RANGE kJob = {0, 29};
constexpr PARAMETER_RANGE kCount = {0, 255};
constexpr PARAMETER_RANGE kWord = {0, 65535};
constexpr PARAMETER_RANGE kCoordinate = {0, 255};
constexpr PARAMETER_RANGE kTypeOrNone = {0, 255};
constexpr PARAMETER_RANGE kMission = {0, 99};

// The rows are filled by position, so their order must follow the fields of MISSION_COMMAND_RULE.
// The count must equal the number of ranges given, since the unused ones of the nine are zero and
// would read as a range of 0 to 0. Kind 0 also belongs to MET_END_EVENT, so makes_trigger alone
// tells whether the kind counts. In MET_HOUSE_AMOUNT the collecting trigger is parameter 1, the
// subject 2, and the texts 4 and 5, counted from 0.
const MISSION_COMMAND_RULE kRules[] = {
    {"LOAD_MISSION_TEXTS", true, 1, {{0, 999}}, false, 0, -1, -1, -1},
    {"GLOBAL_ADD_COMPUTER_PLAYER", true, 2, {kPlayer, {0, 11}}, false, 0, -1, -1, -1},
    {"GLOBAL_SET_MAP", true, 1, {{-32768, 32767}}, false, 0, -1, -1, -1},
    {"GLOBAL_SET_BOBS", true, 1, {{1, 1}}, false, 0, -1, -1, -1},
    {"GLOBAL_SET_HQ_BOBS", true, 3, {kWord, kWord, kWord}, false, 0, -1, -1, -1},
    {"GLOBAL_SET_COMPUTER_BARRIER", true, 3, {{1, 255}, kCoordinate, kCoordinate}, false, 0, -1, -1, -1},
    {"GLOBAL_SET_COMPUTER_ALLIANCE", true, 2, {kPlayer, kPlayer}, false, 0, -1, -1, -1},
    {"FM_MAX_PLAYER", true, 1, {{1, 7}}, false, 0, -1, -1, -1},
    {"FM_MAX_HUMAN", true, 1, {{1, 2}}, false, 0, -1, -1, -1},
    {"SET_ACT_PLAYER", false, 1, {kPlayer}, false, 0, -1, -1, -1},
    {"SET_HOUSE", false, 3, {kType, kCoordinate, kCoordinate}, false, 0, -1, -1, -1},
    {"ADD_WARE", false, 2, {kWare, kCount}, false, 0, -1, -1, -1},
    {"ADD_PEOPLE", false, 2, {kJob, kCount}, false, 0, -1, -1, -1},
    {"ENABLE_HOUSE", false, 1, {kType}, false, 0, -1, -1, -1},
    {"ENABLE_ALL_HOUSES", false, 0, {}, false, 0, -1, -1, -1},
    {"DISABLE_HOUSE", false, 1, {kType}, false, 0, -1, -1, -1},
    {"ADD_ANIMAL", false, 4, {{0, 9}, kCount, kCoordinate, kCoordinate}, false, 0, -1, -1, -1},
    {"MET_POSITION_OCCUPIED", false, 7, {kTrigger, kCollect, kCoordinate, kCoordinate, kText, kText, kWord}, true, 1, 1, 4, -1},
    {"MET_POSITION_EXPLORED", false, 7, {kTrigger, kCollect, kCoordinate, kCoordinate, kText, kText, kWord}, true, 2, 1, 4, -1},
    {"MET_CLEAR_ACT_EVENTS", false, 0, {}, false, 0, -1, -1, -1},
    {"MET_ADD_AS_ACT_EVENT", false, 1, {kTrigger}, false, 0, -1, -1, -1},
    {"MET_END_EVENT", false, 9,
     {kTrigger, kCollect, {1, 255}, kTypeOrNone, kTypeOrNone, kTypeOrNone, kTypeOrNone, kText, kText}, true, 0, 1, 7, -1},
    {"MET_HOUSE_AMOUNT", false, 6, {kTrigger, kCollect, kType, kWord, kText, kText}, true, 4, 1, 4, 2},
    {"MET_PEOPLE_AMOUNT", false, 6, {kTrigger, kCollect, kJob, kWord, kText, kText}, true, 6, 1, 4, 2},
    {"MET_WARE_AMOUNT", false, 6, {kTrigger, kCollect, kWare, kWord, kText, kText}, true, 3, 1, 4, 2},
    {"MET_LAND_SIZE", false, 5, {kTrigger, kCollect, kWord, kText, kText}, true, 5, 1, 3, -1},
    {"MET_CONTACT_TO_PLAYER", false, 5, {kTrigger, kCollect, kPlayer, kText, kText}, true, 17, 1, 3, 2},
    {"MET_FOUND_GOLD", false, 4, {kTrigger, kCollect, kText, kText}, true, 9, 1, 2, -1},
    {"MET_FOUND_IRON", false, 4, {kTrigger, kCollect, kText, kText}, true, 10, 1, 2, -1},
    {"MET_FOUND_COAL", false, 4, {kTrigger, kCollect, kText, kText}, true, 11, 1, 2, -1},
    {"MET_FOUND_GRANITE", false, 4, {kTrigger, kCollect, kText, kText}, true, 12, 1, 2, -1},
    {"MET_FOUND_WATER", false, 4, {kTrigger, kCollect, kText, kText}, true, 13, 1, 2, -1},
    {"MET_HOUSE_ENABLING", false, 7, {kTrigger, kTypeOrNone, kTypeOrNone, kTypeOrNone, kTypeOrNone, kTypeOrNone, kTypeOrNone},
     false, 0, -1, -1, -1},
    {"MET_DIRECT_EVENT", false, 4, {kTrigger, kCollect, kText, kText}, true, 14, 1, 2, -1},
    {"MET_SET_FINAL_EVENT", false, 4, {kTrigger, kMission, kMission, kMission}, false, 0, -1, -1, -1},
};

}  // namespace

// The keyword must not be null and comes without the "!" that starts a command in a script. The
// result points into the constant table, so it stays valid and is never freed.
const MISSION_COMMAND_RULE* FindMissionCommandRule(const char* keyword)
{
    // The comparison is exact, case included, and the first match wins, so a second row for a
    // keyword would have no effect.
    for (const MISSION_COMMAND_RULE& rule : kRules)
        if (std::strcmp(rule.keyword, keyword) == 0) return &rule;
    // FM_HQ_POS, for example, ends up here.
    return nullptr;
}
