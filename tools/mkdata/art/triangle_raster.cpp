// Edge functions in sub-pixel units, stepped along each row of the
// triangle's bounding box.
#include "tools/mkdata/art/triangle_raster.h"

#include <algorithm>
#include <utility>

namespace {

// The directed line through (ax, ay). At() is a cross product: 0 on the line, positive on the
// inner side once the triangle is oriented.
struct EDGE {
    int64_t dx;
    int64_t dy;
    int64_t ax;
    int64_t ay;
    bool keeps_ties;

    int64_t At(int64_t x, int64_t y) const { return dx * (y - ay) - dy * (x - ax); }
};

EDGE MakeEdge(const SCREEN_POINT& from, const SCREEN_POINT& to)
{
    const int64_t dx = int64_t{to.x} - from.x;
    const int64_t dy = int64_t{to.y} - from.y;
    // Two oriented triangles on either side of a shared edge run along it in opposite directions.
    // Reversal flips both signs, so exactly one of them keeps the centres on the edge.
    return {dx, dy, from.x, from.y, dy > 0 || (dy == 0 && dx < 0)};
}

bool Inside(const EDGE& edge, int64_t value) { return value > 0 || (value == 0 && edge.keeps_ties); }

/// The triangle with its corners in the order that makes its area positive;
/// false when it has no area.
bool Oriented(const SCREEN_TRIANGLE& in, SCREEN_TRIANGLE& out, int64_t& area)
{
    out = in;
    // Twice the signed area; swapping two corners flips its sign.
    area = MakeEdge(out.a, out.b).At(out.c.x, out.c.y);
    if (area < 0) {
        std::swap(out.b, out.c);
        area = -area;
    }
    return area > 0;
}

// Each weight is the edge value opposite its corner, and the three add up to `area`. Weights 50,
// 25, 25 of 100 with nearnesses 10, 50, 30 give 25.
int32_t Interpolate(const SCREEN_TRIANGLE& t, int64_t wa, int64_t wb, int64_t wc, int64_t area)
{
    return int32_t((wa * t.a.near + wb * t.b.near + wc * t.c.near) / area);
}

constexpr int64_t Centre(int32_t pixel) { return int64_t{pixel} * kSub + kSub / 2; }

}  // namespace

bool TriangleCoversPixel(const SCREEN_TRIANGLE& triangle, int32_t x, int32_t y, int32_t& near)
{
    SCREEN_TRIANGLE t;
    int64_t area = 0;
    if (!Oriented(triangle, t, area))
        return false;
    const EDGE bc = MakeEdge(t.b, t.c), ca = MakeEdge(t.c, t.a), ab = MakeEdge(t.a, t.b);
    const int64_t wa = bc.At(Centre(x), Centre(y)), wb = ca.At(Centre(x), Centre(y)), wc = ab.At(Centre(x), Centre(y));
    if (!Inside(bc, wa) || !Inside(ca, wb) || !Inside(ab, wc))
        return false;
    near = Interpolate(t, wa, wb, wc, area);
    return true;
}

void RasteriseTriangle(FRAGMENT_BUFFER& buffer, const SCREEN_TRIANGLE& triangle, uint8_t material, uint8_t level)
{
    SCREEN_TRIANGLE t;
    int64_t area = 0;
    if (!Oriented(triangle, t, area))
        return;
    // Clipping to the buffer is required, because Offer does not check its bounds. A triangle
    // wholly outside leaves an empty range.
    const int32_t left = std::max(buffer.Left(), FloorPixel(std::min({t.a.x, t.b.x, t.c.x})));
    const int32_t right = std::min(buffer.Left() + buffer.Width() - 1, FloorPixel(std::max({t.a.x, t.b.x, t.c.x})));
    const int32_t top = std::max(buffer.Top(), FloorPixel(std::min({t.a.y, t.b.y, t.c.y})));
    const int32_t bottom = std::min(buffer.Top() + buffer.Height() - 1, FloorPixel(std::max({t.a.y, t.b.y, t.c.y})));
    const EDGE bc = MakeEdge(t.b, t.c), ca = MakeEdge(t.c, t.a), ab = MakeEdge(t.a, t.b);
    for (int32_t y = top; y <= bottom; ++y) {
        int64_t wa = bc.At(Centre(left), Centre(y));
        int64_t wb = ca.At(Centre(left), Centre(y));
        int64_t wc = ab.At(Centre(left), Centre(y));
        for (int32_t x = left; x <= right; ++x) {
            if (Inside(bc, wa) && Inside(ca, wb) && Inside(ab, wc))
                buffer.Offer(x, y, {Interpolate(t, wa, wb, wc, area), material, level});
            // One pixel to the right adds kSub to x, which lowers At() by dy * kSub. The integer
            // steps are exact, so the result equals TriangleCoversPixel's.
            wa -= bc.dy * kSub;
            wb -= ca.dy * kSub;
            wc -= ab.dy * kSub;
        }
    }
}
