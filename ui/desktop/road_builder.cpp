// The road builder: the path, its preview road in the world, the steps by
// click and by found path, and the registry of every builder, through
// which the world reaches the builder of the player who acts and tells
// every builder when a flag goes away.
#include "ui/desktop/road_builder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/gfx/map_layers.h"
#include "ui/landscape/road_building_marks.h"
#include "world/map/build_predicates.h"
#include "world/map/node_queries.h"
#include "world/map/road_build_rules.h"
#include "world/map/road_marks.h"
#include "world/map/terrain_rules.h"
#include "world/territory/node_territory.h"
#include "world/transport/flag_pool.h"
#include "world/transport/grid_search.h"
#include "world/transport/route_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

// The two masks have the same value but belong to different node data: this one is tested against
// the terrain properties, NO_ROAD_QUALITY against the build quality.
constexpr uint8_t WATER_PROPERTY = 0x40;
constexpr uint8_t NO_ROAD_QUALITY = 0x40;
// KEEP_ROAD and SPLIT_ROAD are the last argument of PlaceFlag, DESTROY_BUILDING and TELL_VIEWS the
// last two of RemoveFlag.
constexpr uint16_t KEEP_ROAD = 1;
constexpr uint16_t SPLIT_ROAD = 0;
constexpr uint16_t DESTROY_BUILDING = 1;
constexpr uint16_t TELL_VIEWS = 1;
// The grid search counts its start node in its budget.
constexpr uint8_t AUTO_PATH_BUDGET = ROAD_BUILDER::auto_path_steps + 1;

// The builders in the order of their creation, which RoadBuilderOfPlayer relies on. The pointers
// are not owned: the constructor adds and the destructor removes them. As a local static the list
// exists from its first use on.
std::vector<ROAD_BUILDER*>& Builders()
{
    static std::vector<ROAD_BUILDER*> builders;
    return builders;
}

WORLD* World()
{
    return WORLD_PTRS.world;
}

bool SameNode(const MAPPOS& a, int16_t x, int16_t y)
{
    return a.x == x && a.y == y;
}

// The nodes a found path of the road builder may cross. A route over water
// runs over water without roads and may end on flags; a land road over
// free nodes without roads.
uint8_t WaterRouteNode(void*)
{
    // The search hands over the node to judge in MAP_CURSOR, not as an argument.
    const int16_t x = MAP_CURSOR.x;
    const int16_t y = MAP_CURSOR.y;
    // Flags pass before the water test, so a route can reach one on the shore. The owner does not
    // matter here; Step checks it when the path gets there.
    if (GetFlagAt(x, y) != 0xFFFF)
        return 1;
    return (GetNodeTerrainProps(x, y) & WATER_PROPERTY) != 0 && GetNodeRoadMarks(x, y) == 0 ? 1 : 0;
}

uint8_t LandRoadNode(void* context)
{
    const int16_t x = MAP_CURSOR.x;
    const int16_t y = MAP_CURSOR.y;
    // A node with road marks is refused, which also keeps a found path from crossing the preview
    // laid so far.
    return IsCursorNodeUnblocked(context) != 0 && (GetBuildQuality(x, y) & NO_ROAD_QUALITY) == 0 &&
                   GetNodeRoadMarks(x, y) == 0
               ? 1
               : 0;
}

}  // namespace

ROAD_BUILDER::ROAD_BUILDER(uint8_t player, NOTIFY notify)
    : position_(MAP_LAYERS.width != 0 ? MAP_LAYERS.width : 1, MAP_LAYERS.height != 0 ? MAP_LAYERS.height : 1),
      notify_(std::move(notify))
{
    Builders().push_back(this);
    SetPlayer(player);
}

// The order matters. The callback goes first so that Cancel tells nobody, Unpublish follows Cancel
// because Cancel publishes again, and the builder leaves the registry before the lookup below,
// which would otherwise find this one.
ROAD_BUILDER::~ROAD_BUILDER()
{
    notify_ = nullptr;
    Cancel();
    Unpublish();
    auto& builders = Builders();
    builders.erase(std::remove(builders.begin(), builders.end(), this), builders.end());
    // Another builder of the same player (if any) shows its marks again.
    if (ROAD_BUILDER* other = RoadBuilderOfPlayer(player_))
        other->Publish();
}

void ROAD_BUILDER::SetPlayer(uint8_t player)
{
    // Clears the marks of the old player, so it has to run before player_ changes.
    Unpublish();
    player_ = player;
    Publish();
}

void ROAD_BUILDER::SetMarkerMode(uint8_t mode)
{
    // State reports this mode to the world's road rules, so it stays the same for the whole of a
    // path.
    if (active_ != 0)
        return;
    marker_mode_ = mode;
    Publish();
}

bool ROAD_BUILDER::Start(uint8_t kind)
{
    WORLD* world = World();
    if (active_ != 0 || world == nullptr || world->flags == nullptr || world->IsRoadTableFull())
        return false;
    const uint16_t flag = GetFlagAt(position_.x, position_.y);
    if (flag == none || world->GetFlagOwner(flag) != player_)
        return false;
    // All checks are done by now; a refused start has changed nothing and told nobody.
    active_ = 1;
    road_kind_ = kind;
    start_flag_ = flag;
    step_count_ = 0;
    preview_ = none;
    back_direction_ = no_direction;
    Tell(true);
    Publish();
    return true;
}

// Keeps start_flag_, road_kind_, steps_ and step_count_, from which Finish builds the road
// afterwards. It may be called while inactive and then still tells false.
void ROAD_BUILDER::Cancel()
{
    RemovePreview();
    Tell(false);
    active_ = 0;
    Publish();
}

void ROAD_BUILDER::OnFlagRemoved(uint16_t flag)
{
    // start_flag_ keeps its value after road building ends, hence the test of active_.
    if (active_ != 0 && flag == start_flag_)
        Cancel();
}

uint16_t ROAD_BUILDER::Finish(uint16_t end_flag)
{
    // The preview lies on the same nodes as the final road and has to go first.
    Cancel();
    WORLD* world = World();
    // Without this test step_count_ - 1 would wrap to 65535 for an empty path.
    if (step_count_ == 0 || world == nullptr)
        return none;
    // The last step is the end flag's own node and is left out: from a flag at x 10 to one at x 14
    // the steps are 11 to 14, and three of the four are passed.
    return world->BuildRoad(road_kind_, start_flag_, end_flag, static_cast<uint16_t>(step_count_ - 1), steps_);
}

void ROAD_BUILDER::ToggleRoadMode(uint8_t kind)
{
    if (active_ != 0)
        Cancel();
    else
        Start(kind);
}

void ROAD_BUILDER::Click(int16_t x, int16_t y)
{
    if (active_ == 0) {
        position_.Set(x, y);
        Publish();
        return;
    }
    const int direction = position_.DirectionTo(x, y);
    if (direction >= 0) {
        // A road of the player at the clicked node gets its flag first, so that Step finds a flag
        // there and finishes. The preview is exempt, which leaves a click back along the path to
        // StepBack.
        SplitRoadAt(x, y);
        StepOrMove(direction);
        return;
    }
    AutoPath(x, y);
}

void ROAD_BUILDER::StepOrMove(int direction)
{
    // Also drops no_direction (255).
    if (direction < 0 || direction > 5)
        return;
    if (active_ != 0)
        last_result_ = Step(direction);
    else
        position_.Step(direction);
    Publish();
}

uint16_t ROAD_BUILDER::Step(int direction)
{
    // Tested before the step limit, so a full path can still be shortened.
    if (direction == back_direction_) {
        StepBack();
        return preview_;
    }
    MAPPOS next = position_;
    next.Step(direction);
    if (step_count_ >= max_steps || !IsRoadStepAllowed(position_.x, position_.y, direction, next.x, next.y))
        return preview_;
    // The step is entered before the flag is looked at, because Finish counts the flag's node as
    // the last step. With another player's flag it is taken out again below and the position
    // stays.
    steps_[step_count_++] = ROAD_STEP{static_cast<uint16_t>(next.x), static_cast<uint16_t>(next.y)};
    const uint16_t flag = GetFlagAt(next.x, next.y);
    if (flag == none) {
        position_.Set(next.x, next.y);
        UpdateBackDirection();
        RebuildPreview();
        return preview_;
    }
    if (World()->GetFlagOwner(flag) == player_)
        return Finish(flag);
    --step_count_;
    return preview_;
}

// Needs at least one step. Step ensures this, since back_direction_ is no_direction for an empty
// path and matches no direction from 0 to 5.
void ROAD_BUILDER::StepBack()
{
    --step_count_;
    const MAPPOS end = PathNode(step_count_);
    position_.Set(end.x, end.y);
    UpdateBackDirection();
    RebuildPreview();
}

MAPPOS ROAD_BUILDER::PathNode(uint16_t index) const
{
    // The copy brings the map's size along; its place also serves as the answer when the start
    // flag is no longer in use.
    MAPPOS node = position_;
    if (index != 0) {
        node.Set(steps_[index - 1].x, steps_[index - 1].y);
    } else if (const WORLD* world = World(); world != nullptr && world->flags != nullptr &&
                                             world->flags->IsUsed(start_flag_)) {
        uint16_t x = 0;
        uint16_t y = 0;
        world->flags->GetPos(start_flag_, x, y);
        node.Set(x, y);
    }
    return node;
}

void ROAD_BUILDER::UpdateBackDirection()
{
    // NodeBeforeEnd subtracts 1 from the count, so an empty path must return here. With one step
    // the node before the end is the start flag's.
    if (step_count_ == 0) {
        back_direction_ = no_direction;
        return;
    }
    const MAPPOS before = NodeBeforeEnd();
    const int direction = position_.DirectionTo(before.x, before.y);
    back_direction_ = direction < 0 ? no_direction : static_cast<uint8_t>(direction);
}

void ROAD_BUILDER::RemovePreview()
{
    WORLD* world = World();
    // Only the open road this builder laid: the world may have removed it
    // and given its record to another road meanwhile.
    if (preview_ != none && world != nullptr && world->roads != nullptr && world->roads->IsUsed(preview_)) {
        const ROAD& road = *world->roads->GetRecord(preview_);
        if (road.IsOpen() && road.start_flag == start_flag_)
            world->RemoveRoad(preview_);
    }
    preview_ = none;
}

// The preview is laid anew after each change of the path. All steps are passed, as an open road
// has no end flag whose node would be left out. An empty path leaves no preview.
void ROAD_BUILDER::RebuildPreview()
{
    RemovePreview();
    WORLD* world = World();
    if (step_count_ != 0 && world != nullptr)
        preview_ = world->BuildRoad(road_kind_, start_flag_, ROAD::open_end, step_count_, steps_);
}

bool ROAD_BUILDER::SplitRoadAt(int16_t x, int16_t y)
{
    WORLD* world = World();
    if (world == nullptr || world->roads == nullptr)
        return false;
    const uint16_t road = world->FindRoadAt(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    if (road == none || road == preview_ || world->GetRoadOwner(road) != player_ || !CanPlaceFlagAt(x, y))
        return false;
    return world->PlaceFlag(1, static_cast<uint16_t>(x), static_cast<uint16_t>(y), SPLIT_ROAD) != none;
}

void ROAD_BUILDER::AutoPath(int16_t x, int16_t y)
{
    MAPPOS target = position_;
    target.Set(x, y);
    GRID_PATH path{};
    // The test shapes the search alone; each step is still checked by IsRoadStepAllowed in the
    // loop below.
    const GRID_TEST test = road_kind_ == water_route ? WaterRouteNode : LandRoadNode;
    // The budget of 21 nodes includes the start, so a target 20 steps away is found and one 21
    // away is not. Without a path nothing changes.
    if (!FindGridPath(static_cast<uint16_t>(position_.x), static_cast<uint16_t>(position_.y),
                      static_cast<uint16_t>(target.x), static_cast<uint16_t>(target.y), test, nullptr,
                      AUTO_PATH_BUDGET, path, false))
        return;
    ROUTE route{};
    route.TakePath(path, static_cast<uint16_t>(target.x), static_cast<uint16_t>(target.y));
    uint16_t last = none;
    // Reaching a flag of the player finishes the road inside StepOrMove, which clears active_ and
    // ends the loop.
    while (active_ != 0 && !SameNode(position_, target.x, target.y)) {
        const uint8_t direction = route.NextDirection();
        if (direction > 5)
            break;
        MAPPOS next = position_;
        next.Step(direction);
        const MAPPOS before = position_;
        if (IsRoadStepAllowed(position_.x, position_.y, direction, next.x, next.y)) {
            StepOrMove(direction);
            last = last_result_;
        } else {
            // A refused step is tried once more if it leads to the target and a flag can split the
            // player's road there. Elsewhere the walk stops and the nodes laid so far remain.
            if (SameNode(next, target.x, target.y) && SplitRoadAt(next.x, next.y)) {
                StepOrMove(direction);
                last = last_result_;
            }
            break;
        }
        // No move means that Step refused, for instance at the step limit or another player's
        // flag, or that the road is finished. Further directions would start from the wrong node.
        if (SameNode(before, position_.x, position_.y))
            break;
    }
    WORLD* world = World();
    if (last != none && world != nullptr && world->roads->IsUsed(last))
        MarkRoadInLandscape(last);
}

void ROAD_BUILDER::PlaceOrRemoveFlag(uint8_t kind)
{
    WORLD* world = World();
    if (world == nullptr || world->flags == nullptr)
        return;
    const uint16_t flag = GetFlagAt(position_.x, position_.y);
    if (flag != none) {
        // If this is the flag the path started from, the on_flag_removed hook leads back to
        // OnFlagRemoved, which cancels the path.
        if (world->GetFlagOwner(flag) == player_)
            world->RemoveFlag(flag, DESTROY_BUILDING, TELL_VIEWS);
        return;
    }
    if (kind == 0)
        return;
    if (active_ != 0 && (!world->flags->IsUsed(start_flag_) ||
                         GetNodeOwner(position_.x, position_.y) != world->GetFlagOwner(start_flag_)))
        return;
    // While active the road through this node is the builder's own preview. It is not split,
    // because Finish replaces it with the road to the new flag.
    const uint16_t placed =
        world->PlaceFlag(kind, static_cast<uint16_t>(position_.x), static_cast<uint16_t>(position_.y),
                         active_ != 0 ? KEEP_ROAD : SPLIT_ROAD);
    if (placed != none && active_ != 0)
        last_result_ = Finish(placed);
}

void ROAD_BUILDER::RemoveRoadHere()
{
    WORLD* world = World();
    if (active_ != 0 || world == nullptr || world->roads == nullptr)
        return;
    const uint16_t road = world->FindRoadAt(static_cast<uint16_t>(position_.x), static_cast<uint16_t>(position_.y));
    if (road != none && world->GetRoadOwner(road) == player_)
        world->RemoveRoad(road);
}

void ROAD_BUILDER::SetCursorNode(int16_t x, int16_t y)
{
    cursor_x_ = x;
    cursor_y_ = y;
    Publish();
}

ROAD_BUILDER_STATE ROAD_BUILDER::State() const
{
    ROAD_BUILDER_STATE state;
    state.mode = marker_mode_;
    state.step_count = step_count_;
    // The direction of the last step is the opposite of the way back: 4 gives (4 + 3) % 6 = 1.
    // no_direction is kept apart, since (255 + 3) % 6 would pass for direction 0.
    state.last_direction = back_direction_ == no_direction ? no_direction
                                                            : static_cast<uint8_t>((back_direction_ + 3) % 6);
    return state;
}

void ROAD_BUILDER::Publish() const
{
    // Players beyond the table have no marks to show. The table holds copies, so every change of a
    // published field must be followed by Publish.
    if (player_ >= ROAD_BUILDING_PLAYERS)
        return;
    ROAD_BUILDING_MARKS& marks = ROAD_BUILDING_MARKS_OF[player_];
    marks.present = 1;
    marks.active = active_;
    marks.marker_mode = marker_mode_;
    marks.back_direction = active_ != 0 ? back_direction_ : no_direction;
    marks.end_x = position_.x;
    marks.end_y = position_.y;
    marks.cursor_x = cursor_x_;
    marks.cursor_y = cursor_y_;
}

void ROAD_BUILDER::Unpublish() const
{
    if (player_ < ROAD_BUILDING_PLAYERS)
        ROAD_BUILDING_MARKS_OF[player_] = ROAD_BUILDING_MARKS{};
}

void ROAD_BUILDER::Tell(bool on) const
{
    if (notify_)
        notify_(on);
}

ROAD_BUILDER* RoadBuilderOfPlayer(uint8_t player)
{
    const auto& builders = Builders();
    // Searched from the back: of two builders for one player the newer one answers.
    for (auto it = builders.rbegin(); it != builders.rend(); ++it)
        if ((*it)->Player() == player)
            return *it;
    return nullptr;
}

ROAD_BUILDER_STATE CurrentRoadBuilderState()
{
    const ROAD_BUILDER* builder = RoadBuilderOfPlayer(WORLD_UI.current_player());
    return builder != nullptr ? builder->State() : ROAD_BUILDER_STATE{};
}

void RoadBuildersOnFlagRemoved(uint16_t flag)
{
    // The loop runs over a copy, so it stays valid if a callback changes the registry.
    // CancelAllRoadBuilding does the same.
    const std::vector<ROAD_BUILDER*> builders = Builders();
    for (ROAD_BUILDER* builder : builders)
        builder->OnFlagRemoved(flag);
}

void CancelAllRoadBuilding()
{
    const std::vector<ROAD_BUILDER*> builders = Builders();
    for (ROAD_BUILDER* builder : builders)
        if (builder->IsActive())
            builder->Cancel();
}

void InstallRoadBuilderHooks()
{
    WORLD_UI.road_builder = CurrentRoadBuilderState;
    WORLD_UI.on_flag_removed = RoadBuildersOnFlagRemoved;
    WORLD_UI.cancel_road_building = CancelAllRoadBuilding;
}
