// Objects take exactly their size from the global heap, without a header;
// the sized delete gives the same size back.
#include "engine/core/object.h"

#include "engine/core/heap.h"

void* OBJECT::operator new(size_t size_bytes)
{
    return GLOBAL_HEAP.Alloc(size_bytes);
}

void OBJECT::operator delete(void* p, size_t size_bytes)
{
    if (p != nullptr) {
        GLOBAL_HEAP.Free(p, size_bytes);
    }
}

void* OBJECT::operator new[](size_t size_bytes)
{
    return GLOBAL_HEAP.Alloc(size_bytes);
}

void OBJECT::operator delete[](void* p, size_t size_bytes)
{
    if (p != nullptr) {
        GLOBAL_HEAP.Free(p, size_bytes);
    }
}
