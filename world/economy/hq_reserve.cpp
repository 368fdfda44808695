// The headquarters' soldier reserve: per rank, how many soldiers it wants
// kept back from its store for its own defence, and how many it keeps.
// Each rank is a byte: high nibble wanted, low nibble present.
#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"

namespace {

constexpr uint8_t nibble_max = 15;

// The reserve byte of a soldier job at a headquarters, null for another
// building or job. Ranks 0-3 lie in the output slots, rank 4 after them.
template <typename Building>
auto ReserveByte(Building& building, uint8_t job) -> decltype(&building.reserve_rank4)
{
    if (building.type != building_type::headquarters || job < STORE::first_soldier || job > STORE::last_soldier)
        return nullptr;
    const int rank = job - STORE::first_soldier;
    return rank < 4 ? &building.output_slots[rank] : &building.reserve_rank4;
}

uint8_t Wanted(uint8_t byte)
{
    return static_cast<uint8_t>(byte >> 4);
}

uint8_t Present(uint8_t byte)
{
    return static_cast<uint8_t>(byte & 0x0F);
}

uint8_t Pack(uint8_t wanted, uint8_t present)
{
    return static_cast<uint8_t>(wanted << 4 | present);
}

}  // namespace

void BUILDING::SetDefaultReserve()
{
    for (int rank = 0; rank < hq_reserve_ranks; ++rank) {
        uint8_t* byte = ReserveByte(*this, static_cast<uint8_t>(STORE::first_soldier + rank));
        if (byte != nullptr)
            *byte = Pack(HQ_DEFAULT_RESERVE[rank], 0);
    }
}

uint8_t BUILDING::GetReserveWanted(uint8_t job) const
{
    const uint8_t* byte = ReserveByte(*this, job);
    return byte == nullptr ? 0 : Wanted(*byte);
}

uint8_t BUILDING::GetReservePresent(uint8_t job) const
{
    const uint8_t* byte = ReserveByte(*this, job);
    return byte == nullptr ? 0 : Present(*byte);
}

uint8_t BUILDING::IncReserveWanted(uint8_t job)
{
    uint8_t* byte = ReserveByte(*this, job);
    if (byte == nullptr || Wanted(*byte) == nibble_max)
        return 0;
    *byte = Pack(static_cast<uint8_t>(Wanted(*byte) + 1), Present(*byte));
    return 1;
}

uint8_t BUILDING::DecReserveWanted(uint8_t job)
{
    uint8_t* byte = ReserveByte(*this, job);
    if (byte == nullptr || Wanted(*byte) == 0)
        return 0;
    const auto wanted = static_cast<uint8_t>(Wanted(*byte) - 1);
    uint8_t present = Present(*byte);
    STORE* store = GetStoreRecord();
    // Without a store the soldier has nowhere to go and stays kept back.
    if (present > wanted && store != nullptr) {
        --present;
        ++store->job_counts[job];
    }
    *byte = Pack(wanted, present);
    return 1;
}

void BUILDING::FillReserve()
{
    STORE* store = GetStoreRecord();
    if (store == nullptr)
        return;
    for (uint8_t job = STORE::first_soldier; job <= STORE::last_soldier; ++job) {
        uint8_t* byte = ReserveByte(*this, job);
        if (byte != nullptr && Present(*byte) < Wanted(*byte) && store->TakeFigure(job))
            *byte = Pack(Wanted(*byte), static_cast<uint8_t>(Present(*byte) + 1));
    }
}

uint8_t BUILDING::WeakestReserveRank() const
{
    for (uint8_t job = STORE::first_soldier; job <= STORE::last_soldier; ++job) {
        if (GetReservePresent(job) > 0)
            return job;
    }
    return 255;
}

void BUILDING::TakeReserve(uint8_t job)
{
    uint8_t* byte = ReserveByte(*this, job);
    if (byte != nullptr && Present(*byte) > 0)
        *byte = Pack(Wanted(*byte), static_cast<uint8_t>(Present(*byte) - 1));
}
