// Maps the words of a script to numeric ids. Static tables are linked in
// without copying; single words added at run time are copies owned by the
// list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/list.h"
#include "engine/core/object.h"

#pragma pack(push, 1)
/// One keyword: the name (zero-terminated) and its id; 68 bytes as in the
/// programs' constant keyword tables.
struct KEYWORD {
    char name[64];
    int32_t id;
};
#pragma pack(pop)
static_assert(sizeof(KEYWORD) == 68);

class KEYWORDLIST : public OBJECT {
public:
    KEYWORDLIST() = default;
    ~KEYWORDLIST() override { Done(); }
    KEYWORDLIST(const KEYWORDLIST&) = delete;
    KEYWORDLIST& operator=(const KEYWORDLIST&) = delete;

    /// Empties the list and frees the records that Add made.
    void Done() override;

    /// Puts each of the `count` records at the head of the list, so the last
    /// one ends up first. The records are not copied and must outlive the list.
    void AddTable(const KEYWORD* table, size_t count);
    /// Appends a new record with a copy of the name (cut to 63 characters).
    void Add(const char* name, int32_t id);
    /// The id of the first record whose name equals `name` exactly; 0 when none.
    int32_t FindId(const char* name) const;
    /// The first record with the id, or null.
    const KEYWORD* FindRecord(int32_t id) const;
    uint32_t Count() const { return records_.Count(); }

private:
    // Both lists only read their elements; FirstThat is not const in LIST.
    mutable LIST records_;
    LIST owned_;
};
