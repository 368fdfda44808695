// Choosing where to grow and pushing the border there.
#include "ai/modules/expansion.h"

#include <cstdlib>

#include "ai/framework/ai_context.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/module_support.h"
#include "ai/modules/road_connection.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "ai/sectors/ring_queries.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/map_node.h"
#include "world/map/node_queries.h"
#include "world/map/scratch_marks.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

#pragma pack(push, 1)
// Saved form of a target task. AI_TARGET_TASK::Save fills it by position, so the order of the
// fields must stay in step with the brace list there.
struct TARGET_DATA {
    uint16_t x;
    uint16_t y;
    uint16_t mode;
    uint16_t reserved_word;
    uint16_t step_limit;
};
// Saved form of a push, filled by position in AI_PUSH_TASK::Save in the same way.
struct PUSH_DATA {
    uint16_t target_x;
    uint16_t target_y;
    uint16_t state;
    uint16_t site_x;
    uint16_t site_y;
    uint16_t building;
};
// The planner's saved state. Packing matters here: with natural alignment two bytes of padding
// would follow think_counter, and the record would grow from 26 to 28 bytes.
struct EXPANSION_DATA {
    uint16_t think_counter;
    uint32_t storehouse_cursor_a;
    uint32_t storehouse_cursor_b;
    uint8_t unused[16];
};
#pragma pack(pop)
static_assert(sizeof(TARGET_DATA) == 10);
static_assert(sizeof(PUSH_DATA) == 12);
static_assert(sizeof(EXPANSION_DATA) == 26);

constexpr uint8_t APPROACH_TOP_MARK = 40;
constexpr uint16_t APPROACH_COST_LIMIT = 50;
constexpr int ENEMY_SEARCH_STEPS = 30;
constexpr int ENEMY_SCORE_LIMIT = 8;
constexpr uint16_t PUSH_WEIGHT = 12;
// Bounds the CANDIDATES array; TestExpansionNode reports the goal as soon as this many are
// recorded.
constexpr int MAX_CANDIDATES = 20;
constexpr int CANDIDATE_SPACING_RINGS = 3;
constexpr int STOREHOUSES_FOR_MANY = 4;

// Where the nearby-land search found buildable land that is not the player's.
MAP_NODE CANDIDATES[MAX_CANDIDATES];

// What TestExpansionNode keeps between nodes. count is both the number of candidates so far and
// the next free slot of CANDIDATES, so it must start at 0 for each search.
struct CANDIDATE_SEARCH {
    uint8_t player;
    int count;
};

// Keeps later candidates away from (x, y) by blocking the nodes within three rings of it.
void MarkAround(int x, int y)
{
    WalkRings(x, y, CANDIDATE_SPACING_RINGS, [](const MAPPOS& pos) {
        // Nodes that already carry a mark keep it, so that the marks of the running search are not
        // overwritten.
        if (GetNodeScratch(pos.x, pos.y) == 0)
            SetScratchMark(pos.x, pos.y, road_connection::blocked);
        return true;
    });
}

// Node test for the search in TargetNearbyLand; the node to judge is passed in MAP_CURSOR. The
// player's own nodes and unbuildable ones are accepted without being recorded, while a foreign
// buildable node becomes a candidate and blocks its surroundings.
uint8_t TestExpansionNode(void* context)
{
    CANDIDATE_SEARCH& search = *static_cast<CANDIDATE_SEARCH*>(context);
    const int x = MAP_CURSOR.x;
    const int y = MAP_CURSOR.y;
    if (GetNodeOwner(x, y) == search.player || !CanBuildSmall(x, y))
        return grid_search::test_accept;
    CANDIDATES[search.count++] = MAP_NODE{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    MarkAround(x, y);
    // The twentieth candidate must end the search, as another one would be written past the end of
    // CANDIDATES.
    return search.count == MAX_CANDIDATES ? grid_search::test_goal : grid_search::test_refuse;
}

// Starts a push with no parent task. The result of AddNewTask is not passed on, so callers do not
// learn whether there was room.
void OrderPush(uint16_t x, uint16_t y)
{
    auto* push = new AI_PUSH_TASK;
    InitPushTask(*push, x, y);
    AddNewTask(push, nullptr, AI_NONE);
}

// Starts a target task with no parent. A step_limit of 0 leaves the range to the personality; the
// ore modes do not read it.
void OrderTarget(uint16_t x, uint16_t y, uint16_t mode, uint16_t step_limit)
{
    auto* target = new AI_TARGET_TASK;
    InitTargetTask(*target, x, y, mode, 0, step_limit);
    AddNewTask(target, nullptr, AI_NONE);
}

// The modes count against the ore numbers: mode 0 reads ore_kind_2 and mode 2, through the
// default, ore_kind_0.
uint8_t OreOfMode(const AI_SECTOR_RECORD& record, uint16_t mode)
{
    switch (mode) {
    case 0:
        return record.ore_kind_2;
    case 1:
        return record.ore_kind_1;
    default:
        return record.ore_kind_0;
    }
}

// The sector around whose ore promises most, among those of the region
// the player does not own yet.
void TargetByOre(const AI_TARGET_TASK& task)
{
    const AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    if (sectors == nullptr)
        return;
    // A sector is 8 nodes wide and high, so node (12, 12) lies in sector (1, 1).
    const int sx = task.x / 8;
    const int sy = task.y / 8;
    const uint8_t region = GetNodeRegion(static_cast<int16_t>(task.x), static_cast<int16_t>(task.y));
    const int radius = CurrentPersonality().SectorRadius;
    int best = 0;
    uint16_t target_x = 0;
    uint16_t target_y = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int column = sx + dx;
            const int row = sy + dy;
            // Sectors beyond the edge of the sector map are skipped, not wrapped round to the
            // other side.
            if (column < 0 || column >= sectors->Columns() || row < 0 || row >= sectors->Rows())
                continue;
            uint16_t cx = 0;
            uint16_t cy = 0;
            AI_SECTOR_MAP::CentreNode(column, row, cx, cy);
            // The centre node speaks for the whole sector, both for its region and for its owner.
            if (GetNodeRegion(static_cast<int16_t>(cx), static_cast<int16_t>(cy)) != region ||
                GetNodeOwner(cx, cy) == CURRENT_AI_NUMBER)
                continue;
            const int value = OreOfMode(sectors->GetRecord(column, row), task.mode);
            int score = 0;
            // The draw is made only for ore above 10, so poor sectors use up no random number. A
            // draw of 74 passes and 75 does not. Ore of 15 two columns and two rows away scores 15
            // + 100 - 4 = 111 and beats ore of 11 in the next column, 11 + 100 - 1 = 110.
            if (value > 10 && WORLD_RANDOM.Get(100) < 75)
                score = value + 100 - std::abs(dy) - std::abs(dx);
            // Strictly greater, so among equal scores the sector met first wins, rows being
            // scanned before columns advance to the next row.
            if (score > best) {
                best = score;
                target_x = cx;
                target_y = cy;
            }
        }
    }
    if (best > 0)
        OrderPush(target_x, target_y);
}

// Collects candidates around the task's point with a grid search, then draws one of them at random
// as the target of a push. Finding none orders nothing.
void TargetNearbyLand(const AI_TARGET_TASK& task)
{
    CANDIDATE_SEARCH search{CURRENT_AI_NUMBER, 0};
    const int steps = task.step_limit != 0 ? task.step_limit : CurrentPersonality().ExpansionSearchSteps;
    // The budget is capped before it is narrowed to a byte; a plain cast would turn 300 steps into
    // 44.
    GridSearchFrom(task.x, task.y, TestExpansionNode, &search,
                   static_cast<uint8_t>(steps > grid_search::max_budget ? grid_search::max_budget : steps), true);
    // Must come before the draw: with a count of 0 the upper bound count - 1 would wrap to 65535.
    if (search.count == 0)
        return;
    const MAP_NODE chosen = CANDIDATES[WORLD_RANDOM.GetRange(0, static_cast<uint16_t>(search.count - 1))];
    OrderPush(static_cast<uint16_t>(chosen.x), static_cast<uint16_t>(chosen.y));
}

}  // namespace

void AI_TARGET_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    TARGET_DATA data;
    ReadRecord(stream, data);
    // The position is checked before any field is taken over, since the map is later read at this
    // node.
    RequireSound(stream, IsMapNode(data.x, data.y));
    x = data.x;
    y = data.y;
    mode = data.mode;
    reserved_word = data.reserved_word;
    step_limit = data.step_limit;
}

void AI_TARGET_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, TARGET_DATA{x, y, mode, reserved_word, step_limit});
}

void AI_PUSH_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    PUSH_DATA data;
    ReadRecord(stream, data);
    // failed is the last state, so this comparison covers the whole enum; a state added after it
    // would be refused here. A push that has no site yet is saved with (0, 0), which has to pass
    // as a map node.
    RequireSound(stream, IsMapNode(data.target_x, data.target_y) && IsMapNode(data.site_x, data.site_y) &&
                             data.state <= failed);
    target_x = data.target_x;
    target_y = data.target_y;
    state = data.state;
    site_x = data.site_x;
    site_y = data.site_y;
    building = data.building;
}

void AI_PUSH_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, PUSH_DATA{target_x, target_y, state, site_x, site_y, building});
}

void InitTargetTask(AI_TARGET_TASK& task, uint16_t x, uint16_t y, uint16_t mode, uint16_t reserved_word,
                    uint16_t step_limit)
{
    task.InitBase(task_kind::target);
    task.x = x;
    task.y = y;
    task.mode = mode;
    task.reserved_word = reserved_word;
    task.step_limit = step_limit;
}

// The zero site and building are placeholders: StepTask fills in the site when it plans, and the
// building is read only in the state placed.
void InitPushTask(AI_PUSH_TASK& task, uint16_t x, uint16_t y)
{
    task.InitBase(task_kind::push);
    task.target_x = x;
    task.target_y = y;
    task.state = AI_PUSH_TASK::plan;
    task.site_x = 0;
    task.site_y = 0;
    task.building = 0;
}

// Works in two waves from the target: the first finds the best flag, the second leaves marks that
// rise from that flag towards the target. Climbing them from a flag at (10, 6) towards (19, 6),
// with the player's land ending at column 15, it stops when the next node is (16, 6) and returns
// the site (15, 6).
bool FindApproachSite(uint16_t target_x, uint16_t target_y, uint8_t player, uint16_t& site_x, uint16_t& site_y)
{
    FLAG_WAVE wave{};
    wave.x = target_x;
    wave.y = target_y;
    wave.top_mark = APPROACH_TOP_MARK;
    wave.cost_limit = APPROACH_COST_LIMIT;
    wave.plain_owner = -1;
    wave.scored_owner = player;
    wave.stop_flag = FLAG::none;
    CONNECTION_FOUND best;
    // The first wave has no stop flag and must run to exhaustion, so that best is the best of all
    // the flags it could reach.
    if (RunFlagWave(wave, best) != WAVE_END::exhausted || best.flag == FLAG::none)
        return false;
    // Again, ending when the best flag is marked, so that the marks lead from
    // it to the target.
    wave.stop_flag = best.flag;
    CONNECTION_FOUND unused;
    if (RunFlagWave(wave, unused) != WAVE_END::stopped)
        return false;
    uint16_t fx = 0;
    uint16_t fy = 0;
    WORLD_PTRS.flags->GetPos(best.flag, fx, fy);
    MAP_NODE at = FoldNode(fx, fy);
    // When several neighbours carry the wanted mark, the first in this order is taken, so the
    // order decides which of several equal ways is followed.
    constexpr int UPHILL_ORDER[DIRECTION_COUNT] = {DIR_NORTH_WEST, DIR_NORTH_EAST, DIR_EAST,
                                                   DIR_SOUTH_EAST, DIR_SOUTH_WEST, DIR_WEST};
    // The wanted mark rises by one with each step, which bounds the climb at the top mark.
    for (int wanted = GetNodeScratch(at.x, at.y) + 1; wanted <= APPROACH_TOP_MARK; ++wanted) {
        // The site is written before each step, so after a false result it may hold a node on the
        // way and must not be used.
        site_x = static_cast<uint16_t>(at.x);
        site_y = static_cast<uint16_t>(at.y);
        bool stepped = false;
        for (const int d : UPHILL_ORDER) {
            const MAP_NODE next = NeighbourNode(at, d);
            if (GetNodeScratch(next.x, next.y) != wanted)
                continue;
            // The next node is no longer the player's, so the node just stored is the last own
            // one.
            if (GetNodeOwner(next.x, next.y) != player)
                return true;
            at = next;
            stepped = true;
            break;
        }
        if (!stepped)
            return false;
    }
    // The climb reached the top mark without leaving the player's land, so there is no border to
    // push.
    return false;
}

// Type 6.

int AI_PUSH_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::push);
}

uint16_t AI_PUSH_MODULE::TakeTask(AI_TASK* task)
{
    return TakeAndActivate(task, type, AI_DONE);
}

// Takes the push one stage further: plan finds a site and orders a building, waiting_for_site is
// left by OnChildResult, and placed waits until the building is manned before planning again.
uint16_t AI_PUSH_MODULE::StepTask(AI_TASK* base)
{
    auto* task = static_cast<AI_PUSH_TASK*>(base);
    AI_PLAYER& ai = CurrentAi();
    const uint8_t player = CURRENT_AI_NUMBER;
    // Tested before the state, so a push ends as soon as its target is won, whatever stage it is
    // at.
    if (GetNodeOwner(task->target_x, task->target_y) == player) {
        ai.MarkFinished(task);
        return AI_DONE;
    }
    // A push past its time starts no other building, and waits for its
    // last one only while that is being built: a finished building that no
    // soldier comes to would keep it waiting for ever.
    const bool overdue = GAME_TIME - task->created > AI_PUSH_TASK::lifetime;
    if (task->state == AI_PUSH_TASK::placed) {
        // If another building or none stands at the site, the one ordered is gone and the push
        // fails.
        if (GetBuildingAt(task->site_x, task->site_y) == task->building) {
            const BUILDING& b = *WORLD_PTRS.buildings->GetRecord(task->building);
            const bool complete = b.TestState(building_state::complete) != 0;
            // Manned in time, the push plans again at its next step. Past its time this plan is
            // overwritten by failed below, and the push is finished in this same step.
            if (complete && b.TestState(building_state::occupied) != 0)
                task->state = AI_PUSH_TASK::plan;
            if (!complete || !overdue)
                return AI_DONE;
        }
        task->state = AI_PUSH_TASK::failed;
    }
    // The search comes last because it runs up to two waves and overwrites the task's site; a
    // failed or overdue push skips it.
    if (task->state == AI_PUSH_TASK::failed || overdue ||
        !FindApproachSite(task->target_x, task->target_y, player, task->site_x, task->site_y)) {
        ai.MarkFinished(task);
        return 0;
    }
    uint16_t building_type = 25;
    // With an enemy score of 8 or less, a draw of 25 or less keeps type 25. Otherwise a second
    // draw decides: 20 or less gives 27, more gives 26.
    if (EnemyMilitaryScore(player, task->site_x, task->site_y, ENEMY_SEARCH_STEPS) > ENEMY_SCORE_LIMIT ||
        WORLD_RANDOM.Get(100) > 25)
        building_type = WORLD_RANDOM.Get(100) <= 20 ? 27 : 26;
    auto* group = new AI_BUILD_GROUP_TASK;
    InitBuildGroupTask(*group, building_type, task->site_x, task->site_y, PUSH_WEIGHT);
    // The push is passed as the parent, which is how the group's result finds its way to
    // OnChildResult.
    if (AddNewTask(group, task, type) == nullptr) {
        // No room for the building: the push gives up at its next step
        // rather than wait for a child that never comes.
        task->state = AI_PUSH_TASK::failed;
        return 0;
    }
    task->state = AI_PUSH_TASK::waiting_for_site;
    // The push must sleep until OnChildResult wakes it: a step in the state waiting_for_site would
    // fall through to the planning above and order a second building.
    ai.Deactivate(task);
    return AI_DONE;
}

// Receives the outcome of the build group. On success value holds the site, x in the low 16 bits
// and y in the high ones: 0x0006000F is (15, 6).
void AI_PUSH_MODULE::OnChildResult(AI_TASK* parent, AI_TASK*, uint16_t result, uint32_t value)
{
    auto* task = static_cast<AI_PUSH_TASK*>(parent);
    if (task == nullptr)
        return;
    // Woken on failure too, because a failed push needs one more step to be marked finished.
    ActivateOnce(task);
    if (result == AI_DONE && Execute(task) == AI_DONE) {
        task->state = AI_PUSH_TASK::placed;
        task->site_x = static_cast<uint16_t>(value & 0xFFFF);
        task->site_y = static_cast<uint16_t>(value >> 16);
        task->building = GetBuildingAt(task->site_x, task->site_y);
        // 0xFFFF means that no building stands at the reported site; the push then fails like one
        // whose group did not succeed.
        if (task->building != 0xFFFF)
            return;
    }
    task->state = AI_PUSH_TASK::failed;
}

uint16_t AI_PUSH_MODULE::Execute(AI_TASK* task)
{
    AI_TASK* group = task->FindChild(task_kind::build_group);
    return group != nullptr ? group->ExecuteByOwner() : 0;
}

// Type 7.

int AI_TARGET_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::target);
}

uint16_t AI_TARGET_MODULE::TakeTask(AI_TASK* task)
{
    return TakeAndActivate(task, type, AI_DONE);
}

// A target task lives for one step: it is finished whether or not a push came of it, and a mode
// outside those handled here orders nothing.
uint16_t AI_TARGET_MODULE::StepTask(AI_TASK* base)
{
    auto* task = static_cast<AI_TARGET_TASK*>(base);
    if (task->mode <= 2)
        TargetByOre(*task);
    else if (task->mode == AI_TARGET_TASK::mode_nearby_land)
        TargetNearbyLand(*task);
    CurrentAi().MarkFinished(task);
    return AI_DONE;
}

// Type 9.

AI_EXPANSION_MODULE::AI_EXPANSION_MODULE(uint8_t player)
    : AI_MODULE(9), think_counter(static_cast<uint16_t>(player * 40))
{
}

// Checks three independent periods against one counter, so a single think can order several
// targets. A period of 0 or less switches its source off.
void AI_EXPANSION_MODULE::Think()
{
    const AI_PERSONALITY& p = CurrentPersonality();
    const uint8_t player = CURRENT_AI_NUMBER;
    // Counted before the tests, so with a period of 6 a counter of 5 fires on this think.
    const uint16_t k = ++think_counter;
    const int store_period =
        GetPlayerStorehouseCount(player) > STOREHOUSES_FOR_MANY ? p.StoreExpansionPeriodMany : p.StoreExpansionPeriodFew;
    if (p.HqExpansionPeriod > 0 && k % p.HqExpansionPeriod == 0) {
        uint16_t hx = 0;
        uint16_t hy = 0;
        if (FindPlayerHeadquarters(player, &hx, &hy))
            OrderTarget(hx, hy, AI_TARGET_TASK::mode_nearby_land, 0);
    }
    if (store_period > 0 && k % store_period == 0) {
        const uint16_t h = NextOwnStorehouse(static_cast<uint16_t>(storehouse_cursor_a), player);
        // The cursor moves on even when nothing is ordered, so successive turns go through the
        // player's storehouses.
        storehouse_cursor_a = h;
        // The index is tested before the record is read. The headquarters is passed over here,
        // having a period of its own above.
        if (h != 0xFFFF && WORLD_PTRS.buildings->GetRecord(h)->type != building_type::headquarters &&
            SetCursorToBuilding(h))
            OrderTarget(static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y),
                        AI_TARGET_TASK::mode_nearby_land, static_cast<uint16_t>(p.StoreExpansionSteps));
    }
    if (p.ResourceExpansionPeriod > 0 && k % p.ResourceExpansionPeriod == 0) {
        const uint16_t h = NextOwnStorehouse(static_cast<uint16_t>(storehouse_cursor_b), player);
        // A cursor of its own, so ore targets advance through the storehouses independently of the
        // land targets.
        storehouse_cursor_b = h;
        if (h == 0xFFFF)
            return;
        const int r = WORLD_RANDOM.Get(100);
        int share = 0;
        for (uint16_t mode = 0; mode < 3; ++mode) {
            share += p.ModeShare[mode];
            // The shares are summed up as limits for one draw. With shares of 30, 30 and 40, a
            // draw of 30 gives mode 0, 31 to 60 mode 1 and 61 mode 2; a draw above the sum of all
            // three orders nothing.
            if (r <= share) {
                if (SetCursorToBuilding(h))
                    OrderTarget(static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y), mode, 0);
                return;
            }
        }
    }
}

void AI_EXPANSION_MODULE::Load(engine::FILE& stream)
{
    EXPANSION_DATA data;
    ReadRecord(stream, data);
    // The cursors are stored in 32 bits but hold 16-bit building indices; Think would cut a larger
    // value down to a different building.
    if (data.storehouse_cursor_a > 0xFFFF || data.storehouse_cursor_b > 0xFFFF)
        ThrowBadData(stream);
    think_counter = data.think_counter;
    storehouse_cursor_a = data.storehouse_cursor_a;
    storehouse_cursor_b = data.storehouse_cursor_b;
}

void AI_EXPANSION_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, EXPANSION_DATA{think_counter, storehouse_cursor_a, storehouse_cursor_b, {}});
}
