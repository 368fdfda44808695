// The road walker: a figure without a ware that crosses the road network
// flag by flag toward the flag it is sent to, asking the route search for the
// next flag at each one, and turning elsewhere when its way is lost.
#include "world/figures/figure_fields.h"
#include "world/figures/figure_pool.h"
#include "world/figures/figure_step.h"
#include "world/figures/road_figures.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/request_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/node_figures.h"
#include "world/transport/road_table.h"
#include "world/transport/route_search.h"
#include "world/transport/store_searches.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t purpose_bits = road_walker_figure::purpose_bits;
constexpr uint8_t toward_start_bit = road_walker_figure::toward_start_bit;
// The same limit bounds the search for the next flag and the search for a store.
constexpr uint16_t route_limit = 250;
constexpr uint8_t route_options = 0;

// The purpose shares its byte with the heading bit, so it has to be masked before it is compared.
uint8_t Purpose(const FIGURE& figure) { return figure.GetByte(road_walker_figure::purpose) & purpose_bits; }

// Several calls here can free the figure or turn it into another kind. Callers ask this before
// they go on using a record as a road walker's, since its bytes may by then mean something else.
bool IsRoadWalker(const FIGURE_POOL& pool, uint16_t figure)
{
    return pool.IsInUse(figure) && pool.GetRecord(figure)->GetKind() == FIGURE::road_walker;
}

// The road of the flag whose carrier request is the request; 0xFFFF none.
uint16_t RoadRequesting(uint16_t flag, uint16_t request)
{
    const FLAG* record = FLAG_POOL::At(flag);
    for (const uint16_t road : record->road) {
        // The order of the tests matters: a flag's road slot may be empty or hold the mark of an
        // open road, and neither is an index that can be looked up.
        if (road != FLAG::none && road != FLAG::open_road && WORLD_PTRS.roads->IsUsed(road) &&
            WORLD_PTRS.roads->GetRecord(road)->request == request)
            return road;
    }
    return ROAD_TABLE::none;
}

// The walker stands on the end flag of its road: it arrives there when that
// is its goal (for a carrier, an end of the road that asked for it).
bool IsArrival(const FIGURE& figure, uint16_t flag)
{
    // Walkers of other purposes have one goal flag. One sent to a road may enter it from either
    // end, so for it the flag of the request is only the way to find the road.
    if (Purpose(figure) != REQUEST_POOL::purpose_road)
        return flag == GetWalkerGoalFlag(figure);
    const uint16_t request_flag = GetWalkerGoalFlag(figure);
    const uint16_t road = request_flag == FLAG::none ? ROAD_TABLE::none
                                                     : RoadRequesting(request_flag, figure.GetWord(road_walker_figure::request));
    // The request may have gone, or no road of the flag names it any longer; then there is nothing
    // to arrive at.
    if (road == ROAD_TABLE::none)
        return false;
    const ROAD& record = *WORLD_PTRS.roads->GetRecord(road);
    return flag == record.start_flag || flag == record.end_flag;
}

}  // namespace

uint16_t GetWalkerGoalFlag(const FIGURE& record)
{
    // The word has two meanings, chosen by the purpose: a flag's index for a walker going to a
    // store, otherwise a request's index. A flag that has since been removed gives none.
    const uint16_t goal = record.GetWord(road_walker_figure::request);
    if (Purpose(record) == road_walker_figure::purpose_to_store)
        return WORLD_PTRS.flags != nullptr && WORLD_PTRS.flags->IsUsed(goal) ? goal : FLAG::none;
    return WORLD_PTRS.requests == nullptr ? FLAG::none : WORLD_PTRS.requests->GetFlag(goal);
}

bool RouteWalkerFromFlag(FIGURE_POOL& pool, uint16_t figure, uint16_t flag)
{
    FIGURE& record = *pool.GetRecord(figure);
    const uint16_t goal = GetWalkerGoalFlag(record);
    if (goal == FLAG::none)
        return false;
    const uint16_t next = NextFlagOnRoute(flag, goal, route_limit, route_options);
    // With no goal or no route the record stays untouched and the caller decides what happens
    // next. Only the missing road below makes the figure homeless here.
    if (next == FLAG::none)
        return false;
    const uint16_t road = WORLD_PTRS.world->GetRoadTowards(flag, next);
    if (road == ROAD_TABLE::none) {
        record.DropFromRoad();
        return false;
    }
    const ROAD& way = *WORLD_PTRS.roads->GetRecord(road);
    // The purpose is read without the old heading, since the new road sets its own.
    const uint8_t purpose = Purpose(record);
    record.SetWord(road_walker_figure::road, road);
    // Position and heading must fit each other. On a road with three inner nodes a walker entering
    // at the start gets position 0 and walks up to 4; one entering at the end gets 4 with the
    // heading bit and walks down to 0.
    if (flag == way.start_flag) {
        record.SetByte(road_walker_figure::position, 0);
        record.SetByte(road_walker_figure::purpose, purpose);
    } else {
        record.SetByte(road_walker_figure::position, static_cast<uint8_t>(way.inner_count + 1));
        record.SetByte(road_walker_figure::purpose, static_cast<uint8_t>(purpose | toward_start_bit));
    }
    // The walker counts toward the road's load once for each road it enters, not for each node.
    WORLD_PTRS.world->CountRoadTransport(road);
    return true;
}

bool SendToNearestTaker(FIGURE_POOL& pool, uint16_t figure, uint16_t flag)
{
    FIGURE& record = *pool.GetRecord(figure);
    const uint16_t store = FindStoreTakingJob(flag, route_limit, record.job);
    if (store == BUILDING_POOL::none) {
        record.DropFromRoad();
        return false;
    }
    // The heading is kept because the walker may be in the middle of a road and still has to
    // finish it. The word and the purpose change together: with only one of them new, the flag
    // index would be read as a request or the other way round.
    const uint8_t heading = record.GetByte(road_walker_figure::purpose) & toward_start_bit;
    record.SetWord(road_walker_figure::request, WORLD_PTRS.buildings->GetRecord(store)->flag);
    record.SetByte(road_walker_figure::purpose, static_cast<uint8_t>(heading | road_walker_figure::purpose_to_store));
    return true;
}

void FIGURE_POOL::SendToNearestTaker(uint16_t figure)
{
    if (!IsRoadWalker(*this, figure))
        return;
    // A walker on a road goes on to the flag it heads for and looks for a
    // store from there; one between roads looks from the flag it stands on.
    const FIGURE& record = *GetRecord(figure);
    const uint16_t road = record.GetWord(road_walker_figure::road);
    uint16_t flag = FLAG::none;
    if (WORLD_PTRS.roads->IsUsed(road)) {
        const ROAD& way = *WORLD_PTRS.roads->GetRecord(road);
        // A walker under way cannot leave the road between flags, so the search starts where the
        // road will bring it.
        flag = (record.GetByte(road_walker_figure::purpose) & toward_start_bit) != 0 ? way.start_flag : way.end_flag;
    } else {
        uint16_t x = 0;
        uint16_t y = 0;
        GetPos(record, x, y);
        flag = FlagInUseAt(x, y);
    }
    if (flag == FLAG::none)
        GetRecord(figure)->DropFromRoad();
    else
        ::SendToNearestTaker(*this, figure, flag);
}

uint16_t FIGURE_POOL::CreateRoadWalker(uint8_t owner, uint8_t job, uint16_t flag, uint16_t goal_flag)
{
    // A full pool gives none, and nothing has been changed by then.
    const uint16_t index = Create();
    if (index == none)
        return none;
    FIGURE& record = *GetRecord(index);
    record.owner_kind = static_cast<uint8_t>((owner & FIGURE::owner_bits) | (FIGURE::road_walker << FIGURE::kind_shift));
    record.job = job;
    record.wait_flags = 0;
    record.progress = 0;
    record.direction_speed = FIGURE::standard_speed;
    record.SetWord(figure_field::fight, figure_field::none);
    record.SetByte(door_figure::leaving_job_6, 0);
    // Until routing succeeds the walker belongs to no road and has no position that counts.
    record.SetWord(road_walker_figure::road, ROAD_TABLE::none);
    record.SetWord(road_walker_figure::request, goal_flag);
    record.SetByte(road_walker_figure::position, 0);
    record.SetByte(road_walker_figure::purpose, road_walker_figure::purpose_to_store);
    const FLAG& start = *FLAG_POOL::At(flag);
    PutOnCell(index, start.x, start.y);
    // A walker that starts at its goal needs no road. The arrival may turn or free it, so the
    // caller gets the value arrived and no index.
    if (flag == goal_flag) {
        ArriveAtFlag(*this, index);
        return arrived;
    }
    // A failed routing may already have made the figure homeless, hence the second look at its
    // kind before it is dropped.
    if (!RouteWalkerFromFlag(*this, index, flag) && IsRoadWalker(*this, index))
        GetRecord(index)->DropFromRoad();
    return index;
}

void RoadWalkerStep(FIGURE_POOL& pool)
{
    const uint16_t index = CURRENT_FIGURE.index;
    FIGURE& figure = *CURRENT_FIGURE.record;
    const uint16_t road = figure.GetWord(road_walker_figure::road);
    if (WORLD_PTRS.roads == nullptr || WORLD_PTRS.world == nullptr || !WORLD_PTRS.roads->IsUsed(road)) {
        figure.DropFromRoad();
        return;
    }
    const ROAD& way = *WORLD_PTRS.roads->GetRecord(road);
    const bool toward_start = (figure.GetByte(road_walker_figure::purpose) & toward_start_bit) != 0;
    // The far end is position 0 or inner_count + 1, depending on the heading.
    const auto end = static_cast<uint16_t>(toward_start ? 0 : way.inner_count + 1);
    if (figure.GetByte(road_walker_figure::position) != end) {
        // The step may free the figure on a damaged road, so nothing touches the record after it.
        StepAlongRoad(pool, road, end);
        return;
    }
    const uint16_t flag = toward_start ? way.start_flag : way.end_flag;
    // This comes before the arrival test because a vanished request would simply count as not
    // arrived, and the walker would then be sent to a store instead of becoming homeless here.
    if (Purpose(figure) == REQUEST_POOL::purpose_road && GetWalkerGoalFlag(figure) == FLAG::none) {
        figure.DropFromRoad();
        return;
    }
    if (IsArrival(figure, flag)) {
        ArriveAtFlag(pool, index);
        return;
    }
    // Routing only places the walker at the near end of its new road; it takes the first node on
    // its next step.
    if (RouteWalkerFromFlag(pool, index, flag) || !IsRoadWalker(pool, index))
        return;
    // What the walker holds is let go before the search, since a store's flag is about to
    // overwrite its request word.
    pool.GetRecord(index)->ReleaseHeld();
    // If this second routing finds no next flag, the walker still stands at the end of its old
    // road and tries again on its next step.
    if (SendToNearestTaker(pool, index, flag) && IsRoadWalker(pool, index))
        RouteWalkerFromFlag(pool, index, flag);
}
