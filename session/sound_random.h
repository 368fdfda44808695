// The pseudo-random numbers of the sound variation: the C library's
// contract (values 0 to 32767 from a seedable sequence), kept apart from the
// world's generator so that sounds never change a game's course.
#pragma once

#include <cstdint>

class SOUND_RANDOM {
public:
    static constexpr int32_t max_value = 32767;

    explicit SOUND_RANDOM(uint32_t seed = 1) : state_(seed) {}
    void Seed(uint32_t seed) { state_ = seed; }
    /// The next value, 0 to 32767.
    int32_t Next();

private:
    uint32_t state_;
};

/// The generator the sound manager draws its variations from.
extern SOUND_RANDOM SOUND_VARIATION_RANDOM;
