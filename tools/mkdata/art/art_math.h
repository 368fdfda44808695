// Integer trigonometry and roots for the art pipeline: every number that
// reaches a picture is an integer, so the pictures are the same on every
// host.
#pragma once

#include <cstdint>

/// Fixed-point scale of the sines and of the rotation matrices.
constexpr int32_t kTrigOne = 4096;

/// sin(d degrees) for d = 0..90, in 1/4096.
extern const int16_t SINE_DEGREES[91];

/// sin and cos of any whole number of degrees, in 1/4096.
int32_t SinDegrees(int32_t degrees);
int32_t CosDegrees(int32_t degrees);

/// The largest r with r * r <= value (0 for value <= 0).
int64_t IntegerRoot(int64_t value);

/// a * b / c rounded to the nearest, halves away from zero; c > 0. Inline,
/// so that a constant c becomes a multiplication where the art is drawn.
inline int64_t MulDivRound(int64_t a, int64_t b, int64_t c)
{
    const int64_t product = a * b;
    return product >= 0 ? (product + c / 2) / c : -((-product + c / 2) / c);
}
