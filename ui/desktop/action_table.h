// ACTION_TABLE: what the action popup may offer at a node, as 28 linked
// entries, each with a condition on the node. The popup walks a chain of
// entries and shows a button for each whose condition holds; a selected
// entry shows its sub-chain in a second row, and a panel below: the
// buildings of one size that fit, or the attack settings. The walks, the
// building choice and the attack presets are here too, apart from the
// window, so that what is offered where can be asked without a screen.
#pragma once

#include <cstdint>

/// Who asks: the player of the desktop, and what the game's state adds.
struct ACTION_CONTEXT {
    uint8_t player = 0;
    bool cheat_mode = false;
};

using ACTION_CONDITION = bool (*)(const ACTION_CONTEXT& context, int16_t x, int16_t y);

namespace action_panel {
inline constexpr uint8_t none = 0;
inline constexpr uint8_t buildings = 1;  ///< the building choice of the entry's size class
inline constexpr uint8_t attack = 2;
}  // namespace action_panel

/// Commands of the popup's buttons.
namespace action_command {
inline constexpr uint16_t cheat_headquarters = 11101;
inline constexpr uint16_t demolish = 11102;
inline constexpr uint16_t remove_flag = 11103;
inline constexpr uint16_t remove_road = 11104;
inline constexpr uint16_t select_main = 11105;
inline constexpr uint16_t select_sub = 11106;
inline constexpr uint16_t select_with_panel = 11107;
inline constexpr uint16_t place_flag = 11108;
inline constexpr uint16_t place_water_flag = 11109;
inline constexpr uint16_t build_road = 11110;
inline constexpr uint16_t build_water_route = 11111;
inline constexpr uint16_t view_window = 11115;
inline constexpr uint16_t geologist = 11116;
inline constexpr uint16_t scout = 11117;
inline constexpr uint16_t labels = 11118;
inline constexpr uint16_t headquarters = 11119;
inline constexpr uint16_t cancel_road = 11120;
inline constexpr uint16_t first_building = 11121;  ///< + building type 0-31
inline constexpr uint16_t attack = 11154;
inline constexpr uint16_t fewer_soldiers = 11156;
inline constexpr uint16_t more_soldiers = 11157;
inline constexpr uint16_t first_preset = 11158;  ///< + preset 0-3
inline constexpr uint16_t strongest_first = 11163;
inline constexpr uint16_t weakest_first = 11164;
}  // namespace action_command

struct ACTION_ENTRY {
    static constexpr int16_t end = -1;

    ACTION_CONDITION condition;
    char picture[10];   ///< GUI picture name, zero padded
    uint16_t style;     ///< 1: a tab that selects (a row or panel below), 0: a command
    uint16_t command;
    int32_t text;       ///< help text id
    int16_t next;       ///< next entry of the chain, -1 end
    int16_t sub_chain;  ///< first entry of the row below, -1 none
    uint8_t panel;      ///< action_panel
    uint8_t size_class; ///< of a building-choice panel
};

inline constexpr int ACTION_COUNT = 28;
extern const ACTION_ENTRY ACTION_TABLE[ACTION_COUNT];

/// The first entries of the main row: normally, and while road building.
inline constexpr int16_t MAIN_CHAIN = 0;
inline constexpr int16_t ROAD_BUILDING_CHAIN = 19;
/// A row shows at most this many buttons.
inline constexpr int ACTION_ROW_MAX = 5;

/** The entries of the chain from `first` whose conditions hold at the node,
 *  at most 5 (the walk stops at the fifth); their number. */
int WalkActionChain(int16_t first, const ACTION_CONTEXT& context, int16_t x, int16_t y,
                    int16_t (&entries)[ACTION_ROW_MAX]);
/** The same over another table of `count` entries. */
int WalkActionChain(const ACTION_ENTRY* table, int count, int16_t first, const ACTION_CONTEXT& context, int16_t x,
                    int16_t y, int16_t (&entries)[ACTION_ROW_MAX]);

/** The building types of the size class that the player may place at the
 *  node, in type order: never the headquarters, the harbour only on harbour
 *  places, military buildings only where they are allowed, and in a
 *  mission only the types the mission enabled (all in cheat mode); their
 *  number. */
int BuildingChoices(const ACTION_CONTEXT& context, uint8_t size_class, int16_t x, int16_t y, uint8_t (&types)[32]);

/** The soldier counts the attack panel offers when `available` soldiers
 *  may attack: 1, the available number and up to two between; their
 *  number (0 when none is available). */
int AttackPresets(int available, int (&presets)[4]);

// The conditions of the entries (own: the node is the player's).
bool CheatHeadquartersSite(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanBuildSmallHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanBuildMediumHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanBuildLargeHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanBuildMineHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanBuildSmallOrMineHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanPlaceFlagHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanPlaceFlagAwayFromWater(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool CanPlaceFlagAtWater(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool OwnFlagHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool OwnFlagAtWater(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool OwnBuildingNotHeadquarters(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool OwnFlagRemovable(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool OwnRoadHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool AttackableBuildingHere(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool OwnFlagNotAtOccupiedStore(const ACTION_CONTEXT& context, int16_t x, int16_t y);
bool AlwaysOffered(const ACTION_CONTEXT& context, int16_t x, int16_t y);
