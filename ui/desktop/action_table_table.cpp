// The entries of the action popup. Main chain 0, 2, 3, 8, 4, 22, 6, 9;
// while road building 19, 20, 21.
#include "ui/desktop/action_table.h"

namespace {

using namespace action_command;
// Holds the popup's buttons as plain data, linked by row number: next leads along a row of buttons
// and sub_chain to the row below a selected tab. Since the links are positions in the array,
// inserting or moving a row means renumbering each link to the rows that shift, as well as the
// chain starts in the header.
constexpr uint8_t NO_PANEL = action_panel::none;
constexpr uint8_t BUILDINGS = action_panel::buildings;
// Used by one entry, which has no sub-chain: its panel opens directly from the main row.
constexpr uint8_t ATTACK = action_panel::attack;

}  // namespace

// A tab carries a condition that holds whenever some entry of its sub-chain can be shown, as with
// entry 2 and the building tabs 12 to 15. The size classes there run 1, 2, 4, 3, because mines
// come last in the row. Entries 19 and 20 repeat the flag commands of 10 and 11, since an entry
// has only one next link and the road-building row must go on to 21.
const ACTION_ENTRY ACTION_TABLE[ACTION_COUNT] = {
    {CheatHeadquartersSite, "io000", 1, select_main, 249, 2, 1, NO_PANEL, 0},
    {CheatHeadquartersSite, "io000", 0, cheat_headquarters, 249, -1, -1, NO_PANEL, 0},
    {CanBuildSmallOrMineHere, "io000", 1, select_main, 230, 3, 12, NO_PANEL, 0},
    {CanPlaceFlagHere, "io027", 1, select_main, 231, 8, 10, NO_PANEL, 0},
    {OwnBuildingNotHeadquarters, "io005", 1, select_main, 233, 22, 5, NO_PANEL, 0},
    {OwnBuildingNotHeadquarters, "io014", 0, demolish, 233, -1, -1, NO_PANEL, 0},
    {OwnRoadHere, "io001", 1, select_main, 235, 9, 7, NO_PANEL, 0},
    {OwnRoadHere, "io014", 0, remove_road, 235, -1, -1, NO_PANEL, 0},
    {AttackableBuildingHere, "io007", 1, select_with_panel, 236, 4, -1, ATTACK, 0},
    {AlwaysOffered, "io018", 1, select_main, 252, -1, 16, NO_PANEL, 0},
    {CanPlaceFlagAwayFromWater, "io052", 0, place_flag, 243, 11, -1, NO_PANEL, 0},
    {CanPlaceFlagAtWater, "io076", 0, place_water_flag, 245, -1, -1, NO_PANEL, 0},
    {CanBuildSmallHere, "io049", 1, select_sub, 239, 13, -1, BUILDINGS, 1},
    {CanBuildMediumHere, "io050", 1, select_sub, 240, 14, -1, BUILDINGS, 2},
    {CanBuildLargeHere, "io051", 1, select_sub, 241, 15, -1, BUILDINGS, 4},
    {CanBuildMineHere, "io058", 1, select_sub, 242, -1, -1, BUILDINGS, 3},
    {AlwaysOffered, "io090", 0, view_window, 158, 17, -1, NO_PANEL, 0},
    {AlwaysOffered, "io206", 0, labels, 257, 18, -1, NO_PANEL, 0},
    {AlwaysOffered, "io162", 0, headquarters, 258, -1, -1, NO_PANEL, 0},
    {CanPlaceFlagAwayFromWater, "io052", 0, place_flag, 243, 20, -1, NO_PANEL, 0},
    {CanPlaceFlagAtWater, "io076", 0, place_water_flag, 245, 21, -1, NO_PANEL, 0},
    {AlwaysOffered, "io092", 0, cancel_road, 259, -1, -1, NO_PANEL, 0},
    {OwnFlagHere, "io052", 1, select_main, 234, 6, 23, NO_PANEL, 0},
    {OwnFlagHere, "io047", 0, build_road, 246, 24, -1, NO_PANEL, 0},
    {OwnFlagAtWater, "io077", 0, build_water_route, 248, 25, -1, NO_PANEL, 0},
    {OwnFlagRemovable, "io100", 0, remove_flag, 234, 26, -1, NO_PANEL, 0},
    {OwnFlagNotAtOccupiedStore, "io002", 0, geologist, 254, 27, -1, NO_PANEL, 0},
    {OwnFlagNotAtOccupiedStore, "io078", 0, scout, 255, -1, -1, NO_PANEL, 0},
};
