// The polygon filler against a slow reference rasteriser that applies the
// same fixed-point rules pixel by pixel with checked writes, plus hand-worked
// cases of the rules themselves.
#include "engine/gfx/polygon_filler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

// Draws polygons onto surfaces prefilled with a marker byte and checks the bytes afterwards.
// MakeBlock and SetCorners build a parameter block that only borrows its surface and tables, so
// both must outlive it. ExpectSameAsReference points a copy of that block at two fresh surfaces,
// runs the filler on one and RefDraw on the other, and compares them whole; the hand-worked tests
// draw directly and probe single pixels. The generators have fixed seeds, so the index in a
// failure message leads back to the same polygon.
constexpr int kGuard = 8;
// Untouched is judged by value alone, so the hand-made shading tables produce other values, such
// as 7 or 9, at the pixels they probe.
constexpr uint8_t kUntouched = 0xEE;

// A surface with guard bands on every side, so writes outside the clip
// rectangle show up.
struct Surface {
    int width;
    int height;
    int pitch;
    std::vector<uint8_t> bytes;

    // bytes is sized from pitch, so pitch must stay declared before it: members are initialised in
    // declaration order. A 40 x 40 surface has a pitch of 56 and 3136 bytes, with its origin at
    // byte 456.
    Surface(int w, int h) : width(w), height(h), pitch(w + 2 * kGuard), bytes(size_t(pitch) * (h + 2 * kGuard), kUntouched) {}
    uint8_t* Origin() { return bytes.data() + size_t(kGuard) * pitch + kGuard; }
    // Takes coordinates from -kGuard up to the size + kGuard - 1; the guard is added before the
    // cast, so the index does not go negative.
    uint8_t At(int x, int y) const { return bytes[size_t(y + kGuard) * pitch + x + kGuard]; }
    bool GuardsUntouched() const
    {
        for (int y = -kGuard; y < height + kGuard; ++y)
            for (int x = -kGuard; x < width + kGuard; ++x)
                if ((x < 0 || y < 0 || x >= width || y >= height) && At(x, y) != kUntouched)
                    return false;
        return true;
    }
};

// Both tables start as zeros, and some tests rely on that by filling in the shading alone.
struct Tables {
    std::vector<uint8_t> texture = std::vector<uint8_t>(65536);
    std::vector<uint8_t> shading = std::vector<uint8_t>(65536);
};

Tables RandomTables(uint32_t seed)
{
    Tables t;
    std::mt19937 rng(seed);
    for (auto& b : t.texture) b = uint8_t(rng());
    for (auto& b : t.shading) b = uint8_t(rng());
    return t;
}

// The clip bounds are one past the largest vertex kept, not the largest pixel. On a 40-wide
// surface clip_right is 41, vertices are kept up to x = 40, and since spans leave out their right
// end the last pixel drawn is 39.
POLYGON_PARAMS MakeBlock(Surface& s, const Tables& t, int key = -1)
{
    POLYGON_PARAMS b{};
    b.clip_left = 0;
    b.clip_top = 0;
    b.clip_right = s.width + 1;
    b.clip_bottom = s.height + 1;
    b.target_pixels = s.Origin();
    b.target_pitch = s.pitch;
    b.target_height = s.height;
    b.texture_page = t.texture.data();
    b.shading_table = t.shading.data();
    b.key_colour = key;
    return b;
}

struct Corner {
    int x, y, brightness, u, v;
};

void SetCorners(POLYGON_PARAMS& b, const std::vector<Corner>& corners)
{
    b.vertex_count = int(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        b.vertices[i] = {corners[i].x, corners[i].y, corners[i].brightness};
        b.tex_coords[i] = {corners[i].u, corners[i].v};
    }
}

// ---- reference rasteriser -------------------------------------------------

struct RefVertex {
    // Positions are in 1/16 pixel, while brightness and texture values stay in 8.8 as the caller
    // gave them.
    int64_t x, y, b, u, v;
};

// The division truncates towards zero, so the direction of the edge matters: half way from 10 to 7
// gives 10 - 1 = 9, but half way from 7 to 10 gives 8. Endpoints must therefore be passed in the
// polygon's own order to match the filler to the bit.
int64_t RefLerp(int64_t a, int64_t b, int64_t num, int64_t den)
{
    return a + int64_t((__int128)(b - a) * num / den);
}

// The clipped coordinate is set to the bound itself instead of being interpolated, so it carries
// no rounding. RefClip calls this only when s and p lie on different sides of the bound, which
// keeps the divisor from being zero.
RefVertex RefCut(const RefVertex& s, const RefVertex& p, bool on_x, int64_t bound)
{
    const int64_t sc = on_x ? s.x : s.y, pc = on_x ? p.x : p.y;
    RefVertex r{};
    r.x = on_x ? bound : RefLerp(s.x, p.x, bound - sc, pc - sc);
    r.y = on_x ? RefLerp(s.y, p.y, bound - sc, pc - sc) : bound;
    r.b = RefLerp(s.b, p.b, bound - sc, pc - sc);
    r.u = RefLerp(s.u, p.u, bound - sc, pc - sc);
    r.v = RefLerp(s.v, p.v, bound - sc, pc - sc);
    return r;
}

// A vertex exactly on a bound counts as inside. An edge arriving there from outside therefore
// yields the same point twice, once as a crossing and once as the vertex; the resulting edge has
// no height and RefDraw skips it.
std::vector<RefVertex> RefClip(const std::vector<RefVertex>& in, bool on_x, int64_t lo, int64_t hi)
{
    std::vector<RefVertex> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const RefVertex& s = in[i];
        const RefVertex& p = in[(i + 1) % in.size()];
        const int64_t sc = on_x ? s.x : s.y, pc = on_x ? p.x : p.y;
        if (sc >= lo && sc <= hi)
            out.push_back(s);
        // Every bound the edge passes, in the order met walking from s to p.
        std::vector<int64_t> crossed;
        if ((sc < lo) != (pc < lo)) crossed.push_back(lo);
        if ((sc > hi) != (pc > hi)) crossed.push_back(hi);
        // With bounds 0 and 1600, an edge from 2000 to -300 meets 1600 first. Emitting 0 first
        // would make the outline double back on itself.
        if (crossed.size() == 2 && sc > hi) std::swap(crossed[0], crossed[1]);
        for (int64_t bound : crossed) out.push_back(RefCut(s, p, on_x, bound));
    }
    return out;
}

// The set flag lets RefDraw skip a row that got only one of its sides. The 16-bit fields fold
// texture positions just as the filler's edge table does.
struct RefSide {
    bool set = false;
    int64_t x = 0;
    uint16_t u = 0, v = 0, b = 0;
};

// Draws into `s` through bounds-checked writes; returns false when a write
// fell outside the surface.
bool RefDraw(Surface& s, const POLYGON_PARAMS& block)
{
    std::vector<RefVertex> poly;
    for (int i = 0; i < block.vertex_count; ++i)
        poly.push_back({int64_t(block.vertices[i].x) * 16, int64_t(block.vertices[i].y) * 16,
                        block.vertices[i].brightness, block.tex_coords[i].u, block.tex_coords[i].v});
    poly = RefClip(poly, true, int64_t(block.clip_left) * 16, int64_t(block.clip_right - 1) * 16);
    if (!poly.empty())
        poly = RefClip(poly, false, int64_t(block.clip_top) * 16, int64_t(block.clip_bottom - 1) * 16);
    if (poly.empty())
        return true;
    // More rows than the filler supports, and reached through at(), so a row outside the table
    // throws instead of corrupting memory. If no edge covers a row, top stays above end and the
    // drawing loop does not run.
    std::vector<RefSide> left(2048), right(2048);
    int64_t top = INT64_MAX, end = INT64_MIN;
    for (size_t i = 0; i < poly.size(); ++i) {
        RefVertex a = poly[i], b = poly[(i + 1) % poly.size()];
        if (a.y == b.y) continue;
        // For a clockwise outline with y growing downwards, edges going down are right sides and
        // edges going up are left sides. The ends are swapped afterwards so that stepping always
        // goes from the upper one.
        const bool is_right = b.y > a.y;
        if (!is_right) std::swap(a, b);
        // The lower end's row is left out: an edge from y = 0 to y = 10 covers rows 0 to 9, so a
        // polygon joined on below does not draw row 10 twice. An edge that stays within one row
        // contributes nothing.
        const int64_t first = a.y >> 4, rows = (b.y >> 4) - first;
        if (rows <= 0) continue;
        top = std::min(top, first);
        end = std::max(end, b.y >> 4);
        // The x slope is divided by the exact height in 1/16 pixel, whereas u, v and brightness
        // below are divided by the whole number of rows. The two divisors differ on cut edges, and
        // mixing them up would break the match.
        const int64_t slope = (b.x - a.x) * 65536 / (b.y - a.y);
        for (int64_t k = 0; k < rows; ++k) {
            RefSide& side = (is_right ? right : left).at(size_t(first + k));
            side.set = true;
            // Multiplying a.x by 4096 turns 1/16 pixel into 16.16: 3 pixels are 48, which becomes
            // 3 x 65536. The first row takes a.x unadjusted even when a.y lies part way down that
            // row. Multiplying the slope by k equals the filler's repeated adding, as nothing is
            // rounded in between.
            side.x = (a.x * 4096 + k * slope) >> 16;
            side.u = uint16_t((a.u * 65536 + k * ((b.u - a.u) * 65536 / rows)) >> 16);
            side.v = uint16_t((a.v * 65536 + k * ((b.v - a.v) * 65536 / rows)) >> 16);
            side.b = uint16_t((a.b * 65536 + k * ((b.b - a.b) * 65536 / rows)) >> 16);
        }
    }
    bool inside = true;
    for (int64_t y = top; y < end; ++y) {
        const RefSide& l = left.at(size_t(y));
        const RefSide& r = right.at(size_t(y));
        const int64_t width = r.x - l.x;
        // Drawn anticlockwise, the sides trade places and the width comes out zero or negative, so
        // such a polygon leaves no pixels.
        if (!l.set || !r.set || width <= 0) continue;
        // The 8.8 side values are widened to 8.16 by the factor 256. For u from 0 at the left to
        // 0x2000 at the right over 320 pixels the step is -8192 x 256 / 320 = -6553, truncated.
        const int64_t du = (int64_t(l.u) - r.u) * 256 / width;
        const int64_t dv = (int64_t(l.v) - r.v) * 256 / width;
        const int64_t db = (int64_t(l.b) - r.b) * 256 / width;
        for (int64_t i = 0; i < width; ++i) {
            // The cast to 32 bits wraps a negative or large sum the same way as the filler's
            // unsigned running value.
            const uint32_t u = uint32_t((int64_t(r.u) << 8) + i * du);
            const uint32_t v = uint32_t((int64_t(r.v) << 8) + i * dv);
            const uint32_t sh = uint32_t((int64_t(r.b) << 8) + i * db);
            const uint8_t texel = block.texture_page[((v >> 16) & 0xFF) * 256 + ((u >> 16) & 0xFF)];
            // Pixel 0 of the loop is the rightmost one and has the right side's exact values, so
            // the truncation error of the steps builds up towards the left.
            const int64_t x = r.x - 1 - i;
            // The filler also clamps its spans to the clip rectangle; here a pixel outside is
            // reported instead, which shows whether clipping the outline was enough by itself.
            if (x < 0 || x >= s.width || y < 0 || y >= s.height) {
                inside = false;
                continue;
            }
            // The key is compared with the texel before shading, so a shaded result that happens
            // to equal the key is still written.
            if (block.key_colour >= 0 && texel == block.key_colour) continue;
            s.Origin()[y * s.pitch + x] = block.shading_table[((sh >> 16) & 0xFF) * 256 + texel];
        }
    }
    return inside;
}

// Draws the block with the filler and with the reference on twin surfaces.
void ExpectSameAsReference(const POLYGON_PARAMS& pattern, int width, int height, const char* what)
{
    // Only the pixel pointer is replaced below, so width must be the one the pattern's pitch was
    // made for. Both surfaces start with the same marker bytes, and comparing whole vectors covers
    // the guard bands as well.
    Surface fast(width, height), slow(width, height);
    POLYGON_PARAMS block = pattern;
    block.target_pixels = fast.Origin();
    DrawTexturedTriangle(block);
    block.target_pixels = slow.Origin();
    // A failed ASSERT leaves this helper only, so a calling loop goes on to its next polygon.
    ASSERT_TRUE(RefDraw(slow, block)) << what;
    ASSERT_TRUE(fast.GuardsUntouched()) << what;
    ASSERT_EQ(fast.bytes, slow.bytes) << what;
}

// Positive means clockwise on a screen whose y grows downwards: (0, 0), (10, 0), (0, 10) gives 10
// x 10 - 0 = 100.
int Cross(const Corner& a, const Corner& b, const Corner& c)
{
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// Texture values go up to 0x1FFFF, beyond the 16 bits that count, so folding is exercised too.
// Swapping two corners reverses the winding; corners in a line (cross product 0) are kept as they
// are.
std::vector<Corner> RandomClockwiseTriangle(std::mt19937& rng, int x0, int x1, int y0, int y1)
{
    auto pick = [&](int lo, int hi) { return lo + int(rng() % uint32_t(hi - lo + 1)); };
    std::vector<Corner> c(3);
    for (auto& v : c)
        v = {pick(x0, x1), pick(y0, y1), pick(0, 0x7FFF), pick(0, 0x1FFFF), pick(0, 0x1FFFF)};
    if (Cross(c[0], c[1], c[2]) < 0) std::swap(c[1], c[2]);
    return c;
}

// ---- tests -----------------------------------------------------------------

TEST(PolygonFiller, RandomTrianglesMatchReference)
{
    const Tables t = RandomTables(1);
    std::mt19937 rng(42);
    // This surface lends only its size and pitch to the block; the drawing goes to the helper's
    // own pair.
    Surface s(320, 200);
    for (int i = 0; i < 3000; ++i) {
        // Every third triangle takes its key from the texture itself, so the key colour is sure to
        // occur there.
        POLYGON_PARAMS b = MakeBlock(s, t, i % 3 == 0 ? int(t.texture[i]) : -1);
        SetCorners(b, RandomClockwiseTriangle(rng, -150, 470, -120, 320));
        ExpectSameAsReference(b, 320, 200, ("triangle " + std::to_string(i)).c_str());
    }
}

TEST(PolygonFiller, RandomConvexQuadsMatchReference)
{
    const Tables t = RandomTables(2);
    std::mt19937 rng(7);
    Surface s(200, 150);
    for (int i = 0; i < 1000; ++i) {
        // A square's corners, clockwise, each pushed about inside its own quadrant.
        const int cx = int(rng() % 300) - 50, cy = int(rng() % 250) - 50, r = 5 + int(rng() % 90);
        // Each corner moves inwards by at most half of r, so it cannot cross the centre lines and
        // the quad stays convex and clockwise, as one left and one right side per row require.
        auto jitter = [&] { return int(rng() % uint32_t(r / 2 + 1)); };
        std::vector<Corner> c = {
            {cx - r + jitter(), cy - r + jitter(), int(rng() % 0x7FFF), int(rng() % 0xFFFF), int(rng() % 0xFFFF)},
            {cx + r - jitter(), cy - r + jitter(), int(rng() % 0x7FFF), int(rng() % 0xFFFF), int(rng() % 0xFFFF)},
            {cx + r - jitter(), cy + r - jitter(), int(rng() % 0x7FFF), int(rng() % 0xFFFF), int(rng() % 0xFFFF)},
            {cx - r + jitter(), cy + r - jitter(), int(rng() % 0x7FFF), int(rng() % 0xFFFF), int(rng() % 0xFFFF)},
        };
        POLYGON_PARAMS b = MakeBlock(s, t, i % 2 ? 0 : -1);
        SetCorners(b, c);
        ExpectSameAsReference(b, 200, 150, ("quad " + std::to_string(i)).c_str());
    }
}

TEST(PolygonFiller, ClipsAtEachEdgeOfTheSurface)
{
    const Tables t = RandomTables(3);
    struct Case {
        const char* edge;
        std::vector<Corner> corners;
        int probe_x, probe_y;  // a pixel on the edge that must be drawn
    };
    // The last triangle contains the whole 100 x 80 surface, so what remains after clipping is the
    // surface's own rectangle.
    const std::vector<Case> cases = {
        {"left", {{-40, 10, 0x100, 0, 0}, {60, 30, 0x2000, 0x4000, 0}, {-20, 90, 0x1000, 0, 0x4000}}, 0, 40},
        {"top", {{20, -50, 0x100, 0, 0}, {90, 40, 0x2000, 0x4000, 0}, {10, 60, 0x1000, 0, 0x4000}}, 20, 0},
        {"right", {{60, 10, 0x100, 0, 0}, {150, 50, 0x2000, 0x4000, 0}, {70, 90, 0x1000, 0, 0x4000}}, 99, 50},
        {"bottom", {{20, 50, 0x100, 0, 0}, {90, 70, 0x2000, 0x4000, 0}, {30, 160, 0x1000, 0, 0x4000}}, 40, 79},
        {"all four", {{-300, -200, 0x100, 0, 0}, {400, -100, 0x2000, 0x4000, 0}, {-50, 500, 0x1000, 0, 0x4000}}, 0, 0},
    };
    for (const Case& c : cases) {
        Surface s(100, 80);
        POLYGON_PARAMS b = MakeBlock(s, t);
        SetCorners(b, c.corners);
        ExpectSameAsReference(b, 100, 80, c.edge);
        // The helper drew on surfaces of its own, so the polygon is drawn again into s for the
        // probe.
        DrawTexturedTriangle(b);
        EXPECT_TRUE(s.GuardsUntouched()) << c.edge;
        EXPECT_NE(s.At(c.probe_x, c.probe_y), kUntouched) << c.edge;
    }
}

TEST(PolygonFiller, TriangleRowsAndWinding)
{
    Tables t;
    for (int i = 0; i < 65536; ++i) t.shading[i] = 7;
    Surface s(40, 40);
    POLYGON_PARAMS b = MakeBlock(s, t);
    // The horizontal top edge is skipped, the slanted edge is the right side with x = 10 - y, and
    // the vertical one is the left side. Row 0 gets ten pixels, row 9 one, and row 10 none.
    SetCorners(b, {{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0}, {0, 10, 0, 0, 0}});
    DrawTexturedTriangle(b);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(s.At(x, y), (y < 10 && x < 10 - y) ? 7 : kUntouched) << x << "," << y;

    Surface reversed(40, 40);
    b = MakeBlock(reversed, t);
    SetCorners(b, {{0, 0, 0, 0, 0}, {0, 10, 0, 0, 0}, {10, 0, 0, 0, 0}});
    DrawTexturedTriangle(b);
    EXPECT_EQ(reversed.bytes, Surface(40, 40).bytes);
}

TEST(PolygonFiller, DegenerateOrOutsidePolygonsDrawNothing)
{
    const Tables t = RandomTables(4);
    // The first case loses all its edges for having no height. The next two are emptied by the x
    // pass, and the last survives that pass and is emptied by the y pass.
    const std::vector<std::vector<Corner>> cases = {
        {{0, 5, 0, 0, 0}, {30, 5, 0, 0, 0}, {10, 5, 0, 0, 0}},          // one row
        {{200, 10, 0, 0, 0}, {260, 40, 0, 0, 0}, {210, 60, 0, 0, 0}},   // right of the surface
        {{-80, 10, 0, 0, 0}, {-20, 40, 0, 0, 0}, {-70, 60, 0, 0, 0}},   // left of it
        {{10, -90, 0, 0, 0}, {40, -60, 0, 0, 0}, {5, -30, 0, 0, 0}},    // above it
    };
    for (const auto& corners : cases) {
        Surface s(50, 50);
        POLYGON_PARAMS b = MakeBlock(s, t);
        SetCorners(b, corners);
        DrawTexturedTriangle(b);
        EXPECT_EQ(s.bytes, Surface(50, 50).bytes);
    }
}

TEST(PolygonFiller, TopCutInterpolatesBrightnessAtTheBound)
{
    Tables t;  // texture all 0; shading row s gives s
    for (int i = 0; i < 65536; ++i) t.shading[i] = uint8_t(i >> 8);
    Surface s(40, 40);
    POLYGON_PARAMS b = MakeBlock(s, t);
    SetCorners(b, {{0, -10, 0, 0, 0}, {10, 10, 0x1400, 0, 0}, {0, 10, 0x1400, 0, 0}});
    DrawTexturedTriangle(b);
    // Half way down both cut edges the brightness is 0x0A00; row 0 spans 0 to 4.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s.At(x, 0), 0x0A) << x;
    EXPECT_EQ(s.At(5, 0), kUntouched);
    // From the cut to the bottom, brightness climbs from 0x0A00 to 0x1400 over ten rows, 0x100 a
    // row. Row 9 therefore has 0x1300, and the corner's own 0x1400 is not reached.
    EXPECT_EQ(s.At(0, 9), 0x13);
    EXPECT_TRUE(s.GuardsUntouched());
}

TEST(PolygonFiller, FlatBrightnessSelectsOneShadingRow)
{
    Tables t;
    for (int i = 0; i < 65536; ++i) {
        t.texture[i] = uint8_t(i * 7);
        t.shading[i] = uint8_t(i >> 8);  // every entry of row s is s
    }
    Surface s(64, 64);
    POLYGON_PARAMS b = MakeBlock(s, t);
    // With equal corners every brightness step is zero, and the fraction 0x80 is dropped when the
    // row is picked, leaving row 0x12.
    SetCorners(b, {{2, 2, 0x1280, 0x100, 0x300}, {60, 8, 0x1280, 0x3000, 0x500}, {6, 55, 0x1280, 0x800, 0x2F00}});
    DrawTexturedTriangle(b);
    int drawn = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (s.At(x, y) != kUntouched) {
                ++drawn;
                EXPECT_EQ(s.At(x, y), 0x12) << x << "," << y;
            }
    // The triangle's area is about 1525 pixels; this bound keeps the test from passing when
    // nothing was drawn.
    EXPECT_GT(drawn, 1000);
}

TEST(PolygonFiller, KeyColourLeavesPixelsAndLongSpansAreWhole)
{
    Tables t;
    for (int i = 0; i < 65536; ++i) {
        t.texture[i] = (i & 0xFF) < 16 ? 0 : 9;  // texture columns 0-15 are the key colour
        t.shading[i] = uint8_t(i & 0xFF);
    }
    Surface s(400, 20);
    POLYGON_PARAMS b = MakeBlock(s, t, 0);
    // A 300-pixel-wide quad whose u runs from column 32 to 160: no key texel.
    SetCorners(b, {{10, 2, 0, 0x2000, 0}, {310, 2, 0, 0xA000, 0}, {310, 12, 0, 0xA000, 0}, {10, 12, 0, 0x2000, 0}});
    DrawTexturedTriangle(b);
    for (int x = 10; x < 310; ++x) ASSERT_EQ(s.At(x, 5), 9) << x;

    // u from column 0 to 32: the first 16 texels are keyed out.
    Surface keyed(400, 20);
    b = MakeBlock(keyed, t, 0);
    SetCorners(b, {{0, 2, 0, 0, 0}, {320, 2, 0, 0x2000, 0}, {320, 12, 0, 0x2000, 0}, {0, 12, 0, 0, 0}});
    DrawTexturedTriangle(b);
    // u advances one texel in ten pixels, so pixel 5 reads column 0, which is the key, and pixel
    // 300 reads column 30.
    EXPECT_EQ(keyed.At(5, 5), kUntouched);
    EXPECT_EQ(keyed.At(300, 5), 9);
}

TEST(PolygonFiller, TextureCoordinatesWrapAtTheRowEnd)
{
    Tables t;
    for (int i = 0; i < 65536; ++i) {
        t.texture[i] = uint8_t(i & 0xFF);  // texel = its column
        t.shading[i] = uint8_t(i & 0xFF);
    }
    Surface s(64, 64);
    POLYGON_PARAMS b = MakeBlock(s, t);
    // u runs from 254 texels at the top to 258 at the bottom, on both sides.
    SetCorners(b, {{0, 0, 0, 0xFE00, 0}, {20, 0, 0, 0xFE00, 0}, {20, 40, 0, 0x10200, 0}, {0, 40, 0, 0x10200, 0}});
    DrawTexturedTriangle(b);
    // Both sides hold the same u, so it changes only from row to row, by 25.6 in 8.8 units. By row
    // 39 it is 66022, which 16 bits store as 486, and 486 / 256 gives column 1.
    EXPECT_EQ(s.At(19, 0), 254);
    EXPECT_EQ(s.At(19, 39), 1);  // 257.9 texels fold to column 1
    ExpectSameAsReference(b, 64, 64, "wrap");
}

TEST(PolygonFiller, DrawsRowsOfTheTallestScreen)
{
    const Tables t = RandomTables(5);
    Surface s(1280, 1024);
    POLYGON_PARAMS b = MakeBlock(s, t);
    // The height equals kPolygonMaxRows, so row 1023 uses the last entry of the filler's edge
    // table. At row 1000 the slanted side is at x = 1250, which puts the probe at 900 inside.
    SetCorners(b, {{0, 0, 0x100, 0, 0}, {1280, 1024, 0x3000, 0x8000, 0x8000}, {0, 1024, 0x2000, 0, 0x8000}});
    ExpectSameAsReference(b, 1280, 1024, "full screen");
    DrawTexturedTriangle(b);
    EXPECT_NE(s.At(0, 1023), kUntouched);
    EXPECT_NE(s.At(900, 1000), kUntouched);
}

TEST(PolygonFiller, SharedBlockIsTheSameAsAnExplicitOne)
{
    const Tables t = RandomTables(6);
    Surface a(80, 80), b(80, 80);
    POLYGON_PARAMS block = MakeBlock(a, t);
    SetCorners(block, {{5, 3, 0x800, 0x100, 0x200}, {70, 20, 0x2000, 0x5000, 0x900}, {20, 75, 0x1000, 0x1200, 0x6000}});
    DrawTexturedTriangle(block);
    // The shared block keeps pointers to this test's locals afterwards, so a later user must fill
    // it again before drawing. Both surfaces have the same size, so the copied pitch fits b as
    // well.
    POLYGON_FILL = block;
    POLYGON_FILL.target_pixels = b.Origin();
    DrawTexturedTriangle();
    EXPECT_EQ(a.bytes, b.bytes);
}

}  // namespace
