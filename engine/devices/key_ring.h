// KEY_RING: the keyboard interrupt's ring of key codes. The handler writes a
// byte, the write position and the count; the program reads a byte, the read
// position and the count; a full ring drops what comes.
#pragma once

#include <cstdint>

class KEY_RING {
public:
    /// The ring's size in codes.
    static constexpr int16_t capacity = 64;

    /// Takes the 64-byte buffer from the heap and empties the ring.
    void Setup();
    /// Gives the buffer back; the ring then holds nothing.
    void Release();
    /// Stores a code; false (the code is dropped) when the ring is full or
    /// has no buffer.
    bool Put(uint8_t code);
    /// Takes the oldest code; 0 when the ring is empty.
    uint8_t Take();
    int16_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

private:
    uint8_t* buffer_ = nullptr;
    int16_t read_ = 0;
    int16_t write_ = 0;
    int16_t count_ = 0;
    int16_t size_ = 0;
};
