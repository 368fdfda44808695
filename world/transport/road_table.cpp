// The road table: growth by 100 up to 8000, the lowest free index first,
// every road owning its inner nodes, and a stream that is checked in full
// before it replaces the table.
#include "world/transport/road_table.h"

#include <algorithm>
#include <cstring>

#include "engine/core/stream_io.h"
#include "world/pools/heap_buffer.h"
#include "world/pools/pool_statics.h"

namespace {

// Keeps two parallel arrays under one road index, the packed records and the pointers to their
// node lists, while the slot bookkeeping picks the index. Whatever moves the record array or
// changes the slots publishes again, because the static lookup goes through the published entry
// and not through a table object. Loading builds a second set of arrays beside the live ones and
// swaps them in at the end.
constexpr uint16_t present_word = 1;

void SetUpRecord(ROAD& road)
{
    // Zero is a valid road, flag and request index, so after the clearing the three references are
    // set to 0xFFFF.
    std::memset(&road, 0, sizeof(road));
    road.used = 1;
    road.request = ROAD_TABLE::none;
    road.start_flag = ROAD_TABLE::none;
    road.end_flag = ROAD_TABLE::none;
}

// Frees the inner nodes of every road of an array of `capacity` lists.
void FreeAllSteps(ROAD_STEP** steps, uint16_t capacity)
{
    // Done leaves the pointer null, so the destructor can run after an explicit Done without
    // walking a list array that is gone.
    if (steps == nullptr) {
        return;
    }
    for (uint16_t index = 0; index < capacity; ++index) {
        Free(steps[index]);
        steps[index] = nullptr;
    }
}

uint8_t ReadU8(engine::FILE& stream)
{
    uint8_t value = 0;
    stream.ReadExact(&value, 1);
    return value;
}

void WriteU8(engine::FILE& stream, uint8_t value)
{
    stream.Write(&value, 1);
}

// Reads one road in its stream order into the record and a new step list.
void ReadRoad(engine::FILE& stream, ROAD& road, ROAD_STEP*& steps)
{
    road.used = ReadU8(stream);
    road.type = ReadU8(stream);
    road.start_flag = ReadU16(stream);
    road.end_flag = ReadU16(stream);
    road.carriers = ReadU8(stream);
    road.traffic = ReadU8(stream);
    road.request = ReadU16(stream);
    road.transports = ReadU16(stream);
    road.inner_count = ReadU16(stream);
    road.steps_field = 0;
    if (road.used != 1) {
        ThrowBadData(stream);
    }
    if (road.inner_count == 0) {
        return;
    }
    // The bytes are asked for before the list is allocated, so a damaged count is caught early;
    // three nodes need 12 bytes.
    RequireRemaining(stream, road.inner_count, sizeof(ROAD_STEP));
    HEAP_BUFFER<ROAD_STEP> list(road.inner_count);
    for (uint16_t i = 0; i < road.inner_count; ++i) {
        list[i].x = ReadU16(stream);
        list[i].y = ReadU16(stream);
    }
    // The list passes to the caller only once every node is read; until then the local buffer owns
    // it.
    steps = list.Release();
}

// The step lists of a table being loaded, freed unless they are taken over.
class STEP_LISTS {
public:
    explicit STEP_LISTS(uint16_t capacity) : lists_(capacity), capacity_(capacity) {}
    ~STEP_LISTS() { FreeAllSteps(lists_.Get(), capacity_); }
    STEP_LISTS(const STEP_LISTS&) = delete;
    STEP_LISTS& operator=(const STEP_LISTS&) = delete;

    ROAD_STEP*& operator[](uint16_t index) const { return lists_[index]; }
    ROAD_STEP** Release() { return lists_.Release(); }

private:
    HEAP_BUFFER<ROAD_STEP*> lists_;
    uint16_t capacity_;
};

}  // namespace

ROAD_TABLE::ROAD_TABLE(uint16_t capacity)
{
    // Both buffers are allocated before a member takes either, so a failure of the second leaves
    // no half-built table.
    HEAP_BUFFER<ROAD> records(capacity);
    HEAP_BUFFER<ROAD_STEP*> steps(capacity);
    records_ = records.Release();
    steps_ = steps.Release();
    capacity_ = capacity;
    Publish();
}

void ROAD_TABLE::Done()
{
    // The entry is withdrawn while the records still exist, so the static lookup never points at
    // freed memory. The capacity is reset last because freeing the node lists needs it.
    POOL_STATICS::Withdraw(RECORD_CLASS::roads, this);
    FreeAllSteps(steps_, capacity_);
    Free(steps_);
    Free(records_);
    steps_ = nullptr;
    records_ = nullptr;
    slots_ = SLOT_BOOKKEEPING{};
    capacity_ = 0;
}

ROAD* ROAD_TABLE::At(uint16_t index)
{
    return reinterpret_cast<ROAD*>(POOL_STATICS::Record(RECORD_CLASS::roads, index));
}

void ROAD_TABLE::Publish() const
{
    if (records_ == nullptr) {
        POOL_STATICS::Withdraw(RECORD_CLASS::roads, this);
        return;
    }
    // The highest index is published along with the array, so handing out or giving back a slot
    // calls for a new entry even when the array stays in place.
    POOL_STATICS::Publish(RECORD_CLASS::roads, this, reinterpret_cast<uint8_t*>(records_), record_size, slots_.highest);
}

uint16_t ROAD_TABLE::CreateRecord()
{
    // A count equal to the capacity means that no free record is left. Growth replaces both
    // arrays, so record pointers obtained before this call may be stale after it.
    if (slots_.count == capacity_) {
        if (slots_.count >= maximum_capacity) {
            return none;
        }
        // The last growth may be shorter than 100: from 7950 the sum 8050 is cut to 8000.
        const auto grown = static_cast<uint16_t>(std::min<uint32_t>(capacity_ + growth_step, maximum_capacity));
        HEAP_BUFFER<ROAD> records(grown);
        HEAP_BUFFER<ROAD_STEP*> steps(grown);
        records.CopyFrom(records_, capacity_);
        // Only the pointers are copied. The node lists stay where they are and now belong to the
        // new array, so just the old outer arrays are freed.
        steps.CopyFrom(steps_, capacity_);
        Free(records_);
        Free(steps_);
        records_ = records.Release();
        steps_ = steps.Release();
        capacity_ = grown;
    }
    const uint16_t index = slots_.HandOut(records_);
    SetUpRecord(records_[index]);
    Publish();
    return index;
}

void ROAD_TABLE::FreeRecord(uint16_t index)
{
    if (!IsUsed(index)) {
        return;
    }
    Free(steps_[index]);
    // The pointer is cleared because the slot will be used again: SetSteps and Done free whatever
    // is stored here.
    steps_[index] = nullptr;
    records_[index].used = 0;
    records_[index].inner_count = 0;
    slots_.GiveBack(index, records_);
    Publish();
}

void ROAD_TABLE::SetSteps(uint16_t index, const ROAD_STEP* steps, uint16_t count)
{
    // The copy is finished before the old list is freed, so the source may be the road's own
    // current list.
    HEAP_BUFFER<ROAD_STEP> list(count);
    list.CopyFrom(steps, count);
    Free(steps_[index]);
    steps_[index] = list.Release();
    records_[index].inner_count = count;
}

void ROAD_TABLE::Save(engine::FILE& stream) const
{
    slots_.Write(stream, capacity_);
    for (uint16_t index = 0; index < capacity_; ++index) {
        const ROAD& road = records_[index];
        if (road.used == 0) {
            // A free record takes only this word, yet it keeps its place so that road indices
            // survive loading. A road with three inner nodes takes 28 bytes: 2 for the word, 14 of
            // fields and 12 of nodes.
            WriteU16(stream, 0);
            continue;
        }
        WriteU16(stream, present_word);
        WriteU8(stream, road.used);
        WriteU8(stream, road.type);
        WriteU16(stream, road.start_flag);
        WriteU16(stream, road.end_flag);
        WriteU8(stream, road.carriers);
        WriteU8(stream, road.traffic);
        WriteU16(stream, road.request);
        WriteU16(stream, road.transports);
        WriteU16(stream, road.inner_count);
        for (uint16_t i = 0; i < road.inner_count; ++i) {
            WriteU16(stream, steps_[index][i].x);
            WriteU16(stream, steps_[index][i].y);
        }
    }
}

void ROAD_TABLE::Load(engine::FILE& stream)
{
    uint16_t capacity = 0;
    const SLOT_BOOKKEEPING stored = SLOT_BOOKKEEPING::Read(stream, capacity);
    if (capacity > maximum_capacity) {
        ThrowBadData(stream);
    }
    // Every record has at least its present word, so a capacity of 8000 needs 16000 more bytes
    // before anything is allocated.
    RequireRemaining(stream, capacity, sizeof(uint16_t));
    HEAP_BUFFER<ROAD> records(capacity);
    STEP_LISTS steps(capacity);
    // A second bookkeeping is counted from the records themselves and must match the stored one,
    // or slots could later be handed out wrongly.
    SLOT_BOOKKEEPING found = SLOT_BOOKKEEPING::Counting(capacity);
    for (uint16_t index = 0; index < capacity; ++index) {
        const uint16_t present = ReadU16(stream);
        if (present == 0) {
            found.NoteFree(index);
            continue;
        }
        if (present != present_word) {
            ThrowBadData(stream);
        }
        ReadRoad(stream, records[index], steps[index]);
        found.NoteUsed(index);
    }
    if (stored != found) {
        ThrowBadData(stream);
    }
    // The old table is given up only here, after the last check that can throw. Done also
    // withdraws its entry, so the new arrays have to be published afterwards.
    Done();
    records_ = records.Release();
    steps_ = steps.Release();
    capacity_ = capacity;
    slots_ = stored;
    Publish();
}
