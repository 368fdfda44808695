// The construction chain of one building: acknowledgement, site search,
// road connection, site plus road, and the building with its retries.
#include "ai/modules/construction_modules.h"

#include "ai/framework/ai_context.h"
#include "ai/framework/ai_player.h"
#include "ai/modules/construction_table.h"
#include "ai/modules/construction_tasks.h"
#include "ai/modules/module_support.h"
#include "ai/modules/road_connection.h"
#include "ai/personality/ai_personality.h"
#include "ai/sectors/ring_queries.h"
#include "world/economy/building_types.h"
#include "world/map/build_predicates.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

// Passed to CountOwnBuildingsInRings to count buildings of whatever type. It cannot clash with a
// real type, as IsBuildingSite only lets numbers below 32 through.
constexpr uint16_t ANY_TYPE = 0xFFFF;
// Three rings hold 6 + 12 + 18 = 36 nodes. A KEEP_AWAY_RINGS entry above 3 would need this raised
// too, as OutsideKeepAwayRings looks no farther out.
constexpr int NEAR_BUILDING_RINGS = 3;

// Matches the ground at the node to the size class of the type. The number is cut to its low byte
// for the lookup and also indexes MINE_RESOURCE_KIND, so the caller must have checked its range;
// an unknown type or class gets no site.
bool PassesSizeClass(uint16_t building_type, uint16_t x, uint16_t y)
{
    const BUILDING_TYPE* type = GetBuildingType(static_cast<uint8_t>(building_type));
    if (type == nullptr)
        return false;
    switch (type->size_class) {
    case 1:
        return CanBuildSmall(x, y);
    case 2:
        return CanBuildMedium(x, y);
    case 4:
        return CanBuildLarge(x, y);
    // A mine needs more than mine ground: the ore of its own kind around the node must also add up
    // to the personality's minimum.
    case 3:
        return CanBuildMine(x, y) &&
               ResourceSumNear(x, y, MINE_RESOURCE_KIND[building_type]) >= CurrentPersonality().MineResourceMinimum;
    default:
        return false;
    }
}

// No own building in ring i (i = 1 .. 3) keeps its neighbours i rings or
// more away.
bool OutsideKeepAwayRings(uint16_t x, uint16_t y, uint8_t player)
{
    // The walk hands over nodes without their ring number, so it is counted here: ring r has 6 * r
    // nodes. After the 6th node ring becomes 2 and the countdown restarts at 12, after the 18th it
    // becomes 3 with 18 to go.
    int ring = 1;
    int left_in_ring = 6;
    return WalkRings(x, y, NEAR_BUILDING_RINGS, [&](const MAPPOS& pos) {
        // Taken before the countdown, because the last node of a ring already moves the counter on
        // to the next one.
        const int this_ring = ring;
        if (--left_in_ring == 0) {
            ++ring;
            left_in_ring = 6 * ring;
        }
        if (GetNodeOwner(pos.x, pos.y) != player)
            return true;
        const uint16_t building = GetBuildingAt(pos.x, pos.y);
        if (building == 0xFFFF)
            return true;
        const uint8_t type = WORLD_PTRS.buildings->GetRecord(building)->type;
        // The range test comes first to keep the table index below 32. A type that keeps 3 rings
        // clear refuses a site in ring 3, since 3 < 3 is false; one that keeps 2 clear allows it.
        return type >= 32 || KEEP_AWAY_RINGS[type] < this_ring;
    });
}

}  // namespace

// Spacing is tested from both sides: first the rings that the new building itself wants free, then
// the rings that standing buildings claim around themselves. The range check has to stay at the
// top, since the type indexes the tables further down.
bool IsBuildingSite(uint16_t building_type, uint16_t x, uint16_t y)
{
    const uint8_t player = CURRENT_AI_NUMBER;
    const AI_PERSONALITY& personality = CurrentPersonality();
    if (building_type >= 32 || GetNodeOwner(x, y) != player)
        return false;
    const bool military = IsMilitaryType(building_type);
    if (military) {
        if (!IsMilitarySiteAllowed(x, y, player) || IsInComputerBarrier(x, y))
            return false;
        // Only types 25 and 26 also keep the personality's spacing from other military buildings.
        if ((building_type == 25 || building_type == 26) &&
            MilitaryBuildingInRings(x, y, personality.MilitarySpacingRings))
            return false;
    }
    if (!PassesSizeClass(building_type, x, y))
        return false;
    // The new type's own claim: not one building of the player, whatever its type, may stand
    // within these rings. Zero means that the type makes no claim.
    if (KEEP_AWAY_RINGS[building_type] != 0 &&
        CountOwnBuildingsInRings(ANY_TYPE, x, y, KEEP_AWAY_RINGS[building_type], player) != 0)
        return false;
    if (SAME_TYPE_SPACING[building_type] != 0 &&
        HasOwnBuildingOfTypeInRings(static_cast<uint8_t>(building_type), x, y, SAME_TYPE_SPACING[building_type],
                                    player))
        return false;
    // These types may enter the rings that a standing building keeps clear. Next to a type 6 at
    // (16, 12), type 25 may stand at (19, 12) while type 0 may not.
    if (military || building_type == 31 || building_type == building_type::storehouse)
        return true;
    return OutsideKeepAwayRings(x, y, player);
}

// Type 0.

int AI_ACK_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::acknowledge);
}

uint16_t AI_ACK_MODULE::TakeTask(AI_TASK* task)
{
    return TakeAndActivate(task, type, 0);
}

// Needs no work of its own: the first step ends the task and reports success, which gives a build
// group one of the two reports it waits for.
uint16_t AI_ACK_MODULE::StepTask(AI_TASK* task)
{
    CurrentAi().Deactivate(task);
    task->flags |= task_done;
    task->ReportToRequester(AI_DONE, 0);
    return AI_DONE;
}

// Type 1.

int AI_SITE_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::site_search);
}

uint16_t AI_SITE_MODULE::TakeTask(AI_TASK* task)
{
    task->flags |= task_taken;
    return TakeAndActivate(task, type, 0);
}

// Tests at most SiteSearchNodes nodes per step. The position lives in the task's iterator, so the
// next step goes on where this one stopped. A suitable node is not the end yet: a connect task
// must first show that its flag can reach a road.
uint16_t AI_SITE_MODULE::StepTask(AI_TASK* base)
{
    auto* task = static_cast<AI_SITE_SEARCH_TASK*>(base);
    AI_PLAYER& ai = CurrentAi();
    const uint8_t player = CURRENT_AI_NUMBER;
    for (int i = 0; i < CurrentPersonality().SiteSearchNodes; ++i) {
        const uint16_t x = task->iterator.X();
        const uint16_t y = task->iterator.Y();
        // Set after a failed connection. The iterator still stands on the refused node, so without
        // this the same site would be found again and the search would never get past it.
        if (task->skip_once != 0) {
            task->skip_once = 0;
        } else if (IsBuildingSite(task->building_type, x, y)) {
            task->site_found = 1;
            MAP_CURSOR.Set(x, y);
            MAP_CURSOR.Step(DIR_FLAG_OF_BUILDING);
            // The flag stands on a neighbouring node, which may lie across the border even when
            // the building's node is the player's own.
            if (GetNodeOwner(MAP_CURSOR.x, MAP_CURSOR.y) == player) {
                auto* connect = new AI_CONNECT_TASK;
                InitConnectTask(*connect, static_cast<uint16_t>(MAP_CURSOR.x), static_cast<uint16_t>(MAP_CURSOR.y), 0,
                                task->building_type);
                // Without room for the connection the search stays on this
                // node and asks again at its next step.
                if (AddNewTask(connect, task, type) == nullptr)
                    return 0;
                // The search sleeps until the connect task reports. The iterator is not advanced,
                // because OnChildResult and Execute read the chosen site from it.
                ai.Deactivate(task);
                task->flags |= task_taken;
                return 0;
            }
        }
        if (!task->iterator.Advance()) {
            // Every ring is searched: the search reports once and rests
            // until its parent goes.
            ai.Deactivate(task);
            task->flags |= task_done;
            task->ReportToRequester(0, 0);
            return 0;
        }
    }
    return 0;
}

// Success passes the site up and keeps the connect child, since AI_BUILD_GROUP_MODULE::Execute
// looks it up later to build the road. Failure wakes the search to go on behind this node and
// drops the child; the next site gets a new one.
void AI_SITE_MODULE::OnChildResult(AI_TASK* parent, AI_TASK* child, uint16_t result, uint32_t)
{
    auto* task = static_cast<AI_SITE_SEARCH_TASK*>(parent);
    if (task == nullptr)
        return;
    if (result != 0) {
        task->flags |= task_done;
        task->ReportToRequester(result, SiteValue(task->iterator.X(), task->iterator.Y()));
        return;
    }
    task->skip_once = 1;
    ActivateOnce(task);
    CurrentAi().MarkFinished(child);
}

// Places the building on the node where the iterator stopped. Time has passed since the search, so
// ownership and the military rule are tested again; for the rest PlaceBuilding decides, and 0xFFFF
// from it means failure.
uint16_t AI_SITE_MODULE::Execute(AI_TASK* base)
{
    auto* task = static_cast<AI_SITE_SEARCH_TASK*>(base);
    const uint16_t x = task->iterator.X();
    const uint16_t y = task->iterator.Y();
    const uint8_t player = CURRENT_AI_NUMBER;
    if (GetNodeOwner(x, y) != player)
        return 0;
    if (IsMilitaryType(task->building_type) && !IsMilitarySiteAllowed(x, y, player))
        return 0;
    const uint16_t building = WORLD_PTRS.world->PlaceBuilding(x, y, static_cast<uint8_t>(task->building_type), player);
    return building != 0xFFFF ? AI_DONE : 0;
}

// Type 2.

namespace {

CONNECTION_START StartOf(const AI_CONNECT_TASK& task)
{
    return CONNECTION_START{task.x, task.y, task.mode, static_cast<uint8_t>(task.building_type)};
}

// The node must still be the player's; else the task ends, telling its
// parent of the failure.
bool StillOwned(AI_CONNECT_TASK* task)
{
    if (GetNodeOwner(task->x, task->y) == CURRENT_AI_NUMBER)
        return true;
    if (task->parent != AI_NONE)
        task->ReportToRequester(0, 0);
    CurrentAi().MarkFinished(task);
    return false;
}

}  // namespace

int AI_CONNECT_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::connect);
}

uint16_t AI_CONNECT_MODULE::TakeTask(AI_TASK* base)
{
    auto* task = static_cast<AI_CONNECT_TASK*>(base);
    task->owner = type;
    if (!StillOwned(task))
        return AI_DONE;
    ActivateOnce(task);
    return 0;
}

// One step settles the task. With a parent it only reports whether a road is possible, and the
// road waits until the parent chain calls Execute; without a parent it builds the road at once and
// ends.
uint16_t AI_CONNECT_MODULE::StepTask(AI_TASK* base)
{
    auto* task = static_cast<AI_CONNECT_TASK*>(base);
    CurrentAi().Deactivate(task);
    if (!StillOwned(task))
        return AI_DONE;
    task->flags |= task_done;
    CONNECTION_FOUND found;
    // A flag already on the node counts as connected without a search. The path in found is not
    // kept: Execute starts again from the task's node.
    const bool connected = GetFlagAt(task->x, task->y) != 0xFFFF ||
                           SearchRoadConnection(StartOf(*task), CURRENT_AI_NUMBER,
                                                static_cast<uint8_t>(CurrentPersonality().RoadSearchDepth), found);
    const uint16_t result = connected ? AI_DONE : 0;
    if (task->parent == AI_NONE) {
        if (result == AI_DONE)
            Execute(task);
        CurrentAi().MarkFinished(task);
    } else {
        task->ReportToRequester(result, 0);
    }
    return result;
}

uint16_t AI_CONNECT_MODULE::Execute(AI_TASK* base)
{
    auto* task = static_cast<AI_CONNECT_TASK*>(base);
    const AI_PERSONALITY& personality = CurrentPersonality();
    return BuildConnectionRoad(StartOf(*task), CURRENT_AI_NUMBER, static_cast<uint8_t>(personality.RoadSearchDepth),
                               static_cast<uint16_t>(personality.RoadSegmentLength));
}

// Type 4.

namespace {

// Joins the reports of the two children in either order and answers at the second. On success the
// value is the site; on failure it is the flags, from which AI_BUILD_MODULE::OnChildResult learns
// whether a site was found.
void CountGroupReport(AI_BUILD_GROUP_TASK* task, uint16_t succeeded_flag, bool succeeded)
{
    if (succeeded)
        task->result_flags |= succeeded_flag;
    if (++task->reports != 2)
        return;
    task->flags |= task_done;
    const uint16_t both = AI_BUILD_GROUP_TASK::site_succeeded | AI_BUILD_GROUP_TASK::ack_succeeded;
    if (task->result_flags == both)
        task->ReportToRequester(AI_DONE, task->value);
    else
        task->ReportToRequester(0, task->result_flags);
}

}  // namespace

int AI_BUILD_GROUP_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::build_group);
}

// Starts the site search and the acknowledgement side by side. Each must bring exactly one report,
// as CountGroupReport answers only when the count reaches 2.
uint16_t AI_BUILD_GROUP_MODULE::TakeTask(AI_TASK* base)
{
    auto* task = static_cast<AI_BUILD_GROUP_TASK*>(base);
    task->flags |= task_taken;
    task->owner = type;
    auto* search = new AI_SITE_SEARCH_TASK;
    InitSiteSearchTask(*search, task->building_type, task->x, task->y, task->weight);
    const bool search_added = AddNewTask(search, task, type) != nullptr;
    auto* ack = new AI_ACK_TASK;
    InitAckTask(*ack, 0, 1, task->x, task->y);
    const bool ack_added = AddNewTask(ack, task, type) != nullptr;
    // A child that found no room counts as a failed report, so that the
    // group still reports once both are accounted for.
    if (!search_added)
        CountGroupReport(task, AI_BUILD_GROUP_TASK::site_succeeded, false);
    if (!ack_added)
        CountGroupReport(task, AI_BUILD_GROUP_TASK::ack_succeeded, false);
    return AI_DONE;
}

void AI_BUILD_GROUP_MODULE::OnChildResult(AI_TASK* parent, AI_TASK* child, uint16_t result, uint32_t value)
{
    auto* task = static_cast<AI_BUILD_GROUP_TASK*>(parent);
    if (task == nullptr)
        return;
    if (child->kind == task_kind::acknowledge) {
        CountGroupReport(task, AI_BUILD_GROUP_TASK::ack_succeeded, result != 0);
    } else if (child->kind == task_kind::site_search) {
        // Stored before counting, because this may be the second report, which sends the value on
        // at once.
        task->value = value;
        CountGroupReport(task, AI_BUILD_GROUP_TASK::site_succeeded, result != 0);
    }
}

// Carries out what the children found: the building first, then its road. If the building cannot
// be placed, the road is not tried; otherwise the road's result is the result of the group.
uint16_t AI_BUILD_GROUP_MODULE::Execute(AI_TASK* task)
{
    AI_TASK* search = task->FindChild(task_kind::site_search);
    if (search == nullptr || search->ExecuteByOwner() == 0)
        return 0;
    AI_TASK* connect = search->FindChild(task_kind::connect);
    return connect != nullptr ? connect->ExecuteByOwner() : 0;
}

// Type 5.

int AI_COUNTER_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::acknowledge);
}

// Adds the amount when a task comes and takes it off when it goes, so a counter holds the sum over
// the tasks present. An index out of range is ignored both times, which keeps the sums balanced.
void AI_COUNTER_MODULE::OnTaskChanged(bool added, AI_TASK* base)
{
    if (base->kind != task_kind::acknowledge)
        return;
    auto* task = static_cast<AI_ACK_TASK*>(base);
    if (task->counter_index >= counter_count)
        return;
    if (added)
        counters[task->counter_index] += task->amount;
    else
        counters[task->counter_index] -= task->amount;
}

void AI_COUNTER_MODULE::Load(engine::FILE& stream)
{
    ReadRecord(stream, counters);
}

void AI_COUNTER_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, counters);
}

// Type 8.

namespace {

// A new site-plus-road child; without room for it the attempt counts as
// failed, so the task steps on and tries again or gives up.
void StartAttempt(AI_BUILD_TASK* task, uint16_t module)
{
    task->flags |= task_taken;
    task->owner = module;
    auto* group = new AI_BUILD_GROUP_TASK;
    InitBuildGroupTask(*group, task->building_type, task->x, task->y, task->weight);
    if (AddNewTask(group, task, module) == nullptr) {
        task->status = AI_BUILD_TASK::status_failed;
        ActivateOnce(task);
    }
}

}  // namespace

int AI_BUILD_MODULE::ClaimTaskKinds(uint16_t* kinds)
{
    return ClaimKind(kinds, task_kind::build);
}

uint16_t AI_BUILD_MODULE::TakeTask(AI_TASK* task)
{
    StartAttempt(static_cast<AI_BUILD_TASK*>(task), type);
    return AI_DONE;
}

// Only notes the outcome and wakes the task; StepTask acts on it. A failure whose flags include
// site_succeeded may be tried again, while one without it means that the search found nothing.
void AI_BUILD_MODULE::OnChildResult(AI_TASK* parent, AI_TASK*, uint16_t result, uint32_t value)
{
    auto* task = static_cast<AI_BUILD_TASK*>(parent);
    if (task == nullptr)
        return;
    ActivateOnce(task);
    if (result == AI_DONE)
        task->status = AI_BUILD_TASK::status_ready;
    else if ((value & AI_BUILD_GROUP_TASK::site_succeeded) != 0)
        task->status = AI_BUILD_TASK::status_failed;
    else
        task->status = AI_BUILD_TASK::status_no_site;
}

// Runs after each report of a group. A ready group is carried out; if that fails, or the attempt
// failed though a site existed, a new group starts. Without a site the task gives up at once.
uint16_t AI_BUILD_MODULE::StepTask(AI_TASK* base)
{
    auto* task = static_cast<AI_BUILD_TASK*>(base);
    // Has to come before StartAttempt, which activates the task again when the new group finds no
    // room.
    CurrentAi().Deactivate(task);
    bool done = false;
    if ((task->status & AI_BUILD_TASK::status_ready) != 0)
        done = Execute(task) != 0;
    if (!done && (task->status & AI_BUILD_TASK::status_no_site) == 0) {
        // The old count is compared, then raised. With a limit of 2, say, counts 0 and 1 start new
        // groups and 2 ends the task with attempts at 3; the first attempt from TakeTask is not
        // counted.
        if (task->attempts++ != AI_BUILD_TASK::max_attempts) {
            StartAttempt(task, type);
            return AI_DONE;
        }
    }
    CurrentAi().MarkFinished(task);
    const uint16_t result = done ? AI_DONE : 0;
    task->ReportToRequester(result, 0);
    return result;
}

// Hands the work down the chain: the group has the search place the building and the connect task
// build the road.
uint16_t AI_BUILD_MODULE::Execute(AI_TASK* task)
{
    AI_TASK* group = task->FindChild(task_kind::build_group);
    return group != nullptr ? group->ExecuteByOwner() : 0;
}
