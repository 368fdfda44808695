// The stages of the building plans and the storehouse planner.
#include "ai/modules/building_plans.h"

#include "ai/framework/ai_context.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/economy_module.h"
#include "ai/modules/module_support.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ai_sector_map.h"
#include "ai/sectors/ring_queries.h"
#include "engine/core/stream_io.h"
#include "world/economy/building_types.h"
#include "world/players/player_stats.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"
#include "world/territory/node_territory.h"
#include "world/world_values.h"

namespace {

#pragma pack(push, 1)
// The saved form of a plan task: twelve 16-bit words and four bytes, 28 in all, unpadded because
// of the packing. Moving or resizing a field changes what Load makes of existing saves.
struct PLAN_DATA {
    uint16_t plan;
    uint16_t x;
    uint16_t y;
    uint16_t value;
    uint16_t plan_flags;
    uint16_t started;
    uint16_t stage;
    uint16_t wait;
    uint16_t anchor_x;
    uint16_t anchor_y;
    uint16_t saved_x;
    uint16_t saved_y;
    uint8_t unused[4];
};
struct STOREHOUSE_PLANNER_DATA {
    uint16_t think_counter;
    uint8_t unused[4];
    uint16_t column;
    uint16_t row;
};
#pragma pack(pop)
static_assert(sizeof(PLAN_DATA) == 28);
static_assert(sizeof(STOREHOUSE_PLANNER_DATA) == 10);

constexpr uint16_t LAST_STAGE = 4;
constexpr uint16_t STOREHOUSE_THINKS = 4;
constexpr uint16_t MOST_STOREHOUSE_SITES = 2;

// One stage's orders: children make the plan wait for them, roots do not.
class STAGE {
public:
    STAGE(AI_PLAN_TASK* plan, uint16_t module) : plan_(plan), module_(module) {}

    // Orders at the anchor with the plan as parent, so the outcome comes back through
    // OnChildResult. A refusal is just noted here: the rest of the stage still runs, and RunStage
    // then abandons the plan.
    void Child(uint16_t type, uint16_t weight)
    {
        if (!OrderBuilding(type, plan_->anchor_x, plan_->anchor_y, weight, plan_, module_))
            child_refused_ = true;
    }
    void Root(uint16_t type, uint16_t weight) { OrderBuilding(type, plan_->anchor_x, plan_->anchor_y, weight); }
    void RootAtSaved(uint16_t type, uint16_t weight) { OrderBuilding(type, plan_->saved_x, plan_->saved_y, weight); }
    // Needed when a later stage goes back to this site, because OnChildResult moves the anchor to
    // the site of the child just built.
    void Save()
    {
        plan_->saved_x = plan_->anchor_x;
        plan_->saved_y = plan_->anchor_y;
    }
    void Restore()
    {
        plan_->anchor_x = plan_->saved_x;
        plan_->anchor_y = plan_->saved_y;
    }
    void Finish() { finished_ = true; }
    // With 30 percent a draw of 29 passes and a draw of 30 does not. The draw comes from the
    // world's shared generator, so adding, dropping or reordering calls shifts the draws that
    // follow.
    bool Chance(int16_t percent) const { return WORLD_RANDOM.Get(100) < percent; }
    bool AddWood() const { return (plan_->plan_flags & AI_PLAN_TASK::add_wood) != 0; }
    AI_PLAN_TASK& Plan() const { return *plan_; }

    bool finished() const { return finished_; }
    bool child_refused() const { return child_refused_; }

private:
    AI_PLAN_TASK* plan_;
    uint16_t module_;
    bool finished_ = false;
    bool child_refused_ = false;
};

uint16_t BuiltOrPlanned(uint8_t type)
{
    return GetPlayerBuildingAndSiteCount(CURRENT_AI_NUMBER, type);
}

// Both type 0 buildings and the type 1 go beside the type 5: stage 1 saves its site, and the later
// stages restore it because the anchor has meanwhile moved to a type 0.
void RunWoodPlan(STAGE& s, uint16_t stage)
{
    switch (stage) {
    case 0:
        s.Child(5, 16);
        break;
    case 1:
        s.Save();
        s.Child(0, 16);
        break;
    case 2:
        s.Restore();
        s.Child(0, 16);
        break;
    default:
        s.Restore();
        if (!HasOwnBuildingOfTypeInRings(1, s.Plan().anchor_x, s.Plan().anchor_y, 12, CURRENT_AI_NUMBER))
            s.Root(1, 8);
        s.Finish();
    }
}

void RunQuarryOrMinePlan(STAGE& s, uint16_t stage)
{
    const bool mine = s.Plan().Variant() == 1;
    if (stage == 0) {
        s.Child(mine ? 21 : 2, mine ? 8 : 12);
        return;
    }
    s.Finish();
    if (mine) {
        if (AI_ECONOMY_MODULE* economist = CurrentEconomist())
            economist->AddRequest(5, static_cast<int16_t>(s.Plan().anchor_x), static_cast<int16_t>(s.Plan().anchor_y),
                                  false);
    }
}

void RunPlanTwo(STAGE& s, uint16_t stage)
{
    AI_PLAN_TASK& plan = s.Plan();
    switch (stage) {
    case 0:
        s.Child(19, 16);
        break;
    case 1:
        s.Save();
        s.Child(12, 16);
        break;
    case 2:
        s.Child(14, 16);
        // The order matters: type 20 goes to the type 19's site, still saved from stage 1, and
        // then the type 12's site is saved for the request of the last stage.
        s.RootAtSaved(20, 16);
        s.Save();
        break;
    default: {
        if (s.Chance(CurrentPersonality().Plan2MilitaryChance))
            s.Root(26, 20);
        const uint16_t type17 = BuiltOrPlanned(17);
        // Half the type 14 count, rounded up, must reach the type 17 count: three of type 14 give
        // (3 + 1) / 2 = 2 and allow for two of type 17. With none of type 17 the stock of ware 10
        // is not looked at.
        if ((BuiltOrPlanned(14) + 1) / 2 >= type17 &&
            (type17 == 0 || GetPlayerWareCount(CURRENT_AI_NUMBER, 10) < 30)) {
            if (AI_ECONOMY_MODULE* economist = CurrentEconomist())
                economist->AddRequest(6, static_cast<int16_t>(plan.saved_x), static_cast<int16_t>(plan.saved_y),
                                      false);
        }
        s.Finish();
    }
    }
}

void RunPlanThree(STAGE& s, uint16_t stage)
{
    switch (stage) {
    case 0:
        s.Child(19, 16);
        break;
    case 1:
        s.Save();
        s.Child(12, 16);
        break;
    case 2:
        s.Child(13, 16);
        break;
    default:
        // Drawn and ordered before Restore, so type 26 goes beside the type 13 and type 20 beside
        // the type 19, whose site stage 1 saved.
        if (s.Chance(CurrentPersonality().Plan3MilitaryChance))
            s.Root(26, 20);
        s.Restore();
        s.Root(20, 16);
        s.Finish();
    }
}

void RunPlanFour(STAGE& s, uint16_t stage)
{
    const AI_PERSONALITY& p = CurrentPersonality();
    switch (stage) {
    case 0:
        s.Child(18, 16);
        break;
    case 1:
        if (s.Chance(p.Plan4MilitaryChance))
            s.Root(26, 20);
        s.Save();
        s.Child(15, 24);
        break;
    default:
        if (s.Chance(p.Plan4Type27Chance))
            s.Root(27, 15);
        s.Restore();
        s.Root(20, 25);
        s.Finish();
    }
}

// Variant 2 is a single type 3. Variant 0 builds type 10 and then 11, other variants type 7 and
// then 9; type 30 comes along with the last child for those, but a stage later for variant 0.
void RunPlanFive(STAGE& s, uint16_t stage)
{
    const uint16_t variant = s.Plan().Variant();
    if (variant == 2) {
        if (stage == 0)
            s.Child(3, 10);
        else
            s.Finish();
        return;
    }
    switch (stage) {
    case 0:
        s.Child(6, 16);
        break;
    case 1:
        if (s.AddWood())
            s.Root(0, 8);
        s.Child(variant == 0 ? 10 : 7, 24);
        s.Root(6, 16);
        break;
    case 2:
        if (variant == 0) {
            s.Child(11, 16);
        } else {
            s.Root(30, 16);
            s.Child(9, 16);
        }
        break;
    default:
        if (variant == 0)
            s.Root(30, 16);
        s.Finish();
    }
}

void RunPlanSix(STAGE& s, uint16_t stage)
{
    switch (stage) {
    case 0:
        s.Child(6, 16);
        break;
    case 1:
        if (s.AddWood())
            s.Root(0, 8);
        s.Child(17, 24);
        break;
    default:
        s.Root(6, 16);
        s.Root(30, 12);
        s.Finish();
    }
}

void RunPlanEight(STAGE& s, uint16_t stage)
{
    if (stage == 0) {
        s.Child(8, 16);
        return;
    }
    s.Save();
    s.Root(6, 16);
    if (s.AddWood())
        s.Root(0, 6);
    s.Root(6, 16);
    s.Root(30, 12);
    s.Finish();
}

void RunPlanSeven(STAGE& s, uint16_t stage)
{
    if (stage == 0)
        s.Child(20, 20);
    else
        s.Finish();
}

using STAGE_RUNNER = void (*)(STAGE& s, uint16_t stage);
// The stages of plans 0 .. 8.
constexpr STAGE_RUNNER PLAN_STAGES[AI_PLAN_TASK::plan_count] = {
    RunWoodPlan, RunQuarryOrMinePlan, RunPlanTwo, RunPlanThree, RunPlanFour,
    RunPlanFive, RunPlanSix,          RunPlanSeven, RunPlanEight,
};

// A plan that cannot go on gives its request back, to be used again.
void Abandon(AI_PLAN_TASK* plan)
{
    // The request goes to the plan's starting point, not to the anchor, which may have moved. With
    // no economist nothing is filed, but the plan still ends.
    if (AI_ECONOMY_MODULE* economist = CurrentEconomist())
        economist->AddRequest(static_cast<uint8_t>(plan->plan), static_cast<int16_t>(plan->x),
                              static_cast<int16_t>(plan->y), true);
    CurrentAi().MarkFinished(plan);
}

}  // namespace

void AI_PLAN_TASK::Load(engine::FILE& stream)
{
    AI_TASK::Load(stream);
    PLAN_DATA data;
    ReadRecord(stream, data);
    // Checked before anything is copied into the task: plan indexes PLAN_STAGES in RunStage, and
    // the three points serve as map positions for orders and requests.
    RequireSound(stream, data.plan < plan_count && data.started <= 1 && data.stage <= LAST_STAGE &&
                        IsMapNode(data.x, data.y) && IsMapNode(data.anchor_x, data.anchor_y) &&
                        IsMapNode(data.saved_x, data.saved_y));
    plan = data.plan;
    x = data.x;
    y = data.y;
    value = data.value;
    plan_flags = data.plan_flags;
    started = data.started;
    stage = data.stage;
    wait = data.wait;
    anchor_x = data.anchor_x;
    anchor_y = data.anchor_y;
    saved_x = data.saved_x;
    saved_y = data.saved_y;
    for (int i = 0; i < 4; ++i)
        unused[i] = data.unused[i];
}

void AI_PLAN_TASK::Save(engine::FILE& stream)
{
    AI_TASK::Save(stream);
    WriteRecord(stream, PLAN_DATA{plan, x, y, value, plan_flags, started, stage, wait, anchor_x, anchor_y, saved_x,
                                  saved_y, {unused[0], unused[1], unused[2], unused[3]}});
}

void InitPlanTask(AI_PLAN_TASK& task, uint16_t plan, uint16_t x, uint16_t y, uint16_t value, uint16_t plan_flags)
{
    task.InitBase(task_kind::plan);
    task.plan = plan;
    task.x = x;
    task.y = y;
    task.value = value;
    task.plan_flags = plan_flags;
    task.started = 0;
    task.stage = 0;
    task.wait = 0;
    task.anchor_x = x;
    task.anchor_y = y;
    task.saved_x = x;
    task.saved_y = y;
}

bool StartPlan(uint16_t plan, uint16_t plan_flags, uint16_t x, uint16_t y)
{
    auto* task = new AI_PLAN_TASK;
    InitPlanTask(*task, plan, x, y, 100, plan_flags);
    return AddNewTask(task, nullptr, AI_NONE) != nullptr;
}

void OrderWoodCluster(uint16_t x, uint16_t y)
{
    for (const uint16_t type : {5, 0, 1, 0})
        OrderBuilding(type, x, y, 8);
}

int AI_PLAN_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::plan);
}

uint16_t AI_PLAN_MODULE::TakeTask(AI_TASK* task)
{
    return TakeAndActivate(task, type, AI_DONE);
}

uint16_t AI_PLAN_MODULE::StepTask(AI_TASK* base)
{
    auto* plan = static_cast<AI_PLAN_TASK*>(base);
    // A wait counts down one per step and runs the stage on reaching zero: a wait of 3 runs it on
    // the third step. Without one, the first step runs stage 0, and from then on OnChildResult
    // drives the plan.
    if (plan->wait != 0) {
        if (--plan->wait == 0)
            RunStage(plan);
    } else if (plan->started == 0) {
        RunStage(plan);
        plan->started = 1;
    }
    return AI_DONE;
}

// Moves the plan on when a child ends. A result of zero abandons it; anything else makes the
// child's site the new anchor and runs the next stage at once, unless a wait is running, in which
// case StepTask runs it later.
void AI_PLAN_MODULE::OnChildResult(AI_TASK* parent, AI_TASK* child, uint16_t result, uint32_t)
{
    auto* plan = static_cast<AI_PLAN_TASK*>(parent);
    if (plan == nullptr)
        return;
    if (result == 0) {
        Abandon(plan);
        return;
    }
    // The site is read from the search task two levels below the child, so those tasks must still
    // exist at this call. If either is gone, the anchor stays where it was.
    AI_TASK* group = child->FindChild(task_kind::build_group);
    AI_TASK* search = group != nullptr ? group->FindChild(task_kind::site_search) : nullptr;
    if (search != nullptr) {
        const auto* site = static_cast<AI_SITE_SEARCH_TASK*>(search);
        plan->anchor_x = site->iterator.X();
        plan->anchor_y = site->iterator.Y();
    }
    ++plan->stage;
    if (plan->wait == 0)
        RunStage(plan);
}

void AI_PLAN_MODULE::RunStage(AI_PLAN_TASK* plan)
{
    STAGE stage(plan, type);
    if (plan->plan < AI_PLAN_TASK::plan_count)
        PLAN_STAGES[plan->plan](stage, plan->stage);
    plan->wait = 0;
    // Finishing comes first: a stage that called Finish is done even if a child was refused in it,
    // and its request is not filed again.
    if (stage.finished())
        CurrentAi().MarkFinished(plan);
    else if (stage.child_refused())
        Abandon(plan);
}

void AI_STOREHOUSE_MODULE::Think()
{
    // Counted up before the test: 3 becomes 4 and waits, 4 becomes 5 and goes on. The reset comes
    // before the checks below, so a think that finds nothing still costs a full round of five.
    if (++think_counter <= STOREHOUSE_THINKS)
        return;
    think_counter = 0;
    const uint8_t player = CURRENT_AI_NUMBER;
    AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    if (sectors == nullptr || GetPlayerSiteCount(player, building_type::storehouse) >= MOST_STOREHOUSE_SITES)
        return;
    AdvanceSectorCursor(*sectors, column, row);
    const int32_t c = column;
    const int32_t r = row;
    if (AI_SECTOR_MAP::CentreOwner(c, r) != player)
        return;
    uint16_t cx = 0;
    uint16_t cy = 0;
    AI_SECTOR_MAP::CentreNode(c, r, cx, cy);
    const uint16_t flag = FindOwnFlagInRings(cx, cy, 5, player);
    if (flag == 0xFFFF)
        return;
    uint16_t fx = 0;
    uint16_t fy = 0;
    WORLD_PTRS.flags->GetPos(flag, fx, fy);
    const AI_PERSONALITY& p = CurrentPersonality();
    const uint16_t meadow = sectors->GetRecord(c, r).meadow_share;
    // Orders are kept the full spacing away, standing buildings 5 rings less: with a spacing of
    // 12, an order within 12 rings or a storehouse within 7 rules the flag out.
    if (meadow < 40 || TaskExistsNear(building_type::storehouse, fx, fy, p.StorehouseSpacing) ||
        HasOwnBuildingOfTypeInRings(building_type::storehouse, fx, fy, p.StorehouseSpacing - 5, player))
        return;
    OrderBuilding(building_type::storehouse, fx, fy, 6);
    // A share of 74 takes no draw, because the comparison comes first; from 75 on the chance
    // decides.
    if (meadow > 74 && WORLD_RANDOM.Get(100) < p.WoodClusterChance)
        OrderWoodCluster(fx, fy);
}

void AI_STOREHOUSE_MODULE::Load(engine::FILE& stream)
{
    STOREHOUSE_PLANNER_DATA data;
    ReadRecord(stream, data);
    const AI_SECTOR_MAP* sectors = CURRENT_SECTOR_MAP;
    // The cursor can be checked against the sector map only when there is one; a bad cursor throws
    // before any field changes.
    if (sectors != nullptr && !IsSectorCursor(*sectors, data.column, data.row))
        ThrowBadData(stream);
    think_counter = data.think_counter;
    for (int i = 0; i < 4; ++i)
        unused[i] = data.unused[i];
    column = data.column;
    row = data.row;
}

void AI_STOREHOUSE_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, STOREHOUSE_PLANNER_DATA{think_counter, {unused[0], unused[1], unused[2], unused[3]}, column, row});
}
