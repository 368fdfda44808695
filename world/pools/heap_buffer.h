// A zero-filled buffer from the engine's heap that gives itself back unless
// it is released, so that a loader that throws halfway leaks nothing.
#pragma once

#include <cstddef>
#include <cstring>

#include "engine/core/heap_alloc.h"

template <class T>
class HEAP_BUFFER {
public:
    /// `count` zeroed items; none (null) for 0.
    explicit HEAP_BUFFER(size_t count)
        : items_(count == 0 ? nullptr : static_cast<T*>(Malloc(count * sizeof(T))))
    {
        if (items_ != nullptr) {
            std::memset(static_cast<void*>(items_), 0, count * sizeof(T));
        }
    }
    ~HEAP_BUFFER() { Free(items_); }
    HEAP_BUFFER(const HEAP_BUFFER&) = delete;
    HEAP_BUFFER& operator=(const HEAP_BUFFER&) = delete;

    T* Get() const { return items_; }
    /// Copies `count` items (at most the buffer's) to the front, as when a
    /// table grows; nothing for 0.
    void CopyFrom(const T* items, size_t count)
    {
        if (count != 0) {
            std::memcpy(static_cast<void*>(items_), items, count * sizeof(T));
        }
    }
    T& operator[](size_t index) const { return items_[index]; }
    /// Hands the items over to the caller, who frees them with Free.
    T* Release()
    {
        T* items = items_;
        items_ = nullptr;
        return items;
    }

private:
    T* items_;
};
