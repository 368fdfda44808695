/*
 * Tests the triangle filler against a slow reference and on small cases worked out by hand. The
 * reference asks TriangleCoversPixel about every pixel of a buffer, so the stepped loop and the
 * single-pixel rule must agree in nearness and material. That comparison cannot show a fault
 * common to both, so the edge rule, the depth test and triangles without area have tests of their
 * own.
 */
#include "tools/mkdata/art/triangle_raster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/random.h"

namespace {

/// The plain reference: every pixel of the buffer tested on its own.
FRAGMENT_BUFFER Reference(const SCREEN_TRIANGLE (&triangles)[2], int32_t left, int32_t top, int32_t w, int32_t h)
{
    FRAGMENT_BUFFER buffer(left, top, w, h);
    for (int i = 0; i < 2; ++i)
        for (int32_t y = top; y < top + h; ++y)
            for (int32_t x = left; x < left + w; ++x) {
                int32_t near = 0;
                if (TriangleCoversPixel(triangles[i], x, y, near))
                    buffer.Offer(x, y, {near, uint8_t(i + 1), 0});
            }
    return buffer;
}

SCREEN_POINT RandomPoint(RANDOM& random)
{
    // The shift of -10 px lets corners fall left of and above the buffer used below, so clipping
    // is exercised too.
    return {int32_t(random.Get(60 * kSub)) - 10 * kSub, int32_t(random.Get(50 * kSub)) - 10 * kSub,
            int32_t(random.Get(2000)) - 1000};
}

TEST(TriangleRaster, EqualsThePlainReferenceOnRandomTriangles)
{
    RANDOM random(1234);
    int covered = 0;
    for (int round = 0; round < 300; ++round) {
        const SCREEN_TRIANGLE triangles[2] = {{RandomPoint(random), RandomPoint(random), RandomPoint(random)},
                                              {RandomPoint(random), RandomPoint(random), RandomPoint(random)}};
        FRAGMENT_BUFFER fast(-4, -2, 48, 40);
        // Materials 1 and 2 tell the triangles apart from undrawn 0. Both buffers must be filled
        // in the same order, since at equal nearness the first fragment stays.
        for (int i = 0; i < 2; ++i) RasteriseTriangle(fast, triangles[i], uint8_t(i + 1), 0);
        const FRAGMENT_BUFFER slow = Reference(triangles, -4, -2, 48, 40);
        for (int32_t y = -2; y < 38; ++y)
            for (int32_t x = -4; x < 44; ++x) {
                ASSERT_EQ(fast.At(x, y).near, slow.At(x, y).near) << round << " " << x << "," << y;
                ASSERT_EQ(fast.At(x, y).material, slow.At(x, y).material) << round << " " << x << "," << y;
                covered += fast.Covered(x, y);
            }
    }
    EXPECT_GT(covered, 10000) << "the random triangles must cover something";
}

TEST(TriangleRaster, TrianglesSharingAnEdgeNeitherOverlapNorLeaveAGap)
{
    // A square of 10 x 10 px cut along a diagonal that passes through
    // pixel centres: every pixel exactly once.
    const SCREEN_POINT p0{0, 0, 0}, p1{10 * kSub, 0, 0}, p2{10 * kSub, 10 * kSub, 0}, p3{0, 10 * kSub, 0};
    int hits[10][10] = {};
    // The second triangle runs along the diagonal from p0 to p2, downwards, and so keeps the ten
    // centres on it; the first runs back from p2 to p0 and leaves them.
    for (const SCREEN_TRIANGLE& t : {SCREEN_TRIANGLE{p0, p1, p2}, SCREEN_TRIANGLE{p0, p2, p3}})
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                int32_t near = 0;
                hits[y][x] += TriangleCoversPixel(t, x, y, near);
            }
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(hits[y][x], 1) << x << "," << y;
}

TEST(TriangleRaster, NearerSurfaceWinsWhateverTheOrder)
{
    const SCREEN_TRIANGLE far{{0, 0, 10}, {20 * kSub, 0, 10}, {0, 20 * kSub, 10}};
    const SCREEN_TRIANGLE near{{0, 0, 50}, {20 * kSub, 0, 50}, {0, 20 * kSub, 50}};
    FRAGMENT_BUFFER a(0, 0, 20, 20), b(0, 0, 20, 20);
    RasteriseTriangle(a, far, 1, 0);
    RasteriseTriangle(a, near, 2, 0);
    RasteriseTriangle(b, near, 2, 0);
    RasteriseTriangle(b, far, 1, 0);
    EXPECT_EQ(a.At(3, 3).material, 2);
    EXPECT_EQ(b.At(3, 3).material, 2);
    // The long side joins (20, 0) and (0, 20), so pixel (19, 19) lies well beyond it.
    EXPECT_FALSE(a.Covered(19, 19));
}

TEST(TriangleRaster, DegenerateTrianglesCoverNothing)
{
    FRAGMENT_BUFFER buffer(0, 0, 20, 20);
    // All three corners lie on one line, which makes the area 0.
    RasteriseTriangle(buffer, {{0, 0, 0}, {10 * kSub, 10 * kSub, 0}, {20 * kSub, 20 * kSub, 0}}, 1, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_FALSE(buffer.Covered(x, y));
}

}  // namespace
