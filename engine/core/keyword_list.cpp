// Keyword lists of the script readers.
#include "engine/core/keyword_list.h"

#include <cstring>

#include "engine/core/heap_alloc.h"

namespace {

int NameEquals(void* element, void* name)
{
    return std::strcmp(static_cast<const KEYWORD*>(element)->name, static_cast<const char*>(name)) == 0;
}

int IdEquals(void* element, void* id)
{
    return static_cast<const KEYWORD*>(element)->id == *static_cast<const int32_t*>(id);
}

}  // namespace

void KEYWORDLIST::Done()
{
    // The lookup list goes first, because it points at the records that the loop then frees.
    // Removing its nodes leaves the records themselves alone.
    records_.RemoveAll();
    while (void* record = owned_.RemoveHead())
        Free(record);
}

void KEYWORDLIST::AddTable(const KEYWORD* table, size_t count)
{
    // A table a, b, c is searched as c, b, a, so of two equal names in it the later one is found.
    for (size_t i = 0; i < count; ++i)
        records_.AddHead(const_cast<KEYWORD*>(&table[i]));
}

void KEYWORDLIST::Add(const char* name, int32_t id)
{
    auto* record = static_cast<KEYWORD*>(Malloc(sizeof(KEYWORD)));
    std::strncpy(record->name, name, sizeof record->name - 1);
    record->name[sizeof record->name - 1] = '\0';
    record->id = id;
    // If the heap cannot supply the list node, nothing owns the record yet, so it is freed here.
    // Once it is in owned_, Done frees it even if the next append throws.
    try {
        owned_.AddTail(record);
    } catch (...) {
        Free(record);
        throw;
    }
    records_.AddTail(record);
}

int32_t KEYWORDLIST::FindId(const char* name) const
{
    const void* found = records_.FirstThat(NameEquals, const_cast<char*>(name));
    // A record whose id is 0 looks the same as no match.
    return found != nullptr ? static_cast<const KEYWORD*>(found)->id : 0;
}

const KEYWORD* KEYWORDLIST::FindRecord(int32_t id) const
{
    return static_cast<const KEYWORD*>(records_.FirstThat(IdEquals, &id));
}
