// The computer players' looks around a point: ring walks over buildings,
// flags, trees and resources, the personality-weighted value of foreign
// buildings, the barrier test, and the cyclic walks over their own
// storehouses and foreign garrisons.
#include "ai/sectors/ring_queries.h"

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/personality/ai_personality.h"
#include "world/economy/building_types.h"
#include "world/control/game_control_block.h"
#include "world/map/map_objects.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Map lookups answer this for a node that holds nothing, and it doubles as the starting value of
// the cyclic walks and as the wildcard type in CountOwnBuildingsInRings.
constexpr uint16_t NONE = 0xFFFF;
constexpr uint8_t SITE_TASK_KIND = 4;
constexpr uint8_t BUILD_TASK_KIND = 7;
// Two rings hold 6 + 12 = 18 nodes, so ResourceSumNear reads 19 nodes with the centre.
constexpr int RESOURCE_RINGS = 2;
constexpr uint8_t RESOURCE_GROUND_BITS = 0xE0;
constexpr uint8_t MINING_GROUND = 0x40;
// The kind stays in its place within the byte and is never shifted down, so kinds compare as 0, 8,
// 16 or 24.
constexpr uint8_t RESOURCE_KIND_BITS = 0x18;

// The building on a node, or null.
const BUILDING* BuildingOn(const MAPPOS& pos)
{
    const uint16_t building = GetBuildingAt(pos.x, pos.y);
    // The order matters: the pool pointer is tested before it is used, and the record is fetched
    // only for an index in use.
    if (building == NONE || WORLD_PTRS.buildings == nullptr || !WORLD_PTRS.buildings->IsInUse(building))
        return nullptr;
    return WORLD_PTRS.buildings->GetRecord(building);
}

uint8_t CategoryOf(uint8_t type)
{
    // The bound keeps a type beyond the table from reading past its end; such a type gets category
    // 0.
    return type < building_type::count ? BUILDING_TYPES[type].category : 0;
}

// Entry of the personality's ForeignWeight for a building type.
int ForeignWeightIndex(uint8_t type)
{
    // Types 22 and 23 share entry 8 and unlisted types share entry 10, so ForeignWeight needs at
    // least 11 entries.
    switch (type) {
    case 31: return 0;
    case 18: return 1;
    case 15: return 2;
    case 19: return 3;
    case 20: return 4;
    case 14: return 5;
    case 13: return 6;
    case 12: return 7;
    case 22:
    case 23: return 8;
    case 24: return 9;
    default: return 10;
    }
}

// Military weight of a foreign building type for EnemyMilitaryScore.
int EnemyWeight(uint8_t type)
{
    switch (type) {
    case 24: return 12;
    case 25: return 1;
    case 26: return 2;
    case 27: return 4;
    case 28: return 6;
    case 31: return 2;
    default: return 0;
    }
}

// The first record in use after `previous` that passes the test, on a
// cycle over 0 .. the pool's highest index that starts at 0 after 0xFFFF or
// beyond the end and ends with `previous` itself; 0xFFFF when none passes.
template <class POOL, class TEST>
uint16_t NextInCycle(const POOL& pool, uint16_t previous, TEST test)
{
    const uint32_t highest = pool.GetHighest();
    // With a highest index of 5, a previous of 2 visits 3, 4, 5, 0, 1, 2, while a previous of 5 or
    // more visits 0 to 5. The sum is taken in 32 bits and cannot wrap.
    uint32_t index = previous == NONE || previous >= highest ? 0 : previous + 1u;
    for (uint32_t k = 0; k <= highest; ++k) {
        if (pool.IsInUse(static_cast<uint16_t>(index)) && test(*pool.GetRecord(static_cast<uint16_t>(index))))
            return static_cast<uint16_t>(index);
        index = index >= highest ? 0 : index + 1;
    }
    return NONE;
}

// Carried through the grid search's untyped context pointer: the player whose buildings are left
// out, and the running total.
struct ENEMY_SCORE {
    uint8_t player;
    int score;
};

uint8_t ScoreForeignBuilding(void* context)
{
    // The context must be an ENEMY_SCORE, as EnemyMilitaryScore passes. The node under test is
    // read from MAP_CURSOR, and the owner comes from the building itself, not from the node as in
    // the ring queries. The answer is the same for each node; the result is what gathers in score.
    auto& search = *static_cast<ENEMY_SCORE*>(context);
    if (const BUILDING* building = BuildingOn(MAP_CURSOR); building != nullptr && building->GetOwner() != search.player)
        search.score += EnemyWeight(building->type);
    return grid_search::test_accept;
}

}  // namespace

bool HasOwnBuildingOfTypeInRings(uint8_t type, int x, int y, int rings, uint8_t player)
{
    // The visitor returns false on a match, which stops the walk and makes WalkRings return false;
    // the negation turns that into "found". With zero rings nothing is visited and the answer is
    // false.
    return !WalkRings(x, y, rings, [&](const MAPPOS& pos) {
        const BUILDING* building = BuildingOn(pos);
        return building == nullptr || building->type != type || GetNodeOwner(pos.x, pos.y) != player;
    });
}

int CountOwnBuildingsInRings(uint16_t type, int x, int y, int rings, uint8_t player)
{
    // Visited nodes are not remembered. Five rings make 90 visits, more than the 64 nodes of an 8
    // x 8 map, so a walk that wide meets some nodes again and counts their buildings again.
    int count = 0;
    WalkRings(x, y, rings, [&](const MAPPOS& pos) {
        const BUILDING* building = BuildingOn(pos);
        if (building != nullptr && (type == NONE || building->type == type) && GetNodeOwner(pos.x, pos.y) == player)
            ++count;
        return true;
    });
    return count;
}

bool MilitaryBuildingInRings(int x, int y, int rings)
{
    // Found by the same negated walk as in HasOwnBuildingOfTypeInRings. Neither the owner nor the
    // building's state is tested, so an unfinished military building counts too.
    return !WalkRings(x, y, rings, [](const MAPPOS& pos) {
        const BUILDING* building = BuildingOn(pos);
        return building == nullptr || CategoryOf(building->type) != building_category::military;
    });
}

int CountTreesInRings(int x, int y, int rings)
{
    int count = 0;
    WalkRings(x, y, rings, [&](const MAPPOS& pos) {
        if (GetGrownTreeKind(pos.x, pos.y) != NONE)
            ++count;
        return true;
    });
    return count;
}

uint16_t FindOwnFlagInRings(int x, int y, int rings, uint8_t player)
{
    uint16_t found = NONE;
    WalkRings(x, y, rings, [&](const MAPPOS& pos) {
        const uint16_t flag = GetFlagAt(pos.x, pos.y);
        // The owner is read from the flag's record, so the flag must be in use first; the owner of
        // the node plays no part.
        if (flag != NONE && WORLD_PTRS.flags != nullptr && WORLD_PTRS.flags->IsUsed(flag) &&
            WORLD_PTRS.flags->GetRecord(flag)->owner == player) {
            found = flag;
            // Stopping here makes the walk's order decide: an inner ring wins over an outer one,
            // and within a ring the node reached first.
            return false;
        }
        return true;
    });
    return found;
}

int ResourceSumNear(int x, int y, uint8_t kind_value)
{
    int sum = 0;
    const auto add = [&](int nx, int ny) {
        // Both sides are compared with their bits in place. A kind passed as a small number such
        // as 2 would be masked to 0 and match kind 0 instead of 16.
        if (GetResourceUpperBits(nx, ny) == (MINING_GROUND & RESOURCE_GROUND_BITS) &&
            GetResourceKind(nx, ny) == (kind_value & RESOURCE_KIND_BITS))
            sum += GetResourceAmount(nx, ny);
    };
    // WalkRings starts with ring 1, so the centre is added on its own.
    add(x, y);
    WalkRings(x, y, RESOURCE_RINGS, [&](const MAPPOS& pos) {
        add(pos.x, pos.y);
        return true;
    });
    return sum;
}

int ForeignBuildingValue(int x, int y, int rings)
{
    const AI_PERSONALITY& personality = CurrentPersonality();
    int value = 0;
    WalkRings(x, y, rings, [&](const MAPPOS& pos) {
        const BUILDING* building = BuildingOn(pos);
        if (building != nullptr && GetNodeOwner(pos.x, pos.y) != CURRENT_AI_NUMBER) {
            const int weight = personality.ForeignWeight[ForeignWeightIndex(building->type)];
            // Integer halving drops the remainder: an unfinished building of weight 30 adds 15,
            // one of weight 25 adds 12.
            value += building->TestState(building_state::complete) != 0 ? weight : weight / 2;
        }
        return true;
    });
    return value;
}

bool RandomGate(int x, int y, int weight)
{
    (void)x, (void)y, (void)weight;
    // Each call takes a number from the world's random generator and so shifts the draws that
    // follow. A draw equal to the threshold fails.
    return WORLD_RANDOM.Get(100) < CurrentPersonality().GateThreshold;
}

bool TaskExistsNear(uint16_t building_type, int x, int y, int distance)
{
    const AI_PLAYER& player = CurrentAi();
    const MAPPOS centre(x, y, MAP_SIZE.width, MAP_SIZE.height);
    for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot) {
        const AI_TASK* task = player.GetTask(slot);
        // Only these two kinds may reach the cast below, which reads the task as an
        // AI_BUILDING_TASK.
        if (task == nullptr || (task->kind != BUILD_TASK_KIND && task->kind != SITE_TASK_KIND))
            continue;
        const auto* build = static_cast<const AI_BUILDING_TASK*>(task);
        // A building task counts for its own type, a site task for any other.
        const bool counts = task->kind == BUILD_TASK_KIND ? build->building_type == building_type
                                                          : build->building_type != building_type;
        // The distance is inclusive: a task exactly `distance` away counts.
        if (counts && centre.Distance(build->x, build->y) <= distance)
            return true;
    }
    return false;
}

bool IsInComputerBarrier(int x, int y)
{
    MAP_CURSOR.Set(x, y);
    for (const COMPUTER_BARRIER& barrier : GAME_CONTROL.computer_barriers) {
        // A radius of 0 switches an entry off. The comparison is strict, so a node exactly on the
        // radius is outside.
        if (barrier.radius != 0 && MAP_CURSOR.EuclidDistance(barrier.x, barrier.y) < barrier.radius)
            return true;
    }
    return false;
}

int EnemyMilitaryScore(uint8_t player, int x, int y, int step_limit)
{
    ENEMY_SCORE search{player, 0};
    // The search takes its budget as a byte. Without the clamp a limit of 300 would turn into 44
    // and one of -1 into 255.
    const int budget = step_limit < 0 ? 0 : step_limit > grid_search::max_budget ? grid_search::max_budget : step_limit;
    GridSearchFrom(static_cast<uint16_t>(x), static_cast<uint16_t>(y), ScoreForeignBuilding, &search,
                   static_cast<uint8_t>(budget), true);
    return search.score;
}

uint16_t NextOwnStorehouse(uint16_t previous, uint8_t player)
{
    if (WORLD_PTRS.buildings == nullptr)
        return NONE;
    // The type test is a range and relies on the storehouse types being numbered in a row. A lone
    // storehouse is returned again for itself, so a caller looping over all of them must stop at
    // the first repeat, not wait for 0xFFFF.
    return NextInCycle(*WORLD_PTRS.buildings, previous, [&](const BUILDING& building) {
        return building.TestState(building_state::complete) != 0 && building.GetOwner() == player &&
               building.type >= building_type::storehouse && building.type <= building_type::headquarters;
    });
}

uint16_t NextForeignGarrison(uint16_t previous, uint8_t player)
{
    if (WORLD_PTRS.garrisons == nullptr)
        return NONE;
    // Ownership is the garrison's own field; neither the building nor its node is consulted.
    return NextInCycle(*WORLD_PTRS.garrisons, previous,
                       [&](const GARRISON& garrison) { return garrison.owner != player; });
}
