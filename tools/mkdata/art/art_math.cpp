// Sines by quadrant from the degree table; roots from the double root made exact.
#include "tools/mkdata/art/art_math.h"

#include <cmath>

int32_t SinDegrees(int32_t degrees)
{
    int32_t d = degrees % 360;
    if (d < 0)
        d += 360;
    if (d <= 90)
        return SINE_DEGREES[d];
    if (d <= 180)
        return SINE_DEGREES[180 - d];
    if (d <= 270)
        return -SINE_DEGREES[d - 180];
    return -SINE_DEGREES[360 - d];
}

int32_t CosDegrees(int32_t degrees) { return SinDegrees(degrees + 90); }

int64_t IntegerRoot(int64_t value)
{
    if (value <= 0)
        return 0;
    // The double's root is off by at most one here and there; the steps
    // make it exact, comparing by quotients so that no square overflows.
    int64_t root = static_cast<int64_t>(std::sqrt(static_cast<double>(value)));
    while (root > value / root)
        --root;
    while (root + 1 <= value / (root + 1))
        ++root;
    return root;
}
