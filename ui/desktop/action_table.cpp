// The conditions of the action popup's entries, the walk over a chain, the
// building choice and the attack presets.
#include "ui/desktop/action_table.h"

#include "world/control/game_control_block.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_rules.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

// Decides what a player may be offered at one map node: which entries of a chain to show, which
// building types fit and which soldier counts to propose. The condition functions share one
// signature because ACTION_TABLE stores them as pointers, and WalkActionChain calls them through
// it. A selected entry then leads to another walk over its sub-chain, or to a panel filled by
// BuildingChoices or AttackPresets. All answers come from the current world, control and
// statistics globals, which are only read here; results go into the caller's arrays.
constexpr uint16_t NONE = 0xFFFF;

bool Own(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return GetNodeOwner(x, y) == context.player;
}

/// The building record at the node, or null.
const BUILDING* BuildingAt(int16_t x, int16_t y)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    const uint16_t index = GetBuildingAt(x, y);
    // GetRecord is reached only with an index the pool reports as in use, so callers have just
    // null to test for.
    if (buildings == nullptr || !buildings->IsInUse(index))
        return nullptr;
    return buildings->GetRecord(index);
}

uint16_t FlagAt(int16_t x, int16_t y)
{
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    const uint16_t flag = GetFlagAt(x, y);
    // A missing pool and an unused flag both become NONE, so the conditions compare against a
    // single value.
    return flags != nullptr && flags->IsUsed(flag) ? flag : NONE;
}

bool MissionEnabled(const ACTION_CONTEXT& context, uint8_t type)
{
    // The test of the player number also guards the array index below; a player without statistics
    // is not restricted.
    if (GAME_CONTROL.game_mode != game_mode_mission || context.cheat_mode || context.player >= STATS_PLAYERS)
        return true;
    return PLAYER_STATISTICS[context.player].building_enabled[type] != 0;
}

}  // namespace

bool AlwaysOffered(const ACTION_CONTEXT&, int16_t, int16_t)
{
    // The walk calls every condition without a null test, so an unconditional entry still needs a
    // function.
    return true;
}

bool CheatHeadquartersSite(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    // Own is not asked, since this site must belong to nobody. The player number is checked before
    // it indexes the control slots.
    return context.cheat_mode && context.player < CONTROL_PLAYERS &&
           GAME_CONTROL.slots[context.player].control_type != control_out_of_game && IsUnclaimedSite(x, y);
}

bool CanBuildSmallHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    // CanBuildSmall is not told who asks, so ownership has to be tested separately; the medium,
    // large and mine conditions follow the same pattern.
    return Own(context, x, y) && CanBuildSmall(x, y);
}

bool CanBuildMediumHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return Own(context, x, y) && CanBuildMedium(x, y);
}

bool CanBuildLargeHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return Own(context, x, y) && CanBuildLarge(x, y);
}

bool CanBuildMineHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return Own(context, x, y) && CanBuildMine(x, y);
}

bool CanBuildSmallOrMineHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    // Opens the row with all four building tabs. Medium and large are not asked here, so a node
    // that passed only those would get no building tab at all.
    return CanBuildSmallHere(context, x, y) || CanBuildMineHere(context, x, y);
}

bool CanPlaceFlagHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return Own(context, x, y) && CanPlaceFlagAt(x, y);
}

bool CanPlaceFlagAwayFromWater(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    // Exact counterpart of CanPlaceFlagAtWater: where a flag can be placed, one of the two holds,
    // so the flag tab's row is not empty.
    return CanPlaceFlagHere(context, x, y) && !IsNodeAtNavigableWater(x, y);
}

bool CanPlaceFlagAtWater(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return CanPlaceFlagHere(context, x, y) && IsNodeAtNavigableWater(x, y);
}

bool OwnFlagHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return Own(context, x, y) && FlagAt(x, y) != NONE;
}

bool OwnFlagAtWater(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return OwnFlagHere(context, x, y) && IsNodeAtNavigableWater(x, y);
}

bool OwnBuildingNotHeadquarters(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    const BUILDING* building = BuildingAt(x, y);
    return Own(context, x, y) && building != nullptr && building->type != building_type::headquarters;
}

bool OwnFlagRemovable(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    const uint16_t flag = FlagAt(x, y);
    if (!Own(context, x, y) || flag == NONE || WORLD_PTRS.world == nullptr)
        return false;
    const uint16_t building = WORLD_PTRS.world->GetFlagBuilding(flag);
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    // Only a headquarters in use keeps its flag from being removed; a flag with no building, or
    // with any other building, passes.
    return buildings == nullptr || !buildings->IsInUse(building) ||
           buildings->GetRecord(building)->type != building_type::headquarters;
}

bool OwnRoadHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    return Own(context, x, y) && WORLD_PTRS.world != nullptr &&
           WORLD_PTRS.world->FindRoadAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y)) != NONE;
}

bool AttackableBuildingHere(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    const BUILDING* building = BuildingAt(x, y);
    // Any node that is not the player's gets this far; the building must then pass both the
    // occupied state and the military test.
    return !Own(context, x, y) && building != nullptr && building->TestState(building_state::occupied) != 0 &&
           building->IsOccupiedMilitary();
}

bool OwnFlagNotAtOccupiedStore(const ACTION_CONTEXT& context, int16_t x, int16_t y)
{
    const uint16_t flag = FlagAt(x, y);
    return Own(context, x, y) && flag != NONE && IsFlagFreeOfOccupiedStore(flag);
}

int WalkActionChain(int16_t first, const ACTION_CONTEXT& context, int16_t x, int16_t y,
                    int16_t (&entries)[ACTION_ROW_MAX])
{
    return WalkActionChain(ACTION_TABLE, ACTION_COUNT, first, context, x, y, entries);
}

int WalkActionChain(const ACTION_ENTRY* table, int count, int16_t first, const ACTION_CONTEXT& context, int16_t x,
                    int16_t y, int16_t (&entries)[ACTION_ROW_MAX])
{
    int shown = 0;
    // A chain never holds more entries than the table: a bad link cannot loop.
    for (int e = first, walked = 0; e >= 0 && e < count && walked < count && shown < ACTION_ROW_MAX;
         e = table[e].next, ++walked) {
        // A failing entry is skipped, but its next link is still followed, so a hidden button does
        // not cut off those behind it.
        if (table[e].condition(context, x, y))
            entries[shown++] = static_cast<int16_t>(e);
    }
    return shown;
}

int BuildingChoices(const ACTION_CONTEXT& context, uint8_t size_class, int16_t x, int16_t y, uint8_t (&types)[32])
{
    int count = 0;
    for (int t = 0; t < building_type::count; ++t) {
        const auto type = static_cast<uint8_t>(t);
        const BUILDING_TYPE& record = BUILDING_TYPES[t];
        // Only the size class is compared. Whether the node can carry that size is left to the
        // condition of the tab that opens the panel.
        if (record.size_class != size_class || type == building_type::headquarters || !MissionEnabled(context, type))
            continue;
        if (record.category == building_category::military && !IsMilitarySiteAllowed(x, y, context.player))
            continue;
        if (type == building_type::harbour && !IsHarbourSite(x, y))
            continue;
        types[count++] = type;
    }
    return count;
}

int AttackPresets(int available, int (&presets)[4])
{
    if (available <= 0)
        return 0;
    const int k = available < 4 ? available : 4;
    // h is a quarter of the available number in hundredths, or 100 when fewer than four are
    // available. For 10 it is 250, so the middle presets are 500 / 100 = 5 and 750 / 100 = 7,
    // rounded down, giving 1, 5, 7, 10.
    const int h = k == 4 ? available * 25 : available * 100 / k;
    presets[0] = 1;
    for (int i = 1; i <= k - 2; ++i) presets[i] = (i + 1) * h / 100;
    // With one soldier this writes the same slot as the first preset; with two the loop does not
    // run. Slots past k stay untouched.
    presets[k - 1] = available;
    return k;
}
