// Buildings and construction sites, with the counter that numbers military
// buildings in the order they are first occupied.
#pragma once

#include <cstdint>

#include "world/pools/world_record_pool.h"

struct STORE;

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

    bool IsConstructionSite() const;
    bool IsComplete() const;
    /// Category of the type (1 production, 2 storehouse kinds, 3 military);
    /// 255 for a free record or an unknown type.
    uint8_t GetCategory() const;
    /// The owner byte of the building's flag; 255 while it is unknown.
    uint8_t GetOwner() const;
    uint16_t TestState(uint16_t bits) const { return static_cast<uint16_t>(state & bits); }
    void SetState(uint16_t bits) { state = static_cast<uint16_t>(state | bits); }
    void ClearState(uint16_t bits) { state = static_cast<uint16_t>(state & ~bits); }
    /// Types 18-21.
    bool IsMine() const;
    /// Category 3.
    bool IsMilitary() const;
    /// A headquarters, or a military building that is manned or complete:
    /// a building that defends itself.
    bool IsOccupiedMilitary() const;
    /// The extra word of the types whose work area can run out (2, 3,
    /// 18-21, 30): 1 once it has; 0 for every other type.
    uint16_t GetExtraWord() const;
    /// The building's flag holds all the wares it can.
    bool IsFlagFull() const;
    /// The store index (word 16) of a storehouse kind.
    uint16_t GetStore() const { return static_cast<uint16_t>(input_slots[0] | input_slots[1] << 8); }
    void SetStore(uint16_t store);
    /// The store record of a storehouse kind; null when its store is not in use.
    STORE* GetStoreRecord() const;
    /// The harbour index (word 18) of a harbour.
    uint16_t GetHarbour() const { return static_cast<uint16_t>(input_slots[2] | input_slots[3] << 8); }
    /// The garrison index (word 20) of a military building.
    uint16_t GetGarrison() const { return static_cast<uint16_t>(output_slots[0] | output_slots[1] << 8); }

    // Input slots: low nibble present, high nibble ordered (0-15 each). A
    // construction site keeps the construction wares 1 and 2 in slots 0
    // and 1. Slots outside 0-3 are ignored.
    uint8_t GetInputCount(uint8_t slot) const { return slot < 4 ? input_slots[slot] & 0x0F : 0; }
    uint8_t GetOrdered(uint8_t slot) const { return slot < 4 ? input_slots[slot] >> 4 : 0; }
    void AddInput(uint8_t slot);
    void TakeInput(uint8_t slot);
    /// Ordered + 1 and the ordered total + 1.
    void OrderPlaced(uint8_t slot);
    /// Ordered - 1 and the ordered total - 1, neither below 0.
    void OrderArrived(uint8_t slot);
    /// Inputs 0, outputs 255, ordered total 0.
    void ResetSlots();
    /// The slot that holds the ware: a construction site's slot of ware 1
    /// or 2, else the input slot of the type that names it; 255 none.
    uint8_t SlotOfWare(uint8_t ware) const;
    /// A site still needs more of construction ware 1 or 2 than it ordered.
    bool NeedsConstructionWare(uint8_t ware) const;
    /// How urgently the building takes the ware, 0-100 (0: not at all).
    uint8_t GetWareDemand(uint8_t ware) const;
    /// Every open coin request of the building that nothing serves yet is
    /// dropped (letting go of its harbour), and its order with it.
    void CancelCoinRequests();

    // The headquarters' soldier reserve, per soldier job 22-26: how many it
    // wants (0-15) and how many it keeps back from its store (0-15). Other
    // buildings and other jobs have none: the calls answer 0 (255 for the
    // rank) and change nothing.
    /// Wanted from HQ_DEFAULT_RESERVE, none present.
    void SetDefaultReserve();
    uint8_t GetReserveWanted(uint8_t job) const;
    uint8_t GetReservePresent(uint8_t job) const;
    /// Wanted + 1; 0 when it already is 15.
    uint8_t IncReserveWanted(uint8_t job);
    /// Wanted - 1; 0 when it already is 0. A soldier kept beyond the new
    /// wish goes back into the store.
    uint8_t DecReserveWanted(uint8_t job);
    /// Every rank below its wish takes one soldier of the store.
    void FillReserve();
    /// The lowest soldier job with a soldier kept back; 255 none.
    uint8_t WeakestReserveRank() const;
    /// One soldier of the rank leaves the reserve.
    void TakeReserve(uint8_t job);

    /// Frees the cursor of the running work animation (word 0xFFFF).
    void StopAnimation();
    /// A product the flag could not take goes back into the first empty
    /// output slot; while a slot stays empty the building waits for its
    /// next product before it tries to carry out again.
    void ReturnOutput(uint8_t ware);
    /// The figure record of the site's builder at work (word 11) is freed
    /// and the word set to 0xFFFF.
    void FreeBuilder();
};
#pragma pack(pop)
static_assert(sizeof(BUILDING) == 28);

namespace building_state {
inline constexpr uint16_t door_open = 0x0001;
inline constexpr uint16_t output_waiting = 0x0002;
inline constexpr uint16_t door_free = 0x0004;
inline constexpr uint16_t worker_present = 0x0004;
inline constexpr uint16_t working = 0x0008;
inline constexpr uint16_t occupied = 0x0010;
inline constexpr uint16_t levelling = 0x0020;
inline constexpr uint16_t site = 0x0040;
inline constexpr uint16_t complete = 0x0100;
inline constexpr uint16_t alternate = 0x0200;
inline constexpr uint16_t stopped = 0x0400;
}  // namespace building_state

class BUILDING_POOL final : public WORLD_RECORDPOOL<BUILDING, RECORD_CLASS::buildings, 200, 8000, 200> {
public:
    /// Category of the building's type (1 production, 2 storehouse kinds,
    /// 3 military); 255 for a free record.
    uint8_t GetCategory(uint16_t index) const;
    /// The owner byte of the building's flag; 255 for a free record.
    uint8_t GetOwner(uint16_t index) const;
    /// Stores in use and sites of the storehouse kinds together may not
    /// pass the store table's 200 records.
    static constexpr uint32_t store_limit = 200;

    /// A building of the type at the flag's door node: a headquarters is
    /// complete at once with its store, land and reserve; any other type
    /// asks for a leveller or starts its construction. 0xFFFF when the
    /// table is full or a headquarters would find no store.
    uint16_t Create(uint16_t flag, uint8_t type);
    /// Marks (set) or clears the three extra nodes of a large building at
    /// (x, y): west, north-west and north-east. MAP_CURSOR is kept.
    static void SetLargeFootprintAround(uint16_t x, uint16_t y, bool set);
    /// The site's construction begins: it asks for its builder.
    void StartConstruction(uint16_t building);
    /// The builder has entered the site: he starts to build.
    void BuilderArrived(uint16_t building);
    /// The builder uses one construction ware, waits for one, or finishes
    /// the building and goes home.
    void ConstructionStep(uint16_t building);
    /// The site becomes a complete building of its category; false, and
    /// nothing changed, when a storehouse kind would find no store.
    bool Complete(uint16_t building);
    /// The building goes away with everything it held: its figures leave,
    /// its requests go, its store, garrison and land are given up, its
    /// wares leave the owner's counts, and a complete one leaves a fire.
    void Destroy(uint16_t index);
    /// Frees the record and sets the caller's word to 0xFFFF.
    void Free(uint16_t& index) { FreeRecord(index); }
    /// A new ware of the kind leaves the building onto its flag, bound for
    /// the building that takes it best; 0 (and no ware) when the flag is
    /// full.
    uint8_t EmitWare(uint16_t building, uint8_t kind);
    /// Every request at the building's flag but a road's and a player's
    /// goes; what was on its way for one stops or turns elsewhere.
    void DropRequests(uint16_t building);
    /// The figures inside the building become homeless at its node, and the
    /// figures working for it or standing in its door give it up.
    void ReleaseFigures(uint16_t index);
    /// A new store may be made: stores in use plus storehouse-kind sites
    /// stay below the limit.
    bool HasRoomForStore() const;

    /// The slot of the ware at the building gets one more present.
    void AddWareToInput(uint16_t building, uint8_t ware);
    /// A store sends one ware of kind k out for the request; 0xFFFF when it
    /// cannot (busy set when its door is not free).
    uint16_t SendWare(uint16_t request, uint16_t store_building, uint8_t kind, bool& busy);
    /// A store sends a figure out for the figure request; 0xFFFF when it
    /// cannot (busy set when its door is not free).
    uint16_t SendFigure(uint16_t request, uint16_t store_building, bool& busy);
    /// The ware enters the building; with close_request its request is
    /// closed, else reopened. The ware is freed.
    void DeliverWare(uint16_t building, uint16_t ware, bool close_request);
    /// The ware serves the site's first open request of its kind.
    void AttachWareToSite(uint16_t site, uint16_t ware);

    // Production and work.

    /// Every second step: each running work animation takes one step; one
    /// that ends lets its building's leveller go home and closes the
    /// visible effect of types 7, 8, 10 and 11.
    void Tick2();
    /// Every 48 steps: sites build, production buildings take their
    /// production tick (sampling their productivity first when
    /// `productivity` is set), storehouses fill their reserve and run their
    /// store, military buildings promote.
    void Tick48(bool productivity);
    /// Every 400 steps: each active player's productivity per building type.
    void Tick400();
    /// Carries out, works on, or starts work, by the building's state.
    void ProductionTick(uint16_t building);
    /// Starts the building's next piece of work; true when it started.
    bool StartWork(uint16_t building);
    /// The work is done: the product goes into an output slot.
    void FinishProduct(uint16_t building);
    /// The worker carries the first waiting product out to the flag.
    void CarryOut(uint16_t building);
    /// The work animation of the building's type for its owner's nation;
    /// -1 none.
    static int16_t GetWorkAnimation(const BUILDING& building);
    /// The site starts levelling with the leveller, who learns the height
    /// to level to.
    void StartLevelling(uint16_t site, uint16_t leveller);
    /// The site's leveller goes to the nearest store that takes him, or
    /// becomes homeless at the flag.
    void SendLevellerHome(uint16_t site);

    uint16_t GetNextOccupationNumber() const { return next_occupation_number_; }
    void SetNextOccupationNumber(uint16_t number) { next_occupation_number_ = number; }

    /// The next occupation number (u16), then the record-pool stream.
    void Save(engine::FILE& stream) const;
    /// Reads what Save writes; a bad stream throws the file error and leaves
    /// the pool and its number as they were.
    void Load(engine::FILE& stream);

protected:
    /// Every building in use has a type 0 .. 31, and a complete production
    /// building holds only wares 0 .. 30 (or 255) in its output slots.
    bool LinksSound(const uint8_t* records, uint32_t capacity) const override;

private:
    // Numbers start at 1 so that 0 keeps meaning "not yet occupied".
    uint16_t next_occupation_number_ = 1;
};
