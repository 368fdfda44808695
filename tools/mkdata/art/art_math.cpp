// Sines by quadrant from the degree table; roots by Newton's method.
#include "tools/mkdata/art/art_math.h"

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
    int64_t root = value;
    int64_t next = (root + 1) / 2;
    while (next < root) {
        root = next;
        next = (root + value / root) / 2;
    }
    return root;
}

int64_t MulDivRound(int64_t a, int64_t b, int64_t c)
{
    const int64_t product = a * b;
    return product >= 0 ? (product + c / 2) / c : -((-product + c / 2) / c);
}
