// The classic linear congruential sequence of the C library's rand.
#include "session/sound_random.h"

SOUND_RANDOM SOUND_VARIATION_RANDOM;

int32_t SOUND_RANDOM::Next()
{
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int32_t>((state_ / 65536u) % 32768u);
}
