// The flag table: growth by 100 up to 8000, the lowest free index first, and
// a stream that is checked in full before it replaces the table.
#include "world/transport/flag_pool.h"

#include <algorithm>
#include <cstring>

#include "engine/core/stream_io.h"
#include "world/map/node_queries.h"
#include "world/pools/heap_buffer.h"
#include "world/pools/pool_statics.h"
#include "world/world_ptrs.h"

namespace {

// Keeps flag records and their mark bytes in two arrays of equal capacity, with the bookkeeping of
// free and used slots beside them. CreateRecord, Remove and Load change these and end with
// Publish, because the published entry carries both the record pointer and the highest index.
// Growth and loading build new arrays first and swap them in afterwards, so pointers from
// GetRecord or GetMarks don't outlast either. Save and Load share one layout, a present word per
// slot followed by the record if the slot is used.
constexpr uint16_t present_word = 1;

// An empty flag in use: no links, no wares.
void SetUpRecord(FLAG& flag)
{
    // Also clears what an earlier flag in this slot left behind, such as its search_node, which
    // Init doesn't set.
    std::memset(&flag, 0, sizeof(flag));
    flag.used = 1;
    for (int direction = 0; direction < 6; ++direction) {
        flag.neighbour[direction] = FLAG::none;
        flag.road[direction] = FLAG::none;
    }
    flag.first_ware = FLAG::none;
}

// Neighbour links name flags of the same table, which is all that can be
// checked before the other tables are there; owners and ware counts fit.
bool LinksSound(const FLAG* records, uint16_t capacity)
{
    for (uint16_t index = 0; index < capacity; ++index) {
        const FLAG& flag = records[index];
        if (flag.used == 0) {
            continue;
        }
        if (flag.ware_count > FLAG_POOL::max_wares || flag.owner > FLAG_POOL::max_owner) {
            return false;
        }
        for (int direction = 0; direction < 6; ++direction) {
            const uint16_t neighbour = flag.neighbour[direction];
            // Both values lie far above the largest capacity, so they have to be let through
            // before the range test below.
            if (neighbour == FLAG::none || neighbour == FLAG::open_road) {
                continue;
            }
            // The capacity test comes first so that a link out of range is never used to read a
            // record.
            if (neighbour >= capacity || records[neighbour].used == 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

FLAG_POOL::FLAG_POOL(uint16_t capacity)
{
    // Both arrays are made in local owners before a member is set, so the members change only once
    // both exist.
    HEAP_BUFFER<FLAG> records(capacity);
    HEAP_BUFFER<uint8_t> marks(capacity);
    records_ = records.Release();
    marks_ = marks.Release();
    capacity_ = capacity;
    Publish();
}

void FLAG_POOL::Done()
{
    // The entry is withdrawn, and the world's mark pointer cleared, while the arrays still exist,
    // so neither is left pointing at freed memory.
    POOL_STATICS::Withdraw(RECORD_CLASS::flags, this);
    if (WORLD_PTRS.flags == this) {
        WORLD_PTRS.flag_marks = nullptr;
    }
    Free(records_);
    Free(marks_);
    records_ = nullptr;
    marks_ = nullptr;
    slots_ = SLOT_BOOKKEEPING{};
    capacity_ = 0;
}

FLAG* FLAG_POOL::At(uint16_t index)
{
    return reinterpret_cast<FLAG*>(POOL_STATICS::Record(RECORD_CLASS::flags, index));
}

void FLAG_POOL::Publish() const
{
    // The marks move with the records; the published pointer follows them
    // while this is the world's flag table.
    if (WORLD_PTRS.flags == this) {
        WORLD_PTRS.flag_marks = marks_;
    }
    if (records_ == nullptr) {
        POOL_STATICS::Withdraw(RECORD_CLASS::flags, this);
        return;
    }
    POOL_STATICS::Publish(RECORD_CLASS::flags, this, reinterpret_cast<uint8_t*>(records_), record_size, slots_.highest);
}

uint16_t FLAG_POOL::CreateRecord()
{
    // Count equal to capacity means there is no free slot, and only then does the table grow.
    if (slots_.count == capacity_) {
        if (slots_.count >= maximum_capacity) {
            return none;
        }
        // The last step is cut short: 7950 grows to 8000, not 8050.
        const auto grown = static_cast<uint16_t>(std::min<uint32_t>(capacity_ + growth_step, maximum_capacity));
        HEAP_BUFFER<FLAG> records(grown);
        // The old records are copied and freed only after the larger array exists. Indices stay
        // valid across the move, addresses don't.
        records.CopyFrom(records_, capacity_);
        HEAP_BUFFER<uint8_t> marks(grown);
        Free(records_);
        Free(marks_);
        records_ = records.Release();
        marks_ = marks.Release();
        capacity_ = grown;
    }
    const uint16_t index = slots_.HandOut(records_);
    SetUpRecord(records_[index]);
    Publish();
    return index;
}

void FLAG_POOL::Remove(uint16_t index)
{
    if (!IsUsed(index)) {
        return;
    }
    // The record is marked free first, as GiveBack is handed the records and should find this one
    // no longer in use.
    records_[index].used = 0;
    slots_.GiveBack(index, records_);
    Publish();
}

void FLAG_POOL::ClearMarks()
{
    if (marks_ != nullptr) {
        std::memset(marks_, 0, static_cast<size_t>(slots_.highest) + 1);
    }
}

void FLAG_POOL::Save(engine::FILE& stream) const
{
    slots_.Write(stream, capacity_);
    for (uint16_t index = 0; index < capacity_; ++index) {
        // A free slot costs only its word: a capacity of 100 with 3 flags writes 100 * 2 + 3 * 36
        // = 308 bytes after the bookkeeping.
        const bool used = records_[index].used != 0;
        WriteU16(stream, used ? present_word : 0);
        if (used) {
            stream.Write(&records_[index], sizeof(FLAG));
        }
    }
}

void FLAG_POOL::Load(engine::FILE& stream)
{
    uint16_t capacity = 0;
    const SLOT_BOOKKEEPING stored = SLOT_BOOKKEEPING::Read(stream, capacity);
    if (capacity > maximum_capacity) {
        ThrowBadData(stream);
    }
    // Each slot needs at least its present word, so a capacity the rest of the stream can't hold
    // is turned down before arrays of that size are made.
    RequireRemaining(stream, capacity, sizeof(uint16_t));
    HEAP_BUFFER<FLAG> records(capacity);
    HEAP_BUFFER<uint8_t> marks(capacity);
    // A second bookkeeping is counted from the present words as they are read, to be compared with
    // the stored one.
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
        stream.ReadExact(&records[index], sizeof(FLAG));
        // A record must agree with its present word; otherwise it would be counted as used here
        // but taken as free by IsUsed.
        if (records[index].used != 1) {
            ThrowBadData(stream);
        }
        found.NoteUsed(index);
    }
    // Links can name a higher index, so they are checked only once all records have been read.
    if (stored != found || !LinksSound(records.Get(), capacity)) {
        ThrowBadData(stream);
    }
    Free(records_);
    Free(marks_);
    records_ = records.Release();
    marks_ = marks.Release();
    capacity_ = capacity;
    slots_ = stored;
    Publish();
}

uint16_t FlagInUseAt(int x, int y)
{
    const uint16_t flag = GetFlagAt(x, y);
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    // A node without a flag needs no test of its own: 0xFFFF can't be below a 16-bit capacity, so
    // IsUsed answers false.
    return flags != nullptr && flags->IsUsed(flag) ? flag : FLAG::none;
}
