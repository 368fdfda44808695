// The simulation's generator: two 16-bit state words mixed with a one-bit
// carry. Ranges are computed in 64 bits so that full ranges work and an
// empty one never divides by zero.
#include "engine/core/random.h"

// The upper half of the seed becomes a_ and the lower half b_: 0x1234FEDC gives 0x1234 and 0xFEDC.
// The casts to unsigned keep a negative seed's bits as they are.
RANDOM::RANDOM(int32_t seed)
    : seed_(seed),
      a_(static_cast<uint16_t>(static_cast<uint32_t>(seed) >> 16)),
      b_(static_cast<uint16_t>(static_cast<uint32_t>(seed) & 0xFFFFu))
{
}

// Returns the old a_ and prepares the next one. With the seed above, t is 0xECE8; shifted it is
// 0x7674, and the starting carry of 1 makes it 0xF674, the second output.
uint16_t RANDOM::Next()
{
    const uint16_t out = a_;
    const uint16_t t = a_ ^ b_;
    const uint16_t carry = carry_word_ >> 15;
    a_ = static_cast<uint16_t>((t >> 1) | (carry << 15));
    // The carry lives in the top bit alone; the other 15 bits are kept.
    carry_word_ = static_cast<uint16_t>((carry_word_ & 0x7FFFu) | ((t & 1u) << 15));
    b_ = out;
    last_output_ = out;
    return out;
}

uint32_t RANDOM::Next32()
{
    // A statement of its own fixes which draw becomes the high half.
    const uint32_t high = Next();
    return (high << 16) | Next();
}

uint16_t RANDOM::Get(uint16_t n)
{
    // Added in 32 bits, so n = 65535 divides by 65536 and not by 0.
    return static_cast<uint16_t>(Next() % (static_cast<uint32_t>(n) + 1));
}

uint32_t RANDOM::Get32(uint32_t n)
{
    return static_cast<uint32_t>(Next32() % (static_cast<uint64_t>(n) + 1));
}

uint16_t RANDOM::GetRange(uint16_t a, uint16_t b)
{
    // Drawn before the range test, so an empty range uses up a step too.
    const uint16_t value = Next();
    if (b < a) {
        return a;
    }
    return static_cast<uint16_t>(a + value % (static_cast<uint32_t>(b - a) + 1));
}

uint32_t RANDOM::GetRange32(uint32_t a, uint32_t b)
{
    const uint32_t value = Next32();
    if (b < a) {
        return a;
    }
    return static_cast<uint32_t>(a + value % (static_cast<uint64_t>(b - a) + 1));
}

void RANDOM::SetRange(int32_t min, int32_t max)
{
    range_min_ = min;
    // In 64 bits the full signed range has a span of 2^32 instead of wrapping to 0.
    range_span_ = static_cast<int64_t>(max) - min + 1;
}

int32_t RANDOM::GetInRange()
{
    const uint16_t value = Next();
    if (range_span_ <= 0) {
        return range_min_;
    }
    // Unsigned addition wraps without undefined behaviour: -5 plus 10 gives 5.
    return static_cast<int32_t>(static_cast<uint32_t>(range_min_) +
                                static_cast<uint32_t>(value % static_cast<uint64_t>(range_span_)));
}

int32_t RANDOM::GetInRange32()
{
    const uint32_t value = Next32();
    if (range_span_ <= 0) {
        return range_min_;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(range_min_) +
                                static_cast<uint32_t>(value % static_cast<uint64_t>(range_span_)));
}

uint16_t RANDOM::GetBit()
{
    return Next() & 1u;
}
