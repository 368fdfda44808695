// Figures: every walking being of the world, chained per node when several
// stand on one node.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

#pragma pack(push, 1)
struct FIGURE {
    uint8_t owner_kind;       // bits 0-2 owner (7 none), bits 3-5 kind, bit 6 walking, bit 7 cleared when a step begins; 0 free
    uint8_t job;              // job, carried picture or subtype
    uint16_t x;               // node column, or 0xFFFF when chained
    uint16_t y;               // node row, or the next figure on the node when chained
    uint8_t wait_flags;       // bit 0 waiting at a fight, bit 1 set the fight mark behind
    uint8_t progress;         // step progress, counting down to 0
    uint8_t direction_speed;  // bits 5-7 direction, bits 0-4 speed
    uint8_t kind_fields[9];   // laid out by kind

    static constexpr uint8_t owner_bits = 0x07;
    static constexpr uint8_t kind_bits = 0x38;
    static constexpr int kind_shift = 3;
    static constexpr uint8_t ownerless = 7;
    static constexpr int kind_fields_offset = 9;
    enum KIND : uint8_t {
        road_carrier = 1,
        road_walker = 2,
        homeless = 3,
        cross_country = 4,
        working = 5,
        resting = 6,
        at_door = 7,
    };

    uint8_t GetOwner() const { return owner_kind & owner_bits; }
    bool IsOwned() const { return GetOwner() != ownerless; }
    uint8_t GetKind() const { return static_cast<uint8_t>((owner_kind & kind_bits) >> kind_shift); }
    void SetKind(uint8_t kind)
    {
        owner_kind = static_cast<uint8_t>((owner_kind & ~kind_bits) | ((kind << kind_shift) & kind_bits));
    }
    /// A byte or little-endian word of the kind's fields, by its offset in
    /// the record (9 .. 17).
    uint8_t GetByte(int offset) const { return kind_fields[offset - kind_fields_offset]; }
    void SetByte(int offset, uint8_t value) { kind_fields[offset - kind_fields_offset] = value; }
    uint16_t GetWord(int offset) const
    {
        return static_cast<uint16_t>(GetByte(offset) | (GetByte(offset + 1) << 8));
    }
    void SetWord(int offset, uint16_t value)
    {
        SetByte(offset, static_cast<uint8_t>(value));
        SetByte(offset + 1, static_cast<uint8_t>(value >> 8));
    }

    /// The road or flag under an owned carrier, road walker or door figure
    /// went away: the figure becomes homeless. (Giving up what it holds
    /// first is the figure layer's part.)
    void DropFromRoad();
    /// An owned figure that is not homeless becomes homeless in place, with
    /// no fight and looking for a store. (Its walk is the figure layer's
    /// part.)
    void MakeHomeless();

    bool IsUsed() const { return owner_kind != 0; }
    void Clear()
    {
        owner_kind = 0;
        wait_flags = 0;
    }
    /// The figure holds the next figure of its node instead of a position.
    bool IsChained() const { return x == 0xFFFF; }
};
#pragma pack(pop)
static_assert(sizeof(FIGURE) == 18);

class FIGURE_POOL final : public WORLD_RECORDPOOL<FIGURE, RECORD_CLASS::figures, 2000, 10000, 500> {
public:
    /// The figure that carries a ware out of a store to its flag; 0xFFFF
    /// when none is made. (Making it is the figures' part: until then no
    /// bearer is made and stores send no ware.)
    uint16_t CreateWareBearer(uint16_t building, uint16_t ware);
    /// A figure of the job leaves the store's building for the request
    /// (0xFFFF: for the nearest other store that takes it); 0xFFFF when
    /// none is made. (Making it is the figures' part: until then stores
    /// send no figure.)
    uint16_t CreateStoreLeaver(uint16_t building, uint8_t job, uint16_t request);
    /// A road walker whose destination went away walks on to the nearest
    /// building that takes its job. (Its walk is the figures' part: until
    /// then it walks on as it was.)
    void SendToNearestTaker(uint16_t figure);
    /// The worker leaves the building as a bearer of the job row with its
    /// product for the flag; 0xFFFF when none is made. (Making it is the
    /// figures' part: until then no product is carried out.)
    uint16_t CreateProductBearer(uint8_t owner, uint8_t job_row, uint8_t ware, uint16_t building);
    /// The worker of the job row leaves the building's flag across country
    /// for its work at (x, y); 0xFFFF when none is made. (Making it is the
    /// figures' part: until then gathering workers stay at home.)
    uint16_t CreateCrossCountryFromBuilding(uint8_t owner, uint8_t job_row, uint16_t building, uint16_t x,
                                            uint16_t y);
    /// The builder at work on a site, drawn at (dx, dy) pixels from the
    /// building; 0xFFFF when none is made. (Making it is the figures' part:
    /// until then a site's builder is no figure.)
    uint16_t CreateBuildingBound(int8_t dx, int8_t dy, uint16_t building);
    /// A homeless figure of the owner and job at the node, looking for a
    /// store; 0xFFFF when none is made. (Making it is the figures' part:
    /// until then the figure is lost.)
    uint16_t CreateHomeless(uint8_t owner, uint8_t job, uint16_t x, uint16_t y);
    /// A figure of the job walks along the roads from the flag to the
    /// building; 0xFFFF when none is made. (Making it is the economy's
    /// part: until then none walks, and the caller makes it homeless.)
    uint16_t CreateRoadWalker(uint8_t owner, uint8_t job, uint16_t flag, uint16_t building);
    /// The phase a new builder starts from on the site of the nation.
    /// (The builders' path table is the figures' part: until then 0.)
    static uint8_t BuilderStartPhase(uint8_t nation);

protected:
    /// The chains of figures on nodes must be sound.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;
};
