// The road keeper's look at one flag, and the shortcut builder.
#include "ai/modules/road_upkeep.h"

#include "ai/framework/ai_context.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/economy_module.h"
#include "ai/modules/module_support.h"
#include "ai/modules/road_connection.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ring_queries.h"
#include "engine/core/stream_io.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/route_search.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

#pragma pack(push, 1)
struct SHORTCUT_DATA {
    uint16_t from_flag;
    uint16_t to_flag;
    uint16_t reserved_word;
    uint16_t step_limit;
};
struct ROAD_KEEPER_DATA {
    uint16_t think_counter;
    uint32_t flag_cursor;
};
#pragma pack(pop)
static_assert(sizeof(SHORTCUT_DATA) == 8);
static_assert(sizeof(ROAD_KEEPER_DATA) == 6);

constexpr uint16_t THINKS_PER_LOOK = 2;
constexpr uint8_t WOODCUTTER = 0;
constexpr uint8_t FORESTER = 1;
constexpr uint8_t SPENT_WOODCUTTER_PRODUCTIVITY = 30;
constexpr uint8_t FISHER = 3;
constexpr uint16_t MINE_REPLAN_WEIGHT = 15;
constexpr uint8_t FOOD_CATEGORY = 5;

// Demolishes the building at its node and removes its flag; the node is
// left in (x, y).
void Demolish(uint16_t building, uint16_t& x, uint16_t& y)
{
    SetCursorToBuilding(building);
    x = static_cast<uint16_t>(MAP_CURSOR.x);
    y = static_cast<uint16_t>(MAP_CURSOR.y);
    WORLD& world = *WORLD_PTRS.world;
    world.DemolishBuildingAt(x, y);
    MAPPOS flag_node(x, y, MAP_SIZE.width, MAP_SIZE.height);
    flag_node.Step(DIR_FLAG_OF_BUILDING);
    const uint16_t flag = GetFlagAt(flag_node.x, flag_node.y);
    if (flag != FLAG::none)
        world.RemoveFlag(flag, 1, 1);
}

}  // namespace

void AI_SHORTCUT_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    SHORTCUT_DATA data;
    ReadRecord(stream, data);
    from_flag = data.from_flag;
    to_flag = data.to_flag;
    reserved_word = data.reserved_word;
    step_limit = data.step_limit;
}

void AI_SHORTCUT_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, SHORTCUT_DATA{from_flag, to_flag, reserved_word, step_limit});
}

void InitShortcutTask(AI_SHORTCUT_TASK& task, uint16_t from_flag, uint16_t to_flag, uint16_t reserved_word,
                      uint16_t step_limit)
{
    task.InitBase(task_kind::shortcut);
    task.from_flag = from_flag;
    task.to_flag = to_flag;
    task.reserved_word = reserved_word;
    task.step_limit = step_limit;
}

int AI_SHORTCUT_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::shortcut);
}

uint16_t AI_SHORTCUT_MODULE::TakeTask(AI_TASK* task)
{
    return TakeAndActivate(task, type, 0);
}

uint16_t AI_SHORTCUT_MODULE::StepTask(AI_TASK* base)
{
    auto* task = static_cast<AI_SHORTCUT_TASK*>(base);
    CurrentAi().Deactivate(task);
    task->flags |= task_done;
    const uint16_t result = ConnectFlagsByGrid(task->from_flag, task->to_flag, task->step_limit, CURRENT_AI_NUMBER,
                                               static_cast<uint16_t>(CurrentPersonality().RoadSegmentLength)) != 0
                                ? AI_DONE
                                : 0;
    task->ReportToRequester(result, 0);
    CurrentAi().MarkFinished(task);
    return result;
}

SHORTCUT_CHOICE ChooseShortcut(uint16_t flag, uint16_t cost_limit, uint16_t cost_minimum, uint16_t divisor)
{
    SHORTCUT_CHOICE choice;
    uint16_t gx = 0;
    uint16_t gy = 0;
    WORLD_PTRS.flags->GetPos(flag, gx, gy);
    const MAPPOS from(gx, gy, MAP_SIZE.width, MAP_SIZE.height);
    int best_gain = 0;
    const int divide_by = divisor > 0 ? divisor : 1;
    WORLD_PTRS.route_search->Search(
        flag, cost_limit,
        [&](const ROUTE_SEARCH_NODE& node) {
            const FLAG& met = *WORLD_PTRS.flags->GetRecord(node.flag);
            if (!choice.storehouse_seen && met.HasStorehouse())
                choice.storehouse_seen = true;
            if (node.cost < cost_minimum)
                return false;
            const int distance = from.Distance(met.x, met.y);
            const int value = node.cost / divide_by;
            if (value >= distance && value - distance > best_gain) {
                best_gain = value - distance;
                choice.flag = node.flag;
                choice.step_limit = static_cast<uint16_t>(distance + distance / 2);
            }
            return false;
        },
        0);
    return choice;
}

void AI_ROAD_KEEPER_MODULE::Think()
{
    if (++think_counter <= THINKS_PER_LOOK)
        return;
    think_counter = 0;
    const uint8_t player = CURRENT_AI_NUMBER;
    const FLAG_POOL& flags = *WORLD_PTRS.flags;
    const uint16_t flag = flags.FindNextOfPlayer(static_cast<uint16_t>(flag_cursor), player);
    flag_cursor = flag;
    if (flag == FLAG::none)
        return;
    const FLAG& record = *flags.GetRecord(flag);
    const uint16_t building = record.GetBuilding();
    if (building != 0xFFFF) {
        const BUILDING& b = *WORLD_PTRS.buildings->GetRecord(building);
        if (b.TestState(building_state::complete) != 0 && b.TestState(building_state::occupied) != 0 &&
            RemoveSpentBuilding(building))
            return;
    } else {
        int links = 0;
        for (const uint16_t neighbour : record.neighbour)
            links += neighbour != FLAG::none ? 1 : 0;
        if (links < 2) {
            WORLD_PTRS.world->RemoveFlag(flag, 1, 1);
            return;
        }
    }
    SearchShortcut(flag);
}

// A building whose worker found nothing left goes (a mine is planned anew
// nearby); so does a woodcutter that cuts little with no tree and no
// forester near it. True when the building went.
bool AI_ROAD_KEEPER_MODULE::RemoveSpentBuilding(uint16_t building)
{
    const BUILDING& b = *WORLD_PTRS.buildings->GetRecord(building);
    const uint8_t type = b.type;
    uint16_t x = 0;
    uint16_t y = 0;
    if (b.GetExtraWord() != 0) {
        Demolish(building, x, y);
        if (type >= 18 && type <= 21) {
            OrderBuilding(type, x, y, MINE_REPLAN_WEIGHT);
        } else if (type == FISHER && WORLD_RANDOM.Get(100) > 50) {
            if (AI_ECONOMY_MODULE* economist = CurrentEconomist())
                economist->AddRequest(FOOD_CATEGORY, static_cast<int16_t>(x), static_cast<int16_t>(y), false);
        }
        return true;
    }
    if (type != WOODCUTTER || b.level > SPENT_WOODCUTTER_PRODUCTIVITY)
        return false;
    SetCursorToBuilding(building);
    x = static_cast<uint16_t>(MAP_CURSOR.x);
    y = static_cast<uint16_t>(MAP_CURSOR.y);
    if (CountTreesInRings(x, y, 6) != 0 || CountOwnBuildingsInRings(FORESTER, x, y, 8, CURRENT_AI_NUMBER) != 0)
        return false;
    Demolish(building, x, y);
    return true;
}

void AI_ROAD_KEEPER_MODULE::SearchShortcut(uint16_t flag)
{
    const AI_PERSONALITY& p = CurrentPersonality();
    const bool at_storehouse = WORLD_PTRS.flags->GetRecord(flag)->HasStorehouse();
    const SHORTCUT_CHOICE choice =
        at_storehouse
            ? ChooseShortcut(flag, static_cast<uint16_t>(p.StoreShortcutCostLimit),
                             static_cast<uint16_t>(p.StoreShortcutCostMinimum),
                             static_cast<uint16_t>(p.StoreShortcutCostDivisor))
            : ChooseShortcut(flag, static_cast<uint16_t>(p.ShortcutCostLimit),
                             static_cast<uint16_t>(p.ShortcutCostMinimum), static_cast<uint16_t>(p.ShortcutCostDivisor));
    if (!at_storehouse && !choice.storehouse_seen) {
        uint16_t gx = 0;
        uint16_t gy = 0;
        WORLD_PTRS.flags->GetPos(flag, gx, gy);
        auto* connect = new AI_CONNECT_TASK;
        InitConnectTask(*connect, gx, gy, 1, 0);
        AddNewTask(connect, nullptr, AI_NONE);
    }
    if (choice.flag != FLAG::none) {
        auto* shortcut = new AI_SHORTCUT_TASK;
        InitShortcutTask(*shortcut, flag, choice.flag, 0, choice.step_limit);
        AddNewTask(shortcut, nullptr, AI_NONE);
    }
}

void AI_ROAD_KEEPER_MODULE::Load(engine::FILE& stream)
{
    ROAD_KEEPER_DATA data;
    ReadRecord(stream, data);
    if (data.flag_cursor > 0xFFFF)
        ThrowBadData(stream);
    think_counter = data.think_counter;
    flag_cursor = data.flag_cursor;
}

void AI_ROAD_KEEPER_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, ROAD_KEEPER_DATA{think_counter, flag_cursor});
}
