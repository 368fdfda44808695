// RESOURCE_ARCHIVE: named storable objects in a pair of files, an index
// (".idx") and the stored objects (".dat"), fetched by name and shared with
// reference counts. A missing name is fatal.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/file.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/storable.h"

static_assert(std::endian::native == std::endian::little, "index records are read as they are stored");

/// One entry of the index file. The object field and the reference count are
/// run-time fields of the stored layout: they are always written as 0 and the
/// live values are held beside the record.
#pragma pack(push, 1)
struct RESOURCE_INDEX_RECORD {
    char name[16];            ///< zero-terminated, at most 15 characters
    int32_t offset;           ///< of the stored object in the data file
    uint32_t object_field;    ///< written as 0
    int16_t reference_count;  ///< written as 0
    uint16_t class_id;        ///< of the stored object
};
#pragma pack(pop)
static_assert(sizeof(RESOURCE_INDEX_RECORD) == 28);

class RESOURCE_ARCHIVE : public OBJECT {
public:
    /// Longest name an entry can hold.
    static constexpr size_t max_name_length = 15;

    /// Opens (create false) or creates (create true) the archive whose files
    /// are base_name + ".idx" and base_name + ".dat". An opened archive reads
    /// its index and keeps both files read-only until it is changed; a bad
    /// index throws the file error.
    RESOURCE_ARCHIVE(const char* base_name, bool create);
    ~RESOURCE_ARCHIVE() override { Done(); }
    RESOURCE_ARCHIVE(const RESOURCE_ARCHIVE&) = delete;
    RESOURCE_ARCHIVE& operator=(const RESOURCE_ARCHIVE&) = delete;

    /// The object stored under `name` (exact, case-sensitive), loaded on the
    /// first request and counted on every one; a missing name ends the
    /// program ("Resource \"%s\" not found!\n"). The stored bytes of an entry
    /// are read from the data file once and kept: an object released and
    /// asked for again is loaded anew from them, without a file access.
    STORABLE* Get(const char* name);
    /// Get for an entry that must be of class `class_id`: an entry of
    /// another class throws the file error "invalid data" (nothing loaded).
    STORABLE* GetOfClass(const char* name, uint16_t class_id);
    /// Gives one reference back; the last one deletes the object with every
    /// object it holds (an entry may be a list). Objects the archive does not
    /// hold are ignored.
    void Release(STORABLE* object);
    /// Appends a copy of `object` under `name` (cut to 15 characters); the
    /// caller keeps its object.
    void Add(STORABLE* object, const char* name);
    /// Removes every entry of that name; the data file is compacted at Close.
    void Remove(const char* name);

    /// Closes the archive; a failure is reported on the console ("ERROR:"),
    /// never thrown, so that it is safe from the destructor.
    void Done() override;

    /// Writes the archive out when it was changed (the data file compacted
    /// after removals, the index rewritten), then closes both files. Throws
    /// the file error on failure. Objects still referenced stay alive.
    void Close();

    int32_t Count() const { return count_; }
    /// Name of the entry at `index` (index order), or null when out of range.
    const char* EntryName(int32_t index);
    /// References held on the entry named `name` (0 when absent or not loaded).
    int16_t References(const char* name);

private:
    struct ENTRY {
        RESOURCE_INDEX_RECORD record;
        STORABLE* object;
        int16_t references;
        uint8_t* stored;        ///< the stored object's bytes once read (Malloc), else null
        int32_t stored_size;
    };

    ENTRY* Find(const char* name);
    ENTRY* FindOrFail(const char* name);
    void ReadIndex();
    /// Loads the entry's object from the data file and keeps its bytes.
    STORABLE* LoadFromFile(ENTRY& entry);
    /// Loads the entry's object anew from its kept bytes.
    STORABLE* LoadFromStored(const ENTRY& entry);
    static void FreeEntry(ENTRY* entry);
    void MakeDataWritable();
    void CompactData();
    void WriteIndex();
    void FreeEntries();

    LIST entries_;
    int32_t count_ = 0;
    uint8_t dirty_ = 0;      ///< an entry was removed: the data file needs compaction
    uint8_t changed_ = 0;    ///< the index differs from the file
    uint8_t writable_ = 0;   ///< the data file is open for writing
    uint8_t open_ = 0;
    std::string base_name_;
    engine::FILE index_file_;
    engine::FILE data_file_;
};
