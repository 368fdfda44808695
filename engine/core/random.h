// The deterministic pseudo-random generator of the simulation: the sequence
// depends only on the seed, which keeps games reproducible.
#pragma once

#include <cstdint>

class RANDOM {
public:
    explicit RANDOM(int32_t seed);

    /// The next 16-bit value of the sequence.
    uint16_t Next();
    /// Two values: (first << 16) | second.
    uint32_t Next32();
    /// 0 to n.
    uint16_t Get(uint16_t n);
    /// 0 to n.
    uint32_t Get32(uint32_t n);
    /// a to b; an empty range (b below a) gives a.
    uint16_t GetRange(uint16_t a, uint16_t b);
    /// a to b; an empty range (b below a) gives a.
    uint32_t GetRange32(uint32_t a, uint32_t b);
    /// Stores the range that GetInRange draws from.
    void SetRange(int32_t min, int32_t max);
    /// min to max of SetRange (min alone when the range is empty).
    int32_t GetInRange();
    int32_t GetInRange32();
    /// The lowest bit of the next value.
    uint16_t GetBit();

    int32_t Seed() const { return seed_; }
    uint16_t LastOutput() const { return last_output_; }

private:
    int32_t seed_;
    uint16_t a_;
    uint16_t b_;
    uint16_t last_output_ = 0;
    uint16_t carry_word_ = 0xFEDC;
    int32_t range_min_ = 0;
    int64_t range_span_ = 1;
};
