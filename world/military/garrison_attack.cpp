// Attacks: how many soldiers a player can send against an enemy building,
// and sending them from the nearest garrisons.
#include <algorithm>
#include <vector>

#include "world/economy/building_types.h"
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/control/game_control_block.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/military/fights.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/world_ptrs.h"

namespace {

// Estimates and carries out a player's attack on an enemy building. The count looks for a border
// mark near the target, then adds up a distance-weighted share of the soldiers in the player's
// garrisons of the target's region. Sending walks rings outward from the target and turns soldiers
// into figures bound for its flag node, each tied to a fight. Both work from the soldiers beyond
// the first and use the same percentage from the player's parameters. Looking up a building moves
// the shared MAP_CURSOR, so the target's node is copied before the next lookup.
constexpr uint8_t parameter_attack_percentage = 3;
constexpr int border_search_rings = 19;
constexpr int attack_reach = 42;
constexpr int first_attack_ring = 2;
constexpr int last_attack_ring = 47;
constexpr int saturated = 255;

uint8_t AttackPercentage(uint8_t player)
{
    // A player outside the table gets 0, which makes any garrison's share zero.
    return player < STATS_PLAYERS ? PLAYER_STATISTICS[player].parameters[parameter_attack_percentage] : 0;
}

// The first ring around the node that holds a border mark; rings + 1 when
// none does.
int BorderDistance(const MAPPOS& centre)
{
    for (int ring = 1; ring <= border_search_rings; ++ring) {
        // The walk goes on while the callback returns true and reports false when it was stopped,
        // so false means a marked node on this ring.
        const bool unmarked = WalkRing(centre, ring, [](const MAPPOS& pos) {
            return (GetNodeLayerB8Bits(pos.x, pos.y) & territory::border_mark_bits) == 0;
        });
        if (!unmarked)
            return ring;
    }
    return border_search_rings + 1;
}

}  // namespace

uint8_t CountAvailableAttackers(const GARRISON_POOL& pool, uint16_t target, uint8_t player)
{
    const BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(target) || player >= STATS_PLAYERS)
        return 0;
    const BUILDING_TYPE* row = GetBuildingType(buildings->GetRecord(target)->type);
    if (row == nullptr || !SetCursorToBuilding(target))
        return 0;
    const MAPPOS centre = MAP_CURSOR;
    // With a radius of 9, a mark on ring 9 lets the count go on, while a nearest mark on ring 10
    // ends it with 0.
    if (BorderDistance(centre) > row->territory_radius)
        return 0;
    const uint8_t region = GetNodeRegion(static_cast<int16_t>(centre.x), static_cast<int16_t>(centre.y));
    const int percentage = AttackPercentage(player);
    int total = 0;
    // The counter is wider than the 16-bit index, so it can step past the highest index without
    // wrapping.
    for (uint32_t i = 0; i <= pool.GetHighest() && i < pool.GetCapacity(); ++i) {
        const GARRISON& garrison = *pool.GetRecord(static_cast<uint16_t>(i));
        if (!garrison.IsUsed() || garrison.owner != player || garrison.present < 2 ||
            !SetCursorToBuilding(garrison.building))
            continue;
        // The lookup above has put the cursor on the garrison's building, so this compares its
        // region with the target's.
        if (GetNodeRegion(static_cast<int16_t>(MAP_CURSOR.x), static_cast<int16_t>(MAP_CURSOR.y)) != region)
            continue;
        // Far distances and large sums stop at 255 rather than wrapping
        // round to look near or small.
        const int distance = std::min(MAP_CURSOR.EuclidDistance(centre.x, centre.y), saturated);
        if (distance > attack_reach)
            continue;
        // The weight is full up to 13 nodes, then falls by one a node to 13 at the reach of 42. A
        // distance of 18 gives 55 - 18 = 37.
        const int weight = distance == 0 ? attack_reach : std::min(55 - distance, attack_reach);
        // Rounded down per garrison: five present at 50 percent and weight 37 give 4 x 50 x 37 /
        // 42 = 176, then 176 / 100 = 1. Fractions from several garrisons do not add up to another
        // soldier.
        total += ((garrison.present - 1) * percentage * weight / attack_reach) / 100;
    }
    return static_cast<uint8_t>(std::min(total, saturated));
}

// Unlike the count, this checks neither region nor border and applies no distance weight, so the
// number sent can differ from the number offered.
uint8_t GARRISON_POOL::LaunchAttack(uint16_t target, uint8_t count, uint8_t player, bool strongest_first)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(target) || player >= STATS_PLAYERS)
        return 0;
    // Done before the target's node is looked up and before a soldier is found, so the alliance
    // ends even when 0 is returned further down.
    BreakAlliance(player, buildings->GetOwner(target));
    if (!SetCursorToBuilding(target))
        return 0;
    const MAPPOS centre = MAP_CURSOR;
    MAPPOS flag_node = centre;
    flag_node.Step(DIR_FLAG_OF_BUILDING);
    const int percentage = AttackPercentage(player);
    uint8_t sent = 0;
    // The rings reach further than half of a small map and meet a building
    // again from its other side: each garrison is asked once, so that it
    // sends its percentage and not that of what it has left as well.
    std::vector<uint16_t> asked;
    const auto send_from = [&](const MAPPOS& pos) {
        if (GetNodeOwner(pos.x, pos.y) != player)
            return true;
        const uint16_t home = GetBuildingAt(pos.x, pos.y);
        if (!buildings->IsInUse(home) || std::find(asked.begin(), asked.end(), home) != asked.end())
            return true;
        // Noted before the checks below, so a building that cannot send is also dismissed after
        // one look.
        asked.push_back(home);
        const BUILDING& building = *buildings->GetRecord(home);
        const uint16_t index = building.GetGarrison();
        if (!building.IsMilitary() || !building.TestState(building_state::occupied) || !IsInUse(index) ||
            GetRecord(index)->present < 2)
            return true;
        // Two present at 50 percent give 1 x 50 / 100 = 0, so a small garrison may send nobody.
        const int leaving = (GetRecord(index)->present - 1) * percentage / 100;
        for (int i = 0; i < leaving && sent < count; ++i) {
            const GARRISON& garrison = *GetRecord(index);
            const uint8_t job = strongest_first ? garrison.StrongestRank() : garrison.WeakestRank();
            if (job == 255 || WORLD_PTRS.figures == nullptr)
                break;
            const uint16_t figure = WORLD_PTRS.figures->CreateCrossCountryFromBuilding(
                player, job, home, static_cast<uint16_t>(flag_node.x), static_cast<uint16_t>(flag_node.y));
            // A failed creation ends this garrison's turn before its counts are touched.
            if (figure == FIGURE_POOL::none)
                break;
            // Whoever leaves moves from present to away. Upkeep adds the two, so it asks for no
            // replacements while the attackers are out.
            RemoveSoldier(index, job);
            ++GetRecord(index)->away;
            WORLD_PTRS.figures->GetRecord(figure)->SetWord(figure_field::fight, CreateAttackerFight(job, figure, target));
            ++sent;
        }
        // False stops the walk of the ring once the wanted number is out.
        return sent < count;
    };
    for (int ring = first_attack_ring; ring <= last_attack_ring && sent < count; ++ring)
        WalkRing(centre, ring, send_from);
    return sent;
}
