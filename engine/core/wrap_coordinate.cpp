// Folding of coordinates on the wrapping world.
#include "engine/core/wrap_coordinate.h"

int32_t WrapCoordinate(int32_t value, int32_t size)
{
    // 64-bit so that the magnitude of the most negative value cannot overflow.
    const int64_t m = size;
    const int64_t v = value;
    if (v >= 0)
        return static_cast<int32_t>(v % m);
    return static_cast<int32_t>((m - (-v % m)) % m);
}

int32_t WrapDelta(int32_t start, int32_t end, int32_t size)
{
    const int64_t d = static_cast<int64_t>(end) - start;
    const int64_t half = size / 2;
    if (d >= 0 && d > half)
        return static_cast<int32_t>(d - size);
    if (d < 0 && d < -half)
        return static_cast<int32_t>(d + size);
    return static_cast<int32_t>(d);
}
