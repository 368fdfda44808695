// The periodic passes of the buildings and the production cycle of one
// building: work, product, carrying out.
#include <algorithm>

#include "world/economy/building_types.h"
#include "world/economy/production_tables.h"
#include "world/economy/work_animation.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/pools/player_settings.h"
#include "world/pools/request_pool.h"
#include "world/pools/store_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/store_searches.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

// Three periodic passes drive the buildings: Tick2 steps the work animations, Tick48 treats a
// building by its category, and Tick400 turns building levels into productivity per player. Tick48
// hands an occupied production building to ProductionTick, whose branch depends on the building's
// state bits. While working is set, the timer runs up to the row's production_time; FinishProduct
// then fills an output slot and swaps working for output_waiting, and CarryOut empties the slots
// again. Along the way work_counter collects credit, which Tick48 folds into the level and sets
// back to 0.
constexpr uint8_t work_counter_max = 255;
constexpr uint8_t full_productivity = 100;
// Integer division would keep a busy building below 100 for good: with a steady counter of 33, a
// level of 97 gives (33 * 3 + 97 * 2) / 3 = 97 again. From 97 on the level is therefore set to
// 100.
constexpr uint8_t productivity_rounded_up = 97;
constexpr uint8_t promotion_full = 100;
// Promotion per pass of military types 25-28.
constexpr uint8_t PROMOTION_STEP[4] = {1, 1, 2, 4};
constexpr uint8_t first_military_type = 25;
// Types whose work shows a visible effect while it runs.
constexpr uint8_t effect_types[] = {7, 8, 10, 11};
// The building types of the player's productivity list.
constexpr uint8_t PRODUCTIVITY_TYPES[] = {0, 2, 3, 4, 5, 10, 11, 30, 6, 7, 9, 13, 14, 15, 17, 16, 18, 19, 20, 21};

constexpr uint8_t first_tool = 16;
constexpr uint8_t tool_count = 12;
constexpr uint8_t arms_type = 14;
constexpr uint8_t tool_maker_type = 13;
constexpr uint8_t recruit_maker_type = 8;
constexpr uint8_t shipwright_type = 16;
constexpr uint8_t shipwright_shore_mode = 2;
constexpr uint8_t shipwright_product = 30;
constexpr uint8_t recruit_job = 29;
constexpr uint16_t store_route_limit = 250;

// WorkInside in start_work.cpp sets door_open for the same four types. The two lists must agree,
// or Tick2 would leave the bit set after the animation.
bool ShowsEffect(uint8_t type)
{
    return std::find(std::begin(effect_types), std::end(effect_types), type) != std::end(effect_types);
}

void CountWork(BUILDING& building, int amount)
{
    // The sum is taken as int and capped, so 254 + 2 stays at 255 instead of wrapping to 0.
    building.work_counter = static_cast<uint8_t>(std::min<int>(building.work_counter + amount, work_counter_max));
}

// The types that gather outside make nothing in the building.
bool GathersOutside(uint8_t type)
{
    return type <= 4 || type == 6;
}

// A tool drawn by the owner's shares: the first tool whose span [c, c +
// share] holds the draw, c being the shares of the tools before it.
uint8_t DrawTool(uint8_t owner)
{
    const PLAYER_SETTINGS* settings = WORLD_PTRS.settings;
    if (settings == nullptr)
        return first_tool;
    uint16_t sum = 0;
    for (uint8_t i = 0; i < tool_count; ++i)
        sum = static_cast<uint16_t>(sum + settings->GetToolShare(owner, static_cast<uint8_t>(first_tool + i)));
    // The spans of neighbouring tools share an end and the first match wins: with shares 3 and 5
    // the spans are 0..3 and 3..8, so a draw of 3 gives the first tool and 4 the second.
    const uint16_t draw = WORLD_RANDOM.Get(sum);
    uint16_t before = 0;
    for (uint8_t i = 0; i < tool_count; ++i) {
        const auto tool = static_cast<uint8_t>(first_tool + i);
        const uint8_t share = settings->GetToolShare(owner, tool);
        if (before <= draw && draw <= before + share)
            return tool;
        before = static_cast<uint16_t>(before + share);
    }
    // A draw beyond the last span ends here, with the same tool as missing settings give.
    return first_tool;
}

// A recruit leaves for the nearest store that takes one, or stays homeless
// at the building; the owner counts only a recruit that was made.
void ReleaseRecruit(uint16_t building_index, const BUILDING& building, uint8_t owner)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    REQUEST_POOL* requests = WORLD_PTRS.requests;
    if (figures == nullptr || requests == nullptr)
        return;
    uint16_t recruit = FIGURE_POOL::none;
    const uint16_t store = FindStoreTakingJob(building.flag, store_route_limit, recruit_job);
    if (store != BUILDING_POOL::none) {
        // The request has to exist before the figure, because CreateStoreLeaver is given its
        // number.
        uint16_t request = requests->CreateWorkerRequest(WORLD_PTRS.buildings->GetRecord(store)->flag, recruit_job,
                                                         REQUEST_POOL::purpose_worker, REQUEST_POOL::origin_ordinary);
        if (request != REQUEST_POOL::none) {
            recruit = figures->CreateStoreLeaver(building_index, recruit_job, request);
            if (recruit == FIGURE_POOL::none) {
                // Without a figure nobody would ever serve this request, so it is given back
                // before the homeless recruit is tried.
                requests->Free(request);
            } else {
                requests->GetRecord(request)->kind = REQUEST_POOL::kind_served;
                requests->GetRecord(request)->assigned = recruit;
            }
        }
    }
    // Reached when no store was found and also when the request or the leaver could not be made.
    // SetCursorToBuilding puts the building's node into MAP_CURSOR, which the next call reads.
    if (recruit == FIGURE_POOL::none && SetCursorToBuilding(building_index))
        recruit = figures->CreateHomeless(owner, recruit_job, static_cast<uint16_t>(MAP_CURSOR.x),
                                          static_cast<uint16_t>(MAP_CURSOR.y));
    if (recruit != FIGURE_POOL::none)
        AddPlayerFigures(owner, recruit_job, 1);
}

}  // namespace

uint8_t CarryOutCode(uint8_t type, uint8_t ware)
{
    // The range check comes before the index: ware 25 reads entry 9, while a ware outside 16..27
    // yields 0 instead of reading past the table.
    if (type == tool_maker_type)
        return ware >= first_tool && ware < first_tool + tool_count ? TOOL_BEARER_CODES[ware - first_tool] : 0;
    if (type == arms_type)
        return ware == 28 || ware == 29 ? ARMS_BEARER_CODES[ware - 28] : 0;
    return type < building_type::count ? CARRY_OUT_CODES[type] : 0;
}

void BUILDING_POOL::Tick2()
{
    // The loop counter is wider than a building number, so it cannot wrap at 0xFFFF before one of
    // the two bounds ends the loop.
    for (uint32_t index = 0; index <= GetHighest() && index < GetCapacity(); ++index) {
        const auto building = static_cast<uint16_t>(index);
        if (!IsInUse(building) || GetRecord(building)->animation == none)
            continue;
        // True means the animation goes on. The lines below run on the step that ends it, and
        // later passes skip the building because its animation is then none.
        if (StepWorkAnimation(building))
            continue;
        BUILDING& record = *GetRecord(building);
        // Levelling is shown by an animation too, and its end is what sends the leveller home.
        if (record.TestState(building_state::levelling) != 0)
            SendLevellerHome(building);
        if (ShowsEffect(record.type))
            record.ClearState(building_state::door_open);
    }
}

// With productivity false, work_counter keeps collecting across passes; with true it is sampled
// and cleared first.
void BUILDING_POOL::Tick48(bool productivity)
{
    for (uint32_t index = 0; index <= GetHighest() && index < GetCapacity(); ++index) {
        const auto building = static_cast<uint16_t>(index);
        if (!IsInUse(building))
            continue;
        BUILDING& record = *GetRecord(building);
        if (record.TestState(building_state::levelling) != 0)
            continue;
        if (record.IsConstructionSite()) {
            // Without door_free the site's timer stands still. Otherwise a timer of 1 needs eight
            // passes to reach 9, and a value outside 1..8 goes to ConstructionStep.
            if (record.TestState(building_state::door_free) == 0)
                continue;
            // One construction ware every nine passes.
            if (record.timer >= 1 && record.timer <= 8)
                ++record.timer;
            else
                ConstructionStep(building);
            continue;
        }
        if (record.TestState(building_state::occupied) == 0)
            continue;
        switch (record.GetCategory()) {
        case building_category::production:
            if (productivity) {
                // The new level is the counter plus two thirds of the old level: level 60 with
                // counter 40 gives (120 + 120) / 3 = 80, and level 100 without work falls to 66.
                const int level = (record.work_counter * 3 + record.level * 2) / 3;
                // The comparison is made on the int, since counter 255 with level 100 gives 321,
                // which a byte cannot hold. Below 97 the cast loses nothing.
                record.level = level >= productivity_rounded_up ? full_productivity : static_cast<uint8_t>(level);
                // Cleared before ProductionTick, so the credit of this very pass belongs to the
                // next sample.
                record.work_counter = 0;
            }
            ProductionTick(building);
            break;
        case building_category::storehouse:
            if (record.type == building_type::headquarters)
                record.FillReserve();
            if (WORLD_PTRS.stores != nullptr)
                WORLD_PTRS.stores->Pass(record.GetStore());
            break;
        case building_category::military:
            // The type check keeps the table index from going below 0. The level is tested before
            // the step is added, so it may end above 100: type 28 goes from 99 to 103.
            if (record.level < promotion_full && record.type >= first_military_type)
                record.level = static_cast<uint8_t>(record.level + PROMOTION_STEP[record.type - first_military_type]);
            break;
        default:
            break;
        }
    }
}

void BUILDING_POOL::Tick400()
{
    // A level of 0 is a real value, so a type without buildings needs a mark outside the range.
    constexpr int no_value = -1;
    int value[CONTROL_PLAYERS][building_type::count];
    std::fill(&value[0][0], &value[0][0] + CONTROL_PLAYERS * building_type::count, no_value);
    for (uint32_t index = 0; index <= GetHighest() && index < GetCapacity(); ++index) {
        const auto building = static_cast<uint16_t>(index);
        if (!IsInUse(building))
            continue;
        const BUILDING& record = *GetRecord(building);
        const uint8_t owner = record.GetOwner();
        // Owner and type are checked before they index BUILDING_TYPES here and value below, so the
        // order of these conditions matters.
        if (record.TestState(building_state::levelling) != 0 || record.IsConstructionSite() ||
            owner >= CONTROL_PLAYERS || record.type >= building_type::count ||
            BUILDING_TYPES[record.type].keeps_statistics != 1)
            continue;
        int& v = value[owner][record.type];
        // A running average in which later buildings weigh more: levels 100, 50, 50 give 75 and
        // then 62, though their mean is 66.
        v = v == no_value ? record.level : (v + record.level) / 2;
    }
    for (uint8_t player = 0; player < CONTROL_PLAYERS; ++player) {
        if (GAME_CONTROL.slots[player].active == 0)
            continue;
        // Types missing from this list keep their stored productivity; listed types without a
        // building are set to 0.
        for (const uint8_t type : PRODUCTIVITY_TYPES) {
            const int v = value[player][type];
            SetPlayerProductivity(player, type, static_cast<uint8_t>(v == no_value ? 0 : v));
        }
    }
}

void BUILDING_POOL::ProductionTick(uint16_t building)
{
    BUILDING& record = *GetRecord(building);
    const BUILDING_TYPE* row = GetBuildingType(record.type);
    if (row == nullptr)
        return;
    // Tested before working and stopped, so finished wares leave before new work starts, even in a
    // stopped building.
    if (record.TestState(building_state::output_waiting) != 0) {
        CarryOut(building);
        // Credit is given even when CarryOut had to wait for the worker or a bearer.
        CountWork(*GetRecord(building), 1);
        return;
    }
    if (record.TestState(building_state::working) != 0) {
        ++record.timer;
        // The starting tick leaves the timer at 0, so a production_time of 5 ends on the fifth
        // tick after it.
        if (record.timer >= row->production_time) {
            // While the worker is away the timer is taken back, so it stays one short and the
            // first tick after his return finishes the work.
            if (record.TestState(building_state::worker_present) != 0)
                FinishProduct(building);
            else
                --record.timer;
        }
        CountWork(*GetRecord(building), 2);
        return;
    }
    // Stopping blocks new work alone; a piece already begun is finished and carried out by the
    // branches above.
    if (record.TestState(building_state::stopped) != 0)
        return;
    // The worker is checked first because StartWork resets the timer and may use up inputs. A
    // start that fails earns no credit.
    if (record.TestState(building_state::worker_present) != 0 && StartWork(building))
        CountWork(*GetRecord(building), 2);
}

namespace {

// The product of a finished work period goes into the first empty output
// slot; types whose product comes from elsewhere, or that make a figure,
// put nothing there.
void PutProduct(uint16_t building, BUILDING& record)
{
    const uint8_t owner = record.GetOwner();
    const BUILDING_TYPE* row = GetBuildingType(record.type);
    if (row == nullptr || GathersOutside(record.type))
        return;
    uint8_t product = row->output;
    switch (record.type) {
    case recruit_maker_type:
        ReleaseRecruit(building, record, owner);
        return;
    case tool_maker_type:
        product = DrawTool(owner);
        break;
    case arms_type:
        // The bit flips before a slot is looked for, so the order 29, 28, 29 goes on even when a
        // product finds no room.
        if (record.TestState(building_state::alternate) == 0) {
            record.SetState(building_state::alternate);
            product = 29;
        } else {
            record.ClearState(building_state::alternate);
            product = 28;
        }
        break;
    case shipwright_type:
        if (record.mode == shipwright_shore_mode)
            return;
        product = shipwright_product;
        break;
    default:
        break;
    }
    if (product == BUILDING_TYPE::none)
        return;
    // A product without room is lost; only one that is kept counts.
    const uint8_t slots = std::min<uint8_t>(row->output_slots, 4);
    for (uint8_t slot = 0; slot < slots; ++slot) {
        if (record.output_slots[slot] == BUILDING_TYPE::none) {
            record.output_slots[slot] = product;
            // Counted when the ware enters the slot; CarryOut itself adds nothing more.
            AddPlayerWares(owner, product, 1);
            break;
        }
    }
}

}  // namespace

void BUILDING_POOL::FinishProduct(uint16_t building)
{
    BUILDING& record = *GetRecord(building);
    record.ClearState(building_state::working);
    record.timer = 0;
    PutProduct(building, record);
    // Every finished period, with a product or without, is followed by a
    // carrying-out tick, which clears the bit when there is nothing to carry:
    // a stone thrower throws every fourth tick, not every third.
    GetRecord(building)->SetState(building_state::output_waiting);
}

void BUILDING_POOL::CarryOut(uint16_t building)
{
    BUILDING& record = *GetRecord(building);
    const BUILDING_TYPE* row = GetBuildingType(record.type);
    // With the worker away output_waiting stays set, so later ticks come back here and no new work
    // starts.
    if (row == nullptr || record.TestState(building_state::worker_present) == 0)
        return;
    const uint8_t slots = std::min<uint8_t>(row->output_slots, 4);
    uint8_t slot = 0;
    while (slot < slots && record.output_slots[slot] == BUILDING_TYPE::none)
        ++slot;
    // The bit falls on a tick that finds every slot empty. Two waiting products thus take three
    // ticks: two bearers, then the clearing.
    if (slot == slots) {
        record.ClearState(building_state::output_waiting);
        return;
    }
    const uint8_t ware = record.output_slots[slot];
    // The product stays in its slot until a bearer has it, so a full figure
    // table delays it instead of losing it.
    if (WORLD_PTRS.figures == nullptr ||
        WORLD_PTRS.figures->CreateProductBearer(record.GetOwner(), CarryOutCode(record.type, ware), ware, building) ==
            FIGURE_POOL::none)
        return;
    GetRecord(building)->output_slots[slot] = BUILDING_TYPE::none;
}
