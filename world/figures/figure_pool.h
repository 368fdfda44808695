// Figures: every walking being of the world, chained per node when several
// stand on one node, and the pool that steps them every world step.
#pragma once

#include <cstdint>

#include "engine/gfx/map_layers.h"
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
    static constexpr uint8_t walking_bit = 0x40;
    static constexpr uint8_t held_bit = 0x80;
    static constexpr uint8_t speed_bits = 0x1F;
    static constexpr int direction_shift = 5;
    static constexpr uint8_t standard_speed = 14;
    static constexpr uint8_t ownerless = 7;
    static constexpr int kind_fields_offset = 9;
    static constexpr uint8_t waiting_at_fight = 0x01;
    static constexpr uint8_t marked_behind = 0x02;
    static constexpr uint8_t no_job = 255;
    enum KIND : uint8_t {
        road_carrier = 1,
        road_walker = 2,
        homeless = 3,
        cross_country = 4,
        working = 5,
        resting = 6,
        at_door = 7,
    };
    // The job byte of an ownerless figure.
    enum SUBTYPE : uint8_t {
        ship = 0,
        animal = 1,
        building_bound = 2,
    };

    uint8_t GetOwner() const { return owner_kind & owner_bits; }
    bool IsOwned() const { return GetOwner() != ownerless; }
    uint8_t GetKind() const { return static_cast<uint8_t>((owner_kind & kind_bits) >> kind_shift); }
    void SetKind(uint8_t kind)
    {
        owner_kind = static_cast<uint8_t>((owner_kind & ~kind_bits) | ((kind << kind_shift) & kind_bits));
    }
    bool IsShip() const { return !IsOwned() && job == ship; }
    bool IsAnimal() const { return !IsOwned() && job == animal; }
    bool IsWalking() const { return (owner_kind & walking_bit) != 0; }
    uint8_t GetDirection() const { return static_cast<uint8_t>(direction_speed >> direction_shift); }
    uint8_t GetSpeed() const { return direction_speed & speed_bits; }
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
    /// The action of a door figure (bits 0-3 of byte 12).
    uint8_t GetDoorAction() const;
    /// A door figure that carries a ware in or out (actions 1 and 2).
    bool IsWareDoorFigure() const;

    /// An owned soldier (jobs 22-26) with a fight record that is not a
    /// carrier, road walker, homeless figure or ware-carrying door figure.
    bool IsFightingSoldier() const;

    /// Starts a step in the direction at the standard speed.
    void StartWalk(uint8_t direction) { StartWalkAtSpeed(direction, standard_speed); }
    /// Starts a step in the direction at the speed (0: a step that ends on
    /// the next world step).
    void StartWalkAtSpeed(uint8_t direction, uint8_t speed);
    /// Marks a step as under way with the progress its speed needs; the
    /// caller moves the figure onto the destination node in the same world
    /// step.
    void BeginStep();

    /// The figure stops in front of a fight and marks the node behind it
    /// unless that node already has a mark.
    void WaitForFight(uint16_t x, uint16_t y);
    /// Clears the mark the figure set behind it and every wait flag.
    void EndWait(uint16_t x, uint16_t y);

    /// Gives up what an owned figure holds before it changes role: a
    /// carrier's ware or idle animation, a road walker's request.
    void ReleaseHeld();
    /// A working figure gives back its animation cursor, a cross-country
    /// walker its route; the word that named it then names nothing. Other
    /// kinds hold neither and are left as they are.
    void ReleaseCursorOrRoute();
    /// The road or flag under an owned carrier, road walker or door figure
    /// went away: it gives up what it holds and becomes homeless.
    void DropFromRoad();
    /// An owned figure that is not homeless becomes homeless in place: no
    /// fight, no wait, its job remapped to the one it is counted as, and a
    /// patience of steps before it dies.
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
    /// A new record for the caller to fill; 0xFFFF when the pool is full.
    uint16_t Create() { return CreateRecord(); }
    /// Takes the figure off its node, lets go of a carrier's road counters
    /// and frees the record. Nothing else the figure holds is released
    /// here: callers run FIGURE::ReleaseHeld first where that matters.
    void Free(uint16_t index);

    /// The figure becomes the first figure of the node.
    void PutOnCell(uint16_t index, uint16_t x, uint16_t y);
    /// Takes the figure out of its node's chain.
    void RemoveFromCell(uint16_t index);
    /// The node of the figure, found at the end of its chain.
    void GetPos(const FIGURE& record, uint16_t& x, uint16_t& y) const;
    /// Exactly one owned figure stands on the figure's node.
    bool IsAloneOnNode(uint16_t index) const;
    /// An owned figure stands on the node.
    bool AnyOwnedFigureAt(uint16_t x, uint16_t y) const;
    /// Calls visit(index, record) for the figures on the node, the one
    /// placed last first, while it returns true. A damaged chain is walked
    /// at most as many steps as the pool has records.
    template <class Visit>
    void ForEachOnNode(uint16_t x, uint16_t y, Visit visit) const
    {
        uint16_t figure = GetNodeFigure(static_cast<int16_t>(x), static_cast<int16_t>(y));
        for (uint32_t guard = 0; guard < GetCapacity() && IsInUse(figure); ++guard) {
            FIGURE& record = *GetRecord(figure);
            const uint16_t next = record.IsChained() ? record.y : none;
            if (!visit(figure, record))
                return;
            figure = next;
        }
    }

    /// The builder at work on a construction site: an ownerless figure of
    /// the building at pixel offsets (dx, dy) from its drawing position;
    /// 0xFFFF when the pool is full.
    uint16_t CreateBuildingBound(int8_t dx, int8_t dy, uint16_t building);
    /// A new homeless figure of the owner and job on the node; 0xFFFF when
    /// the pool is full.
    uint16_t CreateHomeless(uint8_t owner, uint8_t job, uint16_t x, uint16_t y);

    /// The figure that carries a ware out of a store to its flag (the ware
    /// goes to state 5); 0xFFFF when the pool is full.
    uint16_t CreateWareBearer(uint16_t building, uint16_t ware);
    /// A figure of the job leaves the store's building for the request
    /// (0xFFFF: for the nearest store that takes its job); 0xFFFF when the
    /// pool is full.
    uint16_t CreateStoreLeaver(uint16_t building, uint8_t job, uint16_t request);
    /// The owner's worker (job or carrying picture) carries the product
    /// out of the building to its flag; 0xFFFF when the pool is full.
    uint16_t CreateProductBearer(uint8_t owner, uint8_t job, uint8_t product, uint16_t building);
    /// A soldier of the job leaves the building to meet the attacker of
    /// the fight record; 0xFFFF when no figure or defender record is made.
    uint16_t CreateDefenderLeaving(uint16_t building, uint8_t job, uint16_t attacker_fight);

    /// A road walker whose request went away heads for the nearest store
    /// that takes its job, looked for from the flag it heads for (or stands
    /// on); without one it is homeless. Other figures stay as they are.
    void SendToNearestTaker(uint16_t figure);
    /// A road walker of the owner and job walks along the roads from the
    /// flag to the goal flag, where it goes into the store; `arrived` when
    /// the flag is the goal and it went in at once, 0xFFFF when the pool is
    /// full. Without a road toward the goal it is homeless at the flag.
    uint16_t CreateRoadWalker(uint8_t owner, uint8_t job, uint16_t flag, uint16_t goal_flag);
    static constexpr uint16_t arrived = 0xFFFE;
    /// A worker of the job leaves the building's flag across country for
    /// its work at (x, y) along a new route (a soldier held in the door
    /// while another door figure stands there); 0xFFFF when no route or
    /// figure is made.
    uint16_t CreateCrossCountryFromBuilding(uint8_t owner, uint8_t job, uint16_t building, uint16_t x, uint16_t y);
    /// The figure at the flag sets out across country for (x, y), its flag
    /// its target; false (nothing changed) when no path is found.
    bool StartCrossCountry(uint16_t figure, uint16_t flag, uint16_t x, uint16_t y);
    /// The phase a new builder starts from on a site of the nation and
    /// building type.
    static uint8_t BuilderStartPhase(uint8_t nation, uint8_t type);

    /// The world step: every figure in use, `passes` times over, is handed
    /// to the behaviour of its kind.
    void Tick(uint16_t passes);

protected:
    /// Every figure in use is sound on its own (direction, job, fight word
    /// where its kind has one) and the chains of figures on nodes are too.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;

private:
    void StepFigure(uint16_t index, uint16_t passes);
};

/// Speeds by the height difference d (destination - current): steep up,
/// steep down or about level; each call takes the next of four values by
/// the shared FIGURE_SPEED_ROTOR.
uint8_t SlopeSpeed(int d);
