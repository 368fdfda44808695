// The key ring's buffer comes from the engine's heap.
#include "engine/devices/key_ring.h"

#include "engine/core/heap_alloc.h"

// Keeps key codes in one heap buffer as a ring: Put and Take advance separate indexes modulo the
// size, and the count tells full from empty, since the indexes are equal in both cases.
void KEY_RING::Setup()
{
    Release();
    buffer_ = static_cast<uint8_t*>(Malloc(capacity));
    size_ = capacity;
}

void KEY_RING::Release()
{
    uint8_t* const buffer = buffer_;
    // Cleared before the heap call, so a Put that interrupts it finds no buffer and drops its
    // code.
    buffer_ = nullptr;
    size_ = 0;
    read_ = write_ = count_ = 0;
    Free(buffer);
}

bool KEY_RING::Put(uint8_t code)
{
    if (buffer_ == nullptr || count_ >= size_) {
        return false;
    }
    buffer_[write_] = code;
    write_ = static_cast<int16_t>((write_ + 1) % size_);
    ++count_;
    return true;
}

uint8_t KEY_RING::Take()
{
    if (buffer_ == nullptr || count_ == 0) {
        return 0;
    }
    const uint8_t code = buffer_[read_];
    read_ = static_cast<int16_t>((read_ + 1) % size_);
    --count_;
    return code;
}
