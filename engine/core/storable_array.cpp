// The slot array comes from the engine's buffer allocation; the objects in
// it belong to whoever filled it.
#include "engine/core/storable_array.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/core/storable_tree.h"
#include "engine/core/stream_io.h"

namespace {

constexpr uint16_t slot_empty = 0;
constexpr uint16_t slot_present = 1;

}  // namespace

const char* STORABLEARRAY_ERROR::what() const
{
    switch (code_) {
    case storable_array_error_out_of_range:
        return "STORABLEARRAY::GetPtrPtr - id out of range!";
    case storable_array_error_not_set:
        return "STORABLEARRAY::GetPtr - pointer not set!";
    case storable_array_error_in_use:
        return "STORABLEARRAY::SetPtr - pointer already in use!";
    default:
        return "";
    }
}

STORABLEARRAY::STORABLEARRAY(uint32_t count)
{
    Init();
    Alloc(count);
}

void STORABLEARRAY::Done()
{
    ::Free(slots_);
    // The destructor calls Done again after an explicit Done; with slots_ back to null the same
    // block is not freed twice.
    Init();
}

void STORABLEARRAY::Init()
{
    count_ = 0;
    slots_ = nullptr;
}

void STORABLEARRAY::Alloc(uint32_t count)
{
    Done();
    const size_t size_bytes = static_cast<size_t>(count) * sizeof(STORABLE*);
    slots_ = static_cast<STORABLE**>(Malloc(size_bytes));
    // Null is the mark of an empty slot for GetPtr, SetPtr and Save, so fresh slots must be
    // zeroed. It also keeps the unread slots empty when Load fails halfway.
    std::memset(slots_, 0, size_bytes);
    count_ = count;
}

STORABLE** STORABLEARRAY::GetPtrPtr(uint32_t id)
{
    // Ids are unsigned, so this one test covers every bad id: with 3 slots, 0 to 2 pass, while 3
    // and 0xFFFFFFFF throw.
    if (id >= count_) {
        throw STORABLEARRAY_ERROR(storable_array_error_out_of_range);
    }
    return &slots_[id];
}

STORABLE* STORABLEARRAY::GetPtr(uint32_t id)
{
    // The range check in GetPtrPtr comes first, so a bad id is reported as out of range and never
    // as an empty slot.
    STORABLE* object = *GetPtrPtr(id);
    if (object == nullptr) {
        throw STORABLEARRAY_ERROR(storable_array_error_not_set);
    }
    return object;
}

void STORABLEARRAY::SetPtr(uint32_t id, STORABLE* object)
{
    STORABLE** slot = GetPtrPtr(id);
    if (*slot != nullptr) {
        throw STORABLEARRAY_ERROR(storable_array_error_in_use);
    }
    *slot = object;
}

void STORABLEARRAY::DeleteAll()
{
    for (uint32_t id = 0; id < count_; ++id) {
        DeleteAndClear(slots_[id]);
    }
}

void STORABLEARRAY::Load(engine::FILE& stream)
{
    // This frees only the slot array. A caller whose array still holds the last pointers to its
    // objects must call DeleteAll before loading.
    Done();
    const uint32_t count = ReadU32(stream);
    // Each slot takes at least its 2-byte flag, so a count of 3 needs 6 more bytes. Checking
    // before Alloc keeps a damaged count from asking for a huge slot array.
    RequireRemaining(stream, count, sizeof(uint16_t));
    Alloc(count);
    for (uint32_t id = 0; id < count; ++id) {
        const uint16_t flag = ReadU16(stream);
        // Any flag other than 0 counts as present, although Save writes only 1.
        if (flag == slot_empty) {
            continue;
        }
        // Each object goes straight into its slot, so when a later slot throws, Create can still
        // reach and delete the earlier ones. Class id 0 behind a present flag leaves the slot
        // empty.
        slots_[id] = LOADOBJECT(stream);
    }
}

void STORABLEARRAY::Save(engine::FILE& stream)
{
    WriteU32(stream, count_);
    for (uint32_t id = 0; id < count_; ++id) {
        if (slots_[id] == nullptr) {
            WriteU16(stream, slot_empty);
        } else {
            WriteU16(stream, slot_present);
            SAVEOBJECT(slots_[id], stream);
        }
    }
}

STORABLE* STORABLEARRAY::Create(engine::FILE& stream)
{
    auto* array = new STORABLEARRAY();
    try {
        array->Load(stream);
    } catch (...) {
        // Deleting the array alone would free its slots but not the objects already loaded into
        // them.
        DeleteObjectTree(array);
        throw;
    }
    return array;
}
