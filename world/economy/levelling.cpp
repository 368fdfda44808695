// The leveller of a construction site: the height he levels to, and his way
// home once the ground is level.
#include "engine/gfx/map_layers.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/figures/figure_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/store_searches.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t leveller_job = 20;
constexpr uint16_t store_route_limit = 250;
// The leveller's fields: the nodes levelled so far and the height to reach.
constexpr int levelled_nodes_byte = 9;
constexpr int target_height_byte = 10;
constexpr uint8_t height_bits = 0x7F;

}  // namespace

// Both the site and the leveller must be in use, or nothing is changed. The target height is
// worked out once, here, and kept in the leveller's own bytes.
void BUILDING_POOL::StartLevelling(uint16_t site, uint16_t leveller)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (!IsInUse(site) || figures == nullptr || !figures->IsInUse(leveller) || !SetCursorToBuilding(site))
        return;
    GetRecord(site)->SetState(building_state::levelling);
    // The last test of the condition above has put the cursor on the site, so this read must
    // follow it.
    const MAPPOS node = MAP_CURSOR;
    int sum = GetNodeHeight(node.x, node.y) & height_bits;
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction) {
        MAPPOS neighbour = node;
        neighbour.Step(direction);
        sum += GetNodeHeight(neighbour.x, neighbour.y) & height_bits;
    }
    FIGURE& figure = *figures->GetRecord(leveller);
    // The mean drops its remainder: if one neighbour is a single step higher than all the other
    // nodes, the target is the lower height. Each height is at most 127, so the mean fits the
    // byte.
    figure.SetByte(target_height_byte, static_cast<uint8_t>(sum / (DIRECTION_COUNT + 1)));
    figure.SetByte(levelled_nodes_byte, 0);
}

void BUILDING_POOL::SendLevellerHome(uint16_t site)
{
    FIGURE_POOL* figures = WORLD_PTRS.figures;
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    if (!IsInUse(site) || figures == nullptr || flags == nullptr || !flags->IsUsed(GetRecord(site)->flag))
        return;
    const BUILDING& record = *GetRecord(site);
    const uint8_t owner = record.GetOwner();
    const uint16_t store = FindStoreTakingJob(record.flag, store_route_limit, leveller_job);
    // When no store is found, or the walker cannot be created, control falls through and the
    // leveller becomes homeless at the site's flag.
    if (store != none && figures->CreateRoadWalker(owner, leveller_job, record.flag, GetRecord(store)->flag) != FIGURE_POOL::none)
        return;
    const FLAG& flag = *flags->GetRecord(record.flag);
    figures->CreateHomeless(owner, leveller_job, flag.x, flag.y);
}
