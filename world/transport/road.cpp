// Roads: setting one up, its counters, its nodes, and adding and removing
// roads together with their marks in the landscape.
#include "world/transport/road_table.h"

#include "world/map/road_marks.h"
#include "world/transport/flag_pool.h"

// Sets up road records, keeps their counters and ties each road to its marks on the map. Adding
// takes a record, fills it, gives it its nodes and only then marks it; removing runs the other
// way. An ordinary road's transport count rises with use and decays by one per tick until it turns
// busy.
void ROAD::Init(uint8_t new_type, uint16_t start, uint16_t end, uint16_t count)
{
    used = 1;
    type = new_type & type_bits;
    carriers = 0;
    traffic = 0;
    request = ROAD_TABLE::none;
    start_flag = start;
    end_flag = end;
    inner_count = count;
    steps_field = 0;
    transports = 0;
}

void ROAD::AddTraffic(uint8_t k)
{
    // The sum is an int so that 250 + 10 gives 260 and is capped at 255 instead of wrapping to 4.
    const int sum = traffic + k;
    traffic = static_cast<uint8_t>(sum > 255 ? 255 : sum);
}

bool ROAD::CountTransport()
{
    if (GetType() != ordinary)
        return false;
    ++transports;
    if (transports < busy_after)
        return false;
    type = static_cast<uint8_t>((type & ~type_bits) | busy);
    return true;
}

uint16_t ROAD_TABLE::Add(uint8_t type, uint16_t start, uint16_t end, uint16_t count, const ROAD_STEP* steps)
{
    const uint16_t index = CreateRecord();
    if (index == none)
        return none;
    // The count starts at 0 because SetSteps installs the list and its length together.
    records_[index].Init(type, start, end, 0);
    SetSteps(index, steps, count);
    MarkRoadInLandscape(index);
    return index;
}

void ROAD_TABLE::Remove(uint16_t index)
{
    if (!IsUsed(index))
        return;
    ClearRoadMarks(index);
    FreeRecord(index);
}

bool ROAD_TABLE::GetPosition(uint16_t index, uint16_t position, uint16_t& x, uint16_t& y) const
{
    const ROAD& road = records_[index];
    // With three inner nodes, positions 1 to 3 read steps 0 to 2, position 4 is the end flag and 5
    // fails.
    if (position >= 1 && position <= road.inner_count) {
        GetStep(index, static_cast<uint16_t>(position - 1), x, y);
        return true;
    }
    const uint16_t flag = position == 0 ? road.start_flag : road.end_flag;
    if (position > road.inner_count + 1 || flag == ROAD::open_end)
        return false;
    FLAG_POOL::At(flag)->GetPos(x, y);
    return true;
}

void ROAD_TABLE::Tick()
{
    for (uint32_t index = 0; index < capacity_; ++index) {
        ROAD& road = records_[index];
        if (road.used != 0 && road.GetType() == ROAD::ordinary && road.transports > 0)
            --road.transports;
    }
}
