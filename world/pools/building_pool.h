// Buildings and construction sites, with the counter that numbers military
// buildings in the order they are first occupied.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct BUILDING {
    uint8_t type;                // 0-31; 255 free
    uint16_t flag;               // the building's flag
    uint8_t creation_owner;      // owner of the flag at creation
    uint8_t ordered_total;       // outstanding orders
    uint8_t timer;               // production ticks, or the construction timer
    uint8_t level;               // productivity, or the promotion counter
    uint16_t state;              // state bits
    uint16_t animation;          // ANIMCURSOR of the work animation, 0xFFFF none
    uint16_t extra;              // by type
    uint16_t extra2;             // by type
    uint8_t mode;                // type 16 only
    uint8_t input_slots[4];      // present and ordered nibbles; STORE at 16, HARBOUR at 18 for storehouse kinds
    uint8_t output_slots[4];     // waiting outputs; GARRISON at 20 for military buildings
    uint8_t reserve_rank4;       // headquarters reserve of job 26
    uint8_t work_counter;        // productivity sample
    uint16_t occupation_number;  // order of first occupation, 0 before

    bool IsUsed() const { return type != 255; }
    void Clear() { type = 255; }
};
#pragma pack(pop)
static_assert(sizeof(BUILDING) == 28);

class BUILDING_POOL final : public WORLD_RECORDPOOL<BUILDING, RECORD_CLASS::buildings, 200, 8000, 200> {
public:
    /// Category of the building's type (1 production, 2 storehouse kinds,
    /// 3 military); 255 for a free record.
    uint8_t GetCategory(uint16_t index) const;
    /// The building goes away: its record is freed, its node emptied, the
    /// step to its flag unmarked and the build quality around it
    /// recomputed. (Its figures, requests, territory, wares and statistics
    /// are the buildings' part.)
    void Destroy(uint16_t index);

    uint16_t GetNextOccupationNumber() const { return next_occupation_number_; }
    void SetNextOccupationNumber(uint16_t number) { next_occupation_number_ = number; }

    /// The next occupation number (u16), then the record-pool stream.
    void Save(engine::FILE& stream) const;
    /// Reads what Save writes; a bad stream throws the file error and leaves
    /// the pool and its number as they were.
    void Load(engine::FILE& stream);

protected:
    /// Every building in use has a type 0 .. 31.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;

private:
    // Numbers start at 1 so that 0 keeps meaning "not yet occupied".
    uint16_t next_occupation_number_ = 1;
};
