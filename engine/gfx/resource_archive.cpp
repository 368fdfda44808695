// The archive keeps its entries in a LIST in index order. It opens its files
// read-only and only writes when something was added or removed, so that a
// read-only install works and an unchanged archive is never touched.
#include "engine/gfx/resource_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/core/heap_alloc.h"
#include "engine/core/memory_stream.h"
#include "engine/core/storable_tree.h"
#include "engine/core/stream_io.h"
#include "engine/core/system_error.h"
#include "platform/console.h"

namespace {

// Keeps named objects in a data file and finds them through an index read into a list when the
// archive is opened. Get loads an object once, shares it by reference count and keeps its stored
// bytes, so a later load needs no file. Add appends to the data file at once, while Remove only
// drops list entries and marks the data as dirty. Close does the deferred work in a fixed order:
// compact the data, then write the index with the new offsets, then free the entries.
constexpr const char* kIndexExtension = ".idx";
constexpr const char* kTemporaryIndexExtension = ".new";
constexpr const char* kDataExtension = ".dat";

// The smallest stored object: its class id.
constexpr int32_t kClassIdBytes = 2;

}  // namespace

RESOURCE_ARCHIVE::RESOURCE_ARCHIVE(const char* base_name, bool create)
    : base_name_(base_name),
      index_file_((base_name_ + kIndexExtension).c_str()),
      data_file_((base_name_ + kDataExtension).c_str())
{
    open_ = 1;
    if (create) {
        // An empty index beside an empty data file: the pair is consistent
        // from the start, whatever happens before Close.
        data_file_.Rewrite();
        // Rewrite has opened the file for writing already, so MakeDataWritable must not reopen it.
        writable_ = 1;
        index_file_.Rewrite();
        WriteU32(index_file_, 0);
        index_file_.Close();
        return;
    }
    try {
        // The data file is opened first because ReadIndex checks the offsets against its size.
        data_file_.Reset(engine::file_read);
        ReadIndex();
    } catch (...) {
        // The destructor does not run when a constructor throws, so Done would never free the
        // entries read so far.
        FreeEntries();
        data_file_.Close();
        index_file_.Close();
        open_ = 0;
        throw;
    }
}

void RESOURCE_ARCHIVE::Done()
{
    try {
        Close();
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("ERROR: %s\n", error.what());
        FreeEntries();
    }
}

void RESOURCE_ARCHIVE::ReadIndex()
{
    index_file_.Reset(engine::file_read);
    const uint32_t count = ReadU32(index_file_);
    // count_ is an int32_t, so a larger count could not be held.
    if (count > INT32_MAX)
        ThrowBadData(index_file_);
    RequireRemaining(index_file_, count, sizeof(RESOURCE_INDEX_RECORD));
    const int32_t data_size = data_file_.Size();
    for (uint32_t i = 0; i < count; ++i) {
        RESOURCE_INDEX_RECORD record;
        index_file_.ReadExact(&record, sizeof record);
        // Find compares names with strcmp, which needs the ending zero. An offset must leave room
        // for a class id: with 10 bytes of data the last valid offset is 8, and an empty data file
        // allows no entry at all.
        if (std::memchr(record.name, 0, sizeof record.name) == nullptr || record.offset < 0 ||
            record.offset > data_size - kClassIdBytes)
            ThrowBadData(index_file_);
        record.object_field = 0;
        record.reference_count = 0;
        auto* entry = new (Malloc(sizeof(ENTRY))) ENTRY{record, nullptr, 0, nullptr, 0};
        entries_.AddTail(entry);
        ++count_;
    }
    index_file_.Close();
}

RESOURCE_ARCHIVE::ENTRY* RESOURCE_ARCHIVE::Find(const char* name)
{
    // The search stops at the first match, so of two entries with one name the earlier in index
    // order is found.
    return static_cast<ENTRY*>(entries_.FirstThat(
        [](void* element, void* user) {
            return std::strcmp(static_cast<ENTRY*>(element)->record.name, static_cast<const char*>(user)) == 0 ? 1 : 0;
        },
        const_cast<char*>(name)));
}

RESOURCE_ARCHIVE::ENTRY* RESOURCE_ARCHIVE::FindOrFail(const char* name)
{
    ENTRY* entry = Find(name);
    if (entry == nullptr) {
        char text[80];
        std::snprintf(text, sizeof text, "Resource \"%s\" not found!\n", name);
        // SystemError ends the program, so callers may use the result without a null check.
        SystemError(text);
    }
    return entry;
}

STORABLE* RESOURCE_ARCHIVE::GetOfClass(const char* name, uint16_t class_id)
{
    // The class is compared with the index record before Get runs, so a mismatch loads nothing and
    // leaves the reference count as it was.
    if (FindOrFail(name)->record.class_id != class_id)
        throw FILE_ERROR(dos_invalid_data, data_file_.GetName());
    return Get(name);
}

STORABLE* RESOURCE_ARCHIVE::Get(const char* name)
{
    ENTRY* entry = FindOrFail(name);
    if (entry->references > 0) {
        ++entry->references;
        return entry->object;
    }
    STORABLE* object = entry->stored != nullptr ? LoadFromStored(*entry) : LoadFromFile(*entry);
    if (object == nullptr)
        ThrowBadData(data_file_);
    // The entry is changed only after the load has succeeded; after a failure it still counts as
    // not loaded and can be asked for again.
    entry->object = object;
    entry->references = 1;
    return object;
}

STORABLE* RESOURCE_ARCHIVE::LoadFromFile(ENTRY& entry)
{
    data_file_.Seek(entry.record.offset);
    STORABLE* object = LoadObjectOfClass(data_file_, entry.record.class_id);
    if (object == nullptr)
        return nullptr;
    // The object's bytes are what its load read: they are read once more
    // and kept for the next load.
    try {
        // The index holds no sizes, so the size is how far the load moved the file position. A
        // palette of 4 colours takes 2 + 2 + 12 = 16 bytes.
        const int32_t size = data_file_.Pos() - entry.record.offset;
        auto* bytes = static_cast<uint8_t*>(Malloc(size_t(size)));
        try {
            data_file_.Seek(entry.record.offset);
            data_file_.ReadExact(bytes, size_t(size));
        } catch (...) {
            Free(bytes);
            throw;
        }
        // Set only after a complete read, since Get takes a non-null pointer as permission to load
        // from memory.
        entry.stored = bytes;
        entry.stored_size = size;
    } catch (...) {
        // Without its kept bytes the load counts as failed, and the caller never receives this
        // object, so it is deleted here.
        DeleteObjectTree(object);
        throw;
    }
    return object;
}

STORABLE* RESOURCE_ARCHIVE::LoadFromStored(const ENTRY& entry)
{
    MEMORY_STREAM stream(data_file_.GetName(), entry.stored, size_t(entry.stored_size));
    return LoadObjectOfClass(stream, entry.record.class_id);
}

void RESOURCE_ARCHIVE::Release(STORABLE* object)
{
    // Entries that are not loaded have a null object, so a search for null would match one of them
    // and delete nothing but its state.
    if (object == nullptr)
        return;
    auto* entry = static_cast<ENTRY*>(entries_.FirstThat(
        [](void* element, void* user) { return static_cast<ENTRY*>(element)->object == user ? 1 : 0; }, object));
    if (entry == nullptr)
        return;
    if (--entry->references <= 0) {
        entry->references = 0;
        // Cleared so that the pointer no longer matches this entry. The stored bytes stay for the
        // next Get.
        entry->object = nullptr;
        DeleteObjectTree(object);
    }
}

void RESOURCE_ARCHIVE::MakeDataWritable()
{
    if (writable_ != 0)
        return;
    data_file_.Reset(engine::file_read_write);
    writable_ = 1;
}

void RESOURCE_ARCHIVE::Add(STORABLE* object, const char* name)
{
    MakeDataWritable();
    // New objects go to the end of the file, so existing offsets stay valid.
    const int32_t offset = data_file_.Size();
    data_file_.Seek(offset);
    SAVEOBJECT(object, data_file_);

    RESOURCE_INDEX_RECORD record{};
    // The record starts zeroed and at most 15 of its 16 name bytes are copied, so the ending zero
    // remains. A longer name must be looked up in its cut form, as Find compares the whole string.
    std::strncpy(record.name, name, max_name_length);
    record.offset = offset;
    record.class_id = object != nullptr ? object->GetClassID() : uint16_t{class_id_none};
    entries_.AddTail(new (Malloc(sizeof(ENTRY))) ENTRY{record, nullptr, 0, nullptr, 0});
    ++count_;
    changed_ = 1;
}

void RESOURCE_ARCHIVE::Remove(const char* name)
{
    // Each round searches from the head again until no entry of that name is left; an unknown name
    // changes nothing.
    while (ENTRY* entry = Find(name)) {
        entries_.Remove(entry);
        FreeEntry(entry);
        --count_;
        dirty_ = 1;
        changed_ = 1;
    }
}

const char* RESOURCE_ARCHIVE::EntryName(int32_t index)
{
    if (index < 0 || index >= count_)
        return nullptr;
    auto* entry = static_cast<ENTRY*>(entries_.First());
    for (int32_t i = 0; i < index; ++i)
        entry = static_cast<ENTRY*>(entries_.Next());
    return entry->record.name;
}

int16_t RESOURCE_ARCHIVE::References(const char* name)
{
    // Find and not FindOrFail: asking about a missing name must not end the program.
    const ENTRY* entry = Find(name);
    return entry != nullptr ? entry->references : 0;
}

void RESOURCE_ARCHIVE::CompactData()
{
    // Every remaining object is read before anything is written, so the
    // data file is never overwritten before it was read, whatever the
    // order of the offsets.
    MakeDataWritable();
    const uint32_t count = static_cast<uint32_t>(count_);
    auto** objects = static_cast<STORABLE**>(Malloc(sizeof(STORABLE*) * std::max<uint32_t>(count, 1)));
    // release visits every slot, also when a load stopped half-way, so none may hold an
    // uninitialised pointer.
    std::fill(objects, objects + count, nullptr);
    auto release = [&] {
        for (uint32_t i = 0; i < count; ++i)
            DeleteObjectTree(objects[i]);
        Free(objects);
    };
    try {
        uint32_t i = 0;
        for (void* element = entries_.First(); element != nullptr; element = entries_.Next(), ++i) {
            auto* entry = static_cast<ENTRY*>(element);
            data_file_.Seek(entry->record.offset);
            // Fresh copies are loaded, so objects that callers hold through Get are not touched.
            objects[i] = LoadObjectOfClass(data_file_, entry->record.class_id);
        }
        data_file_.Seek(0);
        i = 0;
        for (void* element = entries_.First(); element != nullptr; element = entries_.Next(), ++i) {
            // The position before the save is the new offset. With entries of 34, 64 and 19 bytes
            // and the middle one removed, the last moves from 98 to 34.
            static_cast<ENTRY*>(element)->record.offset = data_file_.Pos();
            SAVEOBJECT(objects[i], data_file_);
        }
        // Cuts off what is left of the old, longer contents after the last object.
        data_file_.Truncate();
    } catch (...) {
        release();
        throw;
    }
    release();
}

void RESOURCE_ARCHIVE::WriteIndex()
{
    // The new index is written beside the old one and renamed over it, so a
    // failure part-way leaves the previous index whole.
    index_file_.Close();
    const std::string temporary = base_name_ + kTemporaryIndexExtension;
    engine::FILE index(temporary.c_str());
    index.Rewrite();
    WriteU32(index, static_cast<uint32_t>(count_));
    for (void* element = entries_.First(); element != nullptr; element = entries_.Next()) {
        RESOURCE_INDEX_RECORD record = static_cast<ENTRY*>(element)->record;
        record.object_field = 0;
        record.reference_count = 0;
        index.Write(&record, sizeof record);
    }
    index.Close();
    engine::ReplaceFile(temporary.c_str(), index_file_.GetName());
}

void RESOURCE_ARCHIVE::Close()
{
    // Makes a second call harmless, such as the destructor's after an explicit Close.
    if (open_ == 0)
        return;
    if (dirty_ != 0) {
        // Must come before WriteIndex, because compaction changes the offsets that the index
        // stores.
        CompactData();
        dirty_ = 0;
    }
    data_file_.Close();
    if (changed_ != 0) {
        WriteIndex();
        changed_ = 0;
    }
    index_file_.Close();
    FreeEntries();
    open_ = 0;
}

void RESOURCE_ARCHIVE::FreeEntry(ENTRY* entry)
{
    // Only the kept bytes and the entry go; an object still referenced stays with its holder.
    Free(entry->stored);
    Free(entry);
}

void RESOURCE_ARCHIVE::FreeEntries()
{
    while (void* entry = entries_.RemoveHead())
        FreeEntry(static_cast<ENTRY*>(entry));
    count_ = 0;
}
