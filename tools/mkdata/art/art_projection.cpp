// Projection and light along fixed integer fractions.
#include "tools/mkdata/art/art_projection.h"

#include "tools/mkdata/art/art_math.h"

SCREEN_POINT Project(const POINT3& p)
{
    constexpr int64_t kCommon = int64_t{kDepthDenominator} * kRiseDenominator;
    const int64_t y = int64_t{p.y} * kDepthNumerator * kRiseDenominator -
                      int64_t{p.z} * kRiseNumerator * kDepthDenominator;
    // Nearness: the view direction is (0, -cos, -sin) with cos 0.82 and
    // sin 28/48.5; only its order matters.
    const int64_t near = int64_t{p.y} * kRiseNumerator * kDepthDenominator +
                         int64_t{p.z} * kDepthNumerator * kRiseDenominator;
    return {p.x, int32_t(MulDivRound(y, 1, kCommon)), int32_t(near / kDepthDenominator)};
}

POINT3 ShadowOnGround(const POINT3& p)
{
    return {p.x - int32_t(MulDivRound(p.z, kLightX, kLightZ)), p.y - int32_t(MulDivRound(p.z, kLightY, kLightZ)), 0};
}
