// Flags, the nodes of the transport network, in a table of their own that
// grows by 100 up to 8000 and keeps one scratch mark byte per flag for the
// route search.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/object.h"
#include "world/pools/slot_bookkeeping.h"

#pragma pack(push, 1)
struct FLAG {
    static constexpr uint16_t none = 0xFFFF;
    static constexpr uint16_t open_road = 0xFFFE;

    uint8_t used;            // 1 in use, 0 free
    uint8_t kind;            // 1 set by a player or for a building, 2 at a busy road
    uint16_t x;
    uint16_t y;
    uint16_t neighbour[6];   // flag at the other end of the road per direction; 0xFFFF none, 0xFFFE open road
    uint16_t road[6];        // road per direction, 0xFFFF none
    uint16_t first_ware;     // first WARE lying here, 0xFFFF none
    uint8_t ware_count;      // 0-8
    uint8_t owner;           // owner of the node when the flag was set
    uint16_t search_node;    // open node of a running route search

    /// In use with the kind at (x, y), owned by the node's owner, with no
    /// links and no wares.
    void Init(uint8_t new_kind, uint16_t new_x, uint16_t new_y);
    void GetPos(uint16_t& out_x, uint16_t& out_y) const
    {
        out_x = x;
        out_y = y;
    }
    void SetLink(int direction, uint16_t new_neighbour, uint16_t new_road)
    {
        neighbour[direction] = new_neighbour;
        road[direction] = new_road;
    }
    void ClearLink(int direction) { SetLink(direction, none, none); }
    /// Clears the first direction whose neighbour is the flag.
    void ClearLinkTo(uint16_t other);
    /// Clears the direction that holds the road.
    void ClearLinkOfRoad(uint16_t road_index);
    /// What passing the flag costs the route search for its waiting wares:
    /// 0 below 5 wares, else ware count - 3.
    uint8_t GetCongestion() const { return ware_count < 5 ? 0 : static_cast<uint8_t>(ware_count - 3); }
    /// The building at the flag's door node, 0xFFFF none; the door node is
    /// left in MAP_CURSOR.
    uint16_t GetBuilding() const;
    /// A building of the storehouse kinds stands at the flag.
    bool HasStorehouse() const;
    /// Region id of the flag's node.
    uint8_t GetRegion() const;
};
#pragma pack(pop)
static_assert(sizeof(FLAG) == 36);

class FLAG_POOL : public OBJECT {
public:
    static constexpr uint16_t none = 0xFFFF;
    static constexpr uint16_t maximum_capacity = 8000;
    static constexpr uint16_t growth_step = 100;
    static constexpr uint32_t record_size = sizeof(FLAG);
    static constexpr uint8_t max_wares = 8;
    static constexpr uint8_t max_owner = 7;

    /// `capacity` free records and mark bytes; nothing in use.
    explicit FLAG_POOL(uint16_t capacity);
    /// Frees both arrays and withdraws the published entry.
    ~FLAG_POOL() override { Done(); }
    FLAG_POOL(const FLAG_POOL&) = delete;
    FLAG_POOL& operator=(const FLAG_POOL&) = delete;

    /// Frees both arrays and withdraws the published entry.
    void Done() override;

    /// The lowest free index, its record in use with every link and the ware
    /// chain empty (the caller sets kind, node and owner). A full table grows
    /// by 100 records up to 8000 (the mark bytes are made anew, their
    /// contents not kept); 0xFFFF when 8000 flags are in use.
    uint16_t CreateRecord();
    /// A flag of the kind at (x, y) (FLAG::Init); 0xFFFF when the table is
    /// full.
    uint16_t Add(uint8_t kind, uint16_t x, uint16_t y);
    /// Frees the record; nothing for a free or out-of-range index.
    void Remove(uint16_t index);
    void GetPos(uint16_t index, uint16_t& x, uint16_t& y) const { records_[index].GetPos(x, y); }
    /// The next flag in use of the player after `after`, searching 0 ..
    /// highest cyclically (from 0 when `after` is 0xFFFF or beyond highest);
    /// 0xFFFF when the player has none.
    uint16_t FindNextOfPlayer(uint16_t after, uint8_t player) const;
    /// Every ware lying at flag a whose next flag is b goes to c instead; a
    /// ware chosen by a carrier (state 7) lies waiting again (state 4).
    void RedirectWares(uint16_t a, uint16_t b, uint16_t c) const;

    bool IsFull() const { return slots_.count == maximum_capacity; }
    /// The index is below the capacity and its record is in use.
    bool IsUsed(uint16_t index) const { return index < capacity_ && records_[index].used != 0; }
    /// The record at the index; no range check.
    FLAG* GetRecord(uint16_t index) const { return records_ + index; }
    /// The record at the index of the published flag table; no range check.
    static FLAG* At(uint16_t index);

    uint16_t GetCapacity() const { return capacity_; }
    uint16_t GetCount() const { return slots_.count; }
    uint16_t GetFirstFree() const { return slots_.first_free; }
    /// The highest index in use, 0 when empty.
    uint16_t GetHighest() const { return slots_.highest; }

    /// The mark bytes, one per record; they move when the table grows.
    uint8_t* GetMarks() const { return marks_; }
    uint8_t GetMark(uint16_t index) const { return marks_[index]; }
    void SetMark(uint16_t index, uint8_t mark) { marks_[index] = mark; }
    /// Marks 0 .. highest to 0.
    void ClearMarks();

    /// Capacity, count, first free, highest (u16 each), then per record a
    /// present word (1 in use, 0 free) and the 36 bytes of a record in use.
    void Save(engine::FILE& stream) const;
    /// Replaces records, capacity and bookkeeping with the stream's. The
    /// capacity must not exceed 8000, each present word must agree with its
    /// record, the bookkeeping with the records, every neighbour link must
    /// name a flag in use (or none, or an open road), owners must be 0 .. 7
    /// and ware counts 0 .. 8; otherwise the file
    /// error is thrown and the table stays as it was.
    void Load(engine::FILE& stream);

private:
    void Publish() const;

    SLOT_BOOKKEEPING slots_;
    uint16_t capacity_ = 0;
    FLAG* records_ = nullptr;
    uint8_t* marks_ = nullptr;
};

/// The flag of the published table that the map's object code at (x, y)
/// names, when that flag is in use; FLAG::none when the node holds no flag
/// code or its flag is not in use, so that a map code never becomes an index
/// past the table.
uint16_t FlagInUseAt(int x, int y);
