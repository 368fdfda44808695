// Roads between flags, in a table of their own that grows by 100 up to 8000;
// each road owns the list of nodes between its two flags.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/object.h"
#include "world/pools/slot_bookkeeping.h"

#pragma pack(push, 1)
struct ROAD_STEP {
    uint16_t x;
    uint16_t y;
};
static_assert(sizeof(ROAD_STEP) == 4);

struct ROAD {
    static constexpr uint16_t open_end = 0xFFFE;

    uint8_t used;          // 1 in use, 0 free
    uint8_t type;          // bits 0-1 type (1 ordinary, 2 busy, 3 water), bit 2 manned
    uint8_t carriers;      // carriers living on the road
    uint8_t traffic;       // carriers busy with a ware
    uint16_t request;      // open carrier request, 0xFFFF none
    uint16_t start_flag;
    uint16_t end_flag;     // 0xFFFE for an open road
    uint16_t inner_count;  // nodes between the two flags
    uint32_t steps_field;  // room of the stored layout; 0 here, the table holds the steps
    uint16_t transports;   // transport counter of an ordinary road

    static constexpr uint8_t type_bits = 0x03;
    static constexpr uint8_t manned_bit = 0x04;
    static constexpr uint8_t ordinary = 1;
    static constexpr uint8_t busy = 2;
    static constexpr uint8_t water = 3;
    /// Transports after which an ordinary road becomes busy.
    static constexpr uint16_t busy_after = 100;
    /// The load of a road that no carrier has taken up yet.
    static constexpr uint8_t unmanned_load = 10;

    /// In use with the type (bits 0-1), the flags and the inner count; no
    /// carriers, traffic, request or transports.
    void Init(uint8_t new_type, uint16_t start, uint16_t end, uint16_t count);
    uint8_t GetType() const { return type & type_bits; }
    bool IsOpen() const { return end_flag == open_end; }
    void AddCarrier() { ++carriers; }
    void RemoveCarrier() { --carriers; }
    /// Traffic + k, at most 255.
    void AddTraffic(uint8_t k);
    /// Traffic - k, at least 0.
    void SubTraffic(uint8_t k) { traffic = traffic > k ? static_cast<uint8_t>(traffic - k) : 0; }
    /// What the road's carriers have to do: the traffic once a carrier has
    /// taken the road up, else 10.
    uint8_t GetLoad() const { return (type & manned_bit) != 0 ? traffic : unmanned_load; }
    void SetManned() { type |= manned_bit; }
    /// Counts a transport on an ordinary road; true when this one made the
    /// road busy (type 2). Other types never count.
    bool CountTransport();
};
#pragma pack(pop)
static_assert(sizeof(ROAD) == 18);

class ROAD_TABLE : public OBJECT {
public:
    static constexpr uint16_t none = 0xFFFF;
    static constexpr uint16_t maximum_capacity = 8000;
    static constexpr uint16_t growth_step = 100;
    static constexpr uint32_t record_size = sizeof(ROAD);

    /// `capacity` free records; nothing in use.
    explicit ROAD_TABLE(uint16_t capacity);
    /// Frees every road's steps and the array, and withdraws the published
    /// entry.
    ~ROAD_TABLE() override { Done(); }
    ROAD_TABLE(const ROAD_TABLE&) = delete;
    ROAD_TABLE& operator=(const ROAD_TABLE&) = delete;

    void Done() override;

    /// The lowest free index, its record in use with no request, no flags and
    /// no steps (the caller sets it up). A full table grows by 100 records
    /// up to 8000; 0xFFFF when 8000 roads are in use.
    uint16_t CreateRecord();
    /// Frees the road's steps and the record; nothing for a free or
    /// out-of-range index.
    void FreeRecord(uint16_t index);
    /// A road of the type between the flags over a copy of the `count`
    /// inner nodes, marked in the road-marks layer; 0xFFFF when the table is
    /// full.
    uint16_t Add(uint8_t type, uint16_t start, uint16_t end, uint16_t count, const ROAD_STEP* steps);
    /// Clears the road's marks and frees it; nothing for a free record.
    void Remove(uint16_t index);
    /// The node at a position along the road: 0 the start flag, 1 .. n the
    /// inner nodes, n + 1 the end flag. False for a position beyond the road
    /// (or the end of an open road).
    bool GetPosition(uint16_t index, uint16_t position, uint16_t& x, uint16_t& y) const;
    /// Inner node i (0-based); no range check.
    void GetStep(uint16_t index, uint16_t i, uint16_t& x, uint16_t& y) const
    {
        x = steps_[index][i].x;
        y = steps_[index][i].y;
    }
    /// The decay pass: every ordinary road with transports loses one.
    void Tick();

    bool IsFull() const { return slots_.count == maximum_capacity; }
    bool IsUsed(uint16_t index) const { return index < capacity_ && records_[index].used != 0; }
    /// The record at the index; no range check.
    ROAD* GetRecord(uint16_t index) const { return records_ + index; }
    /// The record at the index of the published road table; no range check.
    static ROAD* At(uint16_t index);

    /// The road's inner nodes (inner count entries), null when it has none.
    const ROAD_STEP* GetSteps(uint16_t index) const { return steps_[index]; }
    /// Gives a road in use a copy of `count` inner nodes in place of its old
    /// ones and sets its inner count.
    void SetSteps(uint16_t index, const ROAD_STEP* steps, uint16_t count);

    uint16_t GetCapacity() const { return capacity_; }
    uint16_t GetCount() const { return slots_.count; }
    uint16_t GetFirstFree() const { return slots_.first_free; }
    uint16_t GetHighest() const { return slots_.highest; }

    /// Capacity, count, first free, highest (u16 each), then per record a
    /// present word and, for a road in use: used, type, start flag, end flag,
    /// carriers, traffic, request, transports, inner count n, n x {x, y}.
    void Save(engine::FILE& stream) const;
    /// Replaces roads, capacity and bookkeeping with the stream's. The
    /// capacity must not exceed 8000, each present word must agree with its
    /// record and the bookkeeping with the records; otherwise the file error
    /// is thrown and the table stays as it was.
    void Load(engine::FILE& stream);

private:
    void Publish() const;

    SLOT_BOOKKEEPING slots_;
    uint16_t capacity_ = 0;
    ROAD* records_ = nullptr;
    ROAD_STEP** steps_ = nullptr;
};
