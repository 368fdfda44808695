// Storable doubly linked lists: each element is a stored object of its own.
#include "engine/core/storable_dlist.h"

#include "engine/core/storable_tree.h"
#include "engine/core/stream_io.h"

namespace {

// Every stored object takes at least its 2-byte class id.
constexpr uint32_t min_stored_object_bytes = 2;

int SaveElement(void* element, void* stream)
{
    SAVEOBJECT(static_cast<STORABLE*>(element), *static_cast<engine::FILE*>(stream));
    return 0;
}

}  // namespace

void STORABLEDLIST::Load(engine::FILE& stream)
{
    const uint32_t count = ReadU32(stream);
    RequireRemaining(stream, count, min_stored_object_bytes);
    for (uint32_t i = 0; i < count; ++i) {
        STORABLE* element = LOADOBJECT(stream);
        try {
            AddTail(element);
        } catch (...) {
            DeleteObjectTree(element);
            throw;
        }
    }
}

void STORABLEDLIST::Save(engine::FILE& stream)
{
    WriteU32(stream, Count());
    FirstThat(SaveElement, &stream);
}

STORABLE* STORABLEDLIST::Create(engine::FILE& stream)
{
    auto* list = new STORABLEDLIST();
    try {
        list->Load(stream);
    } catch (...) {
        DeleteObjectTree(list);
        throw;
    }
    return list;
}
