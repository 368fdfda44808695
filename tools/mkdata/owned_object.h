// OWNED: a unique_ptr for engine objects, which are given back to the heap
// through OBJECT::Delete, so a maker that throws half-way leaks nothing.
#pragma once

#include <memory>

#include "engine/core/object.h"

struct OBJECT_DELETER {
    void operator()(OBJECT* object) const { object->Delete(); }
};

template <class T>
using OWNED = std::unique_ptr<T, OBJECT_DELETER>;
