// What the interface, the computer players and the other world parts read
// of a building: its category, owner, kind and flag.
#include <algorithm>
#include <iterator>

#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint8_t first_mine = 18;
constexpr uint8_t last_mine = 21;
// Besides the mines, the gathering types whose work area can run out.
constexpr uint8_t area_limited_types[] = {2, 3, 30};

// Null when there is no flag pool or the building's flag is not in use, so the callers below must
// test it before reading.
const FLAG* FlagOf(const BUILDING& building)
{
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    return flags != nullptr && flags->IsUsed(building.flag) ? flags->GetRecord(building.flag) : nullptr;
}

}  // namespace

// 255 stands for no category, given for an unused record or a type without a row.
uint8_t BUILDING::GetCategory() const
{
    const BUILDING_TYPE* row = IsUsed() ? GetBuildingType(type) : nullptr;
    return row == nullptr ? 255 : row->category;
}

uint8_t BUILDING_POOL::GetCategory(uint16_t index) const
{
    return IsInUse(index) ? GetRecord(index)->GetCategory() : 255;
}

// The owner is read from the flag at each call, so a building follows its flag to a new owner.
// Without a flag in use it is 255, which must not be used as a player index.
uint8_t BUILDING::GetOwner() const
{
    const FLAG* own_flag = FlagOf(*this);
    return own_flag == nullptr ? 255 : own_flag->owner;
}

uint8_t BUILDING_POOL::GetOwner(uint16_t index) const
{
    return IsInUse(index) ? GetRecord(index)->GetOwner() : 255;
}

// Goes by the type number alone, 18 to 21 inclusive, so a mine still under construction counts
// too.
bool BUILDING::IsMine() const
{
    return type >= first_mine && type <= last_mine;
}

bool BUILDING::IsMilitary() const
{
    return GetCategory() == building_category::military;
}

bool BUILDING::IsOccupiedMilitary() const
{
    // The headquarters answers before its category or state is looked at.
    if (type == building_type::headquarters)
        return true;
    return IsMilitary() && TestState(building_state::occupied | building_state::complete) != 0;
}

// Gives extra only for types whose work area can run out, such as 18 or 30. For others the word
// means something else, so type 5 gives 0.
uint16_t BUILDING::GetExtraWord() const
{
    const bool area_can_run_out = IsMine() || std::find(std::begin(area_limited_types), std::end(area_limited_types),
                                                        type) != std::end(area_limited_types);
    return area_can_run_out ? extra : 0;
}

// A building without a usable flag counts as not full.
bool BUILDING::IsFlagFull() const
{
    const FLAG* own_flag = FlagOf(*this);
    return own_flag != nullptr && own_flag->ware_count >= FLAG_POOL::max_wares;
}
