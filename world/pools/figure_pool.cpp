// Figures: the stream check of the chains of figures sharing a node.
#include "world/pools/figure_pool.h"

namespace {

uint16_t NextOnNode(const uint8_t* record)
{
    const auto* figure = reinterpret_cast<const FIGURE*>(record);
    return figure->IsChained() ? figure->y : 0xFFFF;
}

}  // namespace

bool FIGURE_POOL::LinksSound(const uint8_t* records, uint32_t capacity) const
{
    // A position is found by following the chain to its end, so a chain must
    // end, inside the table, at a figure in use.
    return ChainsSound(records, capacity, sizeof(FIGURE), &InUse, &NextOnNode);
}

void FIGURE::DropFromRoad()
{
    const uint8_t kind = GetKind();
    if (IsOwned() && (kind == road_carrier || kind == road_walker || kind == at_door))
        MakeHomeless();
}

void FIGURE::MakeHomeless()
{
    constexpr int fight_word = 9;
    constexpr int mode_byte = 12;
    constexpr uint8_t looking_for_store = 1;
    if (!IsOwned() || GetKind() == homeless)
        return;
    SetKind(homeless);
    SetWord(fight_word, 0xFFFF);
    SetByte(mode_byte, looking_for_store);
}

uint16_t FIGURE_POOL::CreateWareBearer(uint16_t /*building*/, uint16_t /*ware*/)
{
    return none;
}

uint16_t FIGURE_POOL::CreateStoreLeaver(uint16_t /*building*/, uint8_t /*job*/, uint16_t /*request*/)
{
    return none;
}

void FIGURE_POOL::SendToNearestTaker(uint16_t /*figure*/) {}

uint16_t FIGURE_POOL::CreateProductBearer(uint8_t /*owner*/, uint8_t /*job_row*/, uint8_t /*ware*/,
                                          uint16_t /*building*/)
{
    return none;
}

uint16_t FIGURE_POOL::CreateCrossCountryFromBuilding(uint8_t /*owner*/, uint8_t /*job_row*/, uint16_t /*building*/,
                                                     uint16_t /*x*/, uint16_t /*y*/)
{
    return none;
}

uint16_t FIGURE_POOL::CreateBuildingBound(int8_t /*dx*/, int8_t /*dy*/, uint16_t /*building*/)
{
    return none;
}

uint16_t FIGURE_POOL::CreateHomeless(uint8_t /*owner*/, uint8_t /*job*/, uint16_t /*x*/, uint16_t /*y*/)
{
    return none;
}

uint16_t FIGURE_POOL::CreateRoadWalker(uint8_t /*owner*/, uint8_t /*job*/, uint16_t /*flag*/, uint16_t /*building*/)
{
    return none;
}

uint8_t FIGURE_POOL::BuilderStartPhase(uint8_t /*nation*/)
{
    return 0;
}

