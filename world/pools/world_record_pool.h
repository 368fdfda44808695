// The common frame of the world's record pools: a RECORDPOOL of one packed
// record type with its growth numbers, whose array is published in
// POOL_STATICS whenever it moves, whose highest index follows every hand-out
// and free, and whose stream is checked before anything of it is taken.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/file.h"
#include "engine/core/record_pool.h"
#include "engine/core/stream_io.h"
#include "world/pools/pool_statics.h"

/// True when a read pool stream fits a world pool: its maximum and step are
/// the pool's own, and its bookkeeping agrees with the records themselves
/// (count = records in use, first free = the lowest free index or the
/// capacity, highest = the highest index in use or 0).
bool ImageFitsPool(const RECORDPOOL_IMAGE& image, uint32_t maximum, uint32_t step, RECORDPOOL::IN_USE_TEST in_use);

/// Checks chains of records linked through a next index (wares lying at one
/// flag, figures standing on one node): every link of a record in use must
/// name another record in use, no record may be named twice, and no chain may
/// run in a circle. `next_of` gives a record's link, or 0xFFFF at a chain's
/// end; `in_use` tells which records count.
bool ChainsSound(const uint8_t* records, uint32_t capacity, uint32_t record_size,
                 RECORDPOOL::IN_USE_TEST in_use, uint16_t (*next_of)(const uint8_t* record));

/// `RECORD` provides IsUsed() and Clear() (the pool's in-use test and clear
/// routine); the pool starts with `initial` records and grows by `step` up to
/// `maximum`.
template <class RECORD, RECORD_CLASS record_class_v, uint32_t initial, uint32_t maximum, uint32_t step>
class WORLD_RECORDPOOL : public RECORDPOOL {
public:
    static constexpr uint16_t none = 0xFFFF;
    static constexpr RECORD_CLASS record_class = record_class_v;
    static constexpr uint32_t initial_capacity = initial;
    static constexpr uint32_t maximum_capacity = maximum;
    static constexpr uint32_t growth_step = step;
    static constexpr uint32_t record_size = sizeof(RECORD);

    /// A pool of the initial capacity, every record free.
    WORLD_RECORDPOOL() : RECORDPOOL(initial, maximum, step, sizeof(RECORD), &InUse, &ClearRecord) { Bind(); }
    /// Frees the array and withdraws the published entry.
    ~WORLD_RECORDPOOL() override { Done(); }

    /// Destroys the pool (so that DeleteAndClear can drop it).
    void Delete() { delete this; }

    /// The lowest free index, its record filled with 0xCF (which every
    /// record type reads as in use) for the caller to set up; the pool grows
    /// by its step when every record is taken; 0xFFFF when it is full at its
    /// maximum.
    uint16_t CreateRecord()
    {
        const uint32_t index = Alloc();
        return index == pool_full ? none : static_cast<uint16_t>(index);
    }
    /// Frees the record and sets the caller's word to 0xFFFF; an index that
    /// is out of range or not in use frees nothing.
    void FreeRecord(uint16_t& index)
    {
        if (IsInUse(index)) {
            Free(index);
        }
        index = none;
    }
    /// The index is below the capacity and its record is in use.
    bool IsInUse(uint16_t index) const
    {
        return index < GetCapacity() && GetRecord(index)->IsUsed();
    }
    /// The record at the index of this pool; no range check.
    RECORD* GetRecord(uint16_t index) const { return reinterpret_cast<RECORD*>(GetPtr(index)); }
    /// The record at the index of the published pool of the class; no range
    /// check.
    static RECORD* At(uint16_t index) { return reinterpret_cast<RECORD*>(POOL_STATICS::Record(record_class, index)); }

    /// The record-pool stream (capacity, maximum, step, record size, count,
    /// first free, highest, the records as a stored MEMORY).
    void Save(engine::FILE& stream) const { const_cast<WORLD_RECORDPOOL*>(this)->RECORDPOOL::Save(stream); }
    /// Replaces records, capacity and bookkeeping with the stream's. The
    /// stream is checked in full first; a bad one throws the file error and
    /// leaves the pool as it was.
    void Load(engine::FILE& stream)
    {
        RECORDPOOL_IMAGE image = ReadImage(stream, sizeof(RECORD));
        if (!ImageFitsPool(image, maximum, step, &InUse) || !LinksSound(image.Records(), image.header.capacity)) {
            ThrowBadData(stream);
        }
        Adopt(std::move(image), &InUse, &ClearRecord);
        Loaded();
    }

    static uint16_t InUse(const void* record) { return static_cast<const RECORD*>(record)->IsUsed() ? 1 : 0; }
    static void ClearRecord(void* record) { static_cast<RECORD*>(record)->Clear(); }

protected:
    /// Publishes the array, record size and highest index, or withdraws the
    /// entry when the pool has no array.
    void DataMoved(uint8_t* base, uint32_t size_bytes) override
    {
        if (base == nullptr) {
            POOL_STATICS::Withdraw(record_class, this);
            return;
        }
        POOL_STATICS::Publish(record_class, this, base, size_bytes, static_cast<uint16_t>(GetHighest()));
    }
    /// Checks the links between the records of a stream before they are
    /// taken; every link is sound here.
    virtual bool LinksSound(const uint8_t* /*records*/, uint32_t /*capacity*/) const { return true; }
    /// Sets what the pool holds besides its records after a load.
    virtual void Loaded() {}
};
