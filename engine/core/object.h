// Root class of nearly every class of the engine, the game and the editor,
// with the reset protocol: Done releases what an object holds, Init sets the
// empty state without releasing anything; Done then Init empties any object.
//
// Each level's constructor puts its own fields into the empty state (by
// calling Init or ReInit, which run that very level's Init); each level that
// holds something declares a destructor that calls Done, which runs that
// level's Done. A class without its own destructor has its Done not called
// at destruction. Objects take exactly their size from the global HEAP.
#pragma once

#include <cstddef>

class OBJECT {
public:
    OBJECT() { ReInit(); }
    virtual ~OBJECT() { Done(); }

    /// Destroys the object and gives its storage back to the heap.
    virtual void Delete() { delete this; }
    /// Sets the empty state again through Init.
    virtual void ReInit() { Init(); }
    /// Releases whatever the object holds.
    virtual void Done() {}
    /// Sets the fields to their empty state without releasing anything.
    virtual void Init() {}

    static void* operator new(size_t size_bytes);
    static void operator delete(void* p, size_t size_bytes);
    static void* operator new[](size_t size_bytes);
    static void operator delete[](void* p, size_t size_bytes);
    /// Placement form for objects built in storage the caller owns.
    static void* operator new(size_t, void* place) { return place; }
    static void operator delete(void*, void*) {}
};

/// Deletes the object through OBJECT::Delete when the pointer is not null,
/// and leaves null behind: the usual way to drop an owned member.
template <class T>
void DeleteAndClear(T*& p)
{
    if (p != nullptr) {
        p->Delete();
        p = nullptr;
    }
}
