// The conquering player: its plan of buildings, its military settings and
// its choice of when and where to attack.
#include "tools/economy_script/conquest_script.h"

#include <algorithm>
#include <iterator>

#include "engine/gfx/map_layers.h"
#include "world/map/map_node.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/map/terrain_generation.h"
#include "world/map/wrapped_offset.h"
#include "world/players/player_stats.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/world.h"

namespace {

constexpr uint8_t gold_mine = 18;
constexpr uint8_t mint = 15;
constexpr uint8_t barracks = 27;
constexpr uint8_t fortress = 28;
constexpr uint8_t gold_bits = deposit_kind::GOLD << 3;
constexpr uint8_t ware_coal = 11;
constexpr uint8_t ware_gold = 13;
constexpr uint8_t ware_coin = 15;
// What a mine's miner eats; each unit brings up one unit of ore.
constexpr uint8_t foods[] = {6, 7, 8};

// The player's settings of the military window: every soldier but one of
// a garrison may attack, and garrisons are kept full whatever the threat.
constexpr uint8_t parameter_attack_percentage = 3;
constexpr uint8_t parameter_first_occupancy = 4;
constexpr uint8_t occupancy_levels = 3;
constexpr uint8_t full = 100;

}  // namespace

CONQUEST_SCRIPT::CONQUEST_SCRIPT(WORLD& world, uint8_t player, uint8_t rival)
    : world_(world), economy_(world), player_(player), rival_(rival)
{
    Plan();
}

void CONQUEST_SCRIPT::Plan()
{
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t rx = 0;
    uint16_t ry = 0;
    if (!FindPlayerHeadquarters(player_, &x, &y) || !FindPlayerHeadquarters(rival_, &rx, &ry))
        return;
    // The gold nearest to the headquarters, on the player's land.
    MAP_NODE gold{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    const MAP_NODE home = gold;
    for (int ring = 1; ring <= gold_search_rings && gold.x == home.x && gold.y == home.y; ++ring) {
        WalkRingNodes(home, ring, [&](MAP_NODE node) {
            if (GetResourceKind(node.x, node.y) != gold_bits || GetResourceAmount(node.x, node.y) == 0 ||
                GetNodeOwner(node.x, node.y) != player_)
                return true;
            gold = node;
            return false;
        });
    }
    const int dx = WrappedOffset(rx - x, MAP_LAYERS.width);
    const int dy = WrappedOffset(ry - y, MAP_LAYERS.height);
    const MAPPOS at(x, y, MAP_LAYERS.width, MAP_LAYERS.height);
    const int distance = std::max(1, at.Distance(rx, ry));
    // The front: `front_distance` nodes towards the rival, `aside` rows off
    // that line.
    const auto front = [&](uint8_t type, int aside) {
        return PLAN_STEP{type, static_cast<int16_t>(dx * front_distance / distance),
                         static_cast<int16_t>(dy * front_distance / distance + aside)};
    };
    plan_ = {
        {gold_mine, static_cast<int16_t>(WrappedOffset(gold.x - x, MAP_LAYERS.width)),
         static_cast<int16_t>(WrappedOffset(gold.y - y, MAP_LAYERS.height))},
        {mint, 0, 0},
        front(fortress, -3),
        front(fortress, 3),
        front(barracks, 0),
    };
}

int CONQUEST_SCRIPT::StrongSoldiers() const
{
    const GARRISON_POOL& garrisons = *world_.garrisons;
    int strong = 0;
    for (uint32_t i = 0; i <= garrisons.GetHighest() && i < garrisons.GetCapacity(); ++i) {
        const GARRISON& garrison = *garrisons.GetRecord(static_cast<uint16_t>(i));
        if (!garrison.IsUsed() || garrison.owner != player_)
            continue;
        for (int rank = strong_rank; rank < 5; ++rank) strong += garrison.ranks[rank];
    }
    return strong;
}

uint16_t CONQUEST_SCRIPT::Target(uint8_t* available) const
{
    uint16_t x = 0;
    uint16_t y = 0;
    *available = 0;
    if (!FindPlayerHeadquarters(rival_, &x, &y))
        return ECONOMY_SCRIPT::none;
    return economy_.AttackTarget(player_, rival_, x, y, available);
}

uint8_t CONQUEST_SCRIPT::Turn()
{
    PLAYER_STATS& stats = PLAYER_STATISTICS[player_];
    stats.parameters[parameter_attack_percentage] = full;
    for (uint8_t level = 0; level < occupancy_levels; ++level) stats.parameters[parameter_first_occupancy + level] = full;
    if (Placed() < PlanLength())
        economy_.Grow(player_, plan_);
    // While coins still come, only a wave of promoted soldiers goes out;
    // once none can (or the strong have stopped growing in number, as when
    // the mint is cut off), every soldier that may leave goes, strongest
    // first.
    const int strong = StrongSoldiers();
    ++turn_;
    if (strong > strongest_) {
        strongest_ = strong;
        rise_turn_ = turn_;
    }
    const bool promoting = CoinsToCome() && turn_ - rise_turn_ < patience_turns;
    if (promoting && strong < ready_soldiers)
        return 0;
    uint8_t available = 0;
    const uint16_t target = Target(&available);
    if (target == ECONOMY_SCRIPT::none)
        return 0;
    const auto count = static_cast<uint8_t>(promoting ? std::min<int>(available, strong) : available);
    const uint8_t sent = world_.garrisons->LaunchAttack(target, count, player_, true);
    if (sent != 0) {
        strongest_ = StrongSoldiers();
        rise_turn_ = turn_;
    }
    return sent;
}

bool CONQUEST_SCRIPT::CoinsToCome() const
{
    const bool gold = GetPlayerWareCount(player_, ware_gold) != 0 ||
                      std::any_of(std::begin(foods), std::end(foods),
                                  [&](uint8_t food) { return GetPlayerWareCount(player_, food) != 0; });
    return GetPlayerWareCount(player_, ware_coin) != 0 || (gold && GetPlayerWareCount(player_, ware_coal) != 0);
}
