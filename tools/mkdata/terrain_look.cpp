// Procedural ground: smooth value noise in a ramp for the body of a look,
// then strokes, dots or stones on top. Stones are cells around random
// centres; the gap between the nearest and the second-nearest centre marks
// the cracks, lit on their lower right and shadowed on their upper left so
// the light falls from the upper left like on every sprite.
#include "tools/mkdata/terrain_look.h"

#include <algorithm>
#include <vector>

#include "tools/mkdata/texture_noise.h"

namespace {

using palette_layout::fire_cycle_first;
using palette_layout::water_cycle_first;

// The level on a ramp's 0 to 255 scale at which LookMinimapColour picks the one colour that stands
// for a look.
constexpr int kMinimapLevel = 140;

int Clamp255(int value) { return std::clamp(value, 0, 255); }

// Clamping here lets the painters add light, shadow and jitter freely: a stone at 200 lit by 40
// and jittered by 6 gives 246, and anything beyond 255 or below 0 stays at the ramp's end.
uint8_t Shade(ART_RAMP ramp, int level) { return ArtRampShade(ramp, Clamp255(level)); }

// Averaged octaves cluster around the middle; this spreads them out again.
int Stretch(int noise) { return Clamp255(128 + (noise - 128) * 2); }

// Get is used throughout with its bound included, as in Get(width - 1) for a column, so a spread
// of 8 draws 0 to 16 and returns -8 to 8. Each call advances the shared generator, so an added or
// moved call changes what is painted after it.
int Jitter(RANDOM& random, int spread) { return int(random.Get(uint16_t(2 * spread))) - spread; }

// Rounds down by counting up: 10 gives 3, since 4 * 4 is already too much. Zero gives 0.
int IntegerRoot(int value)
{
    int root = 0;
    while ((root + 1) * (root + 1) <= value) ++root;
    return root;
}

// The shorter way round on a canvas whose opposite edges meet: columns 63 and 1 of 64 are 62 apart
// directly but 2 across the edge. Both positions must lie within 0 to size - 1.
int WrappedDistance(int a, int b, int size)
{
    const int d = a > b ? a - b : b - a;
    return std::min(d, size - d);
}

// The `percent` of texels where the noise is highest. Taking a share rather
// than a fixed level keeps patches, pools and crust at the same coverage
// whatever values the seed gives the noise.
template <class NOISE>
std::vector<uint8_t> TopShare(const NOISE& noise, int width, int height, int percent)
{
    std::vector<int> values;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) values.push_back(noise.At(x, y));
    // A sorted copy, because the mask below still needs the values in their row by row order.
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // On 64 by 64 texels, 40 percent of 4096 is 1638, which makes the threshold sorted[2458]. The
    // percentage must not exceed 100, or that index would fall below zero.
    const size_t chosen = values.size() * size_t(percent) / 100;
    std::vector<uint8_t> mask(values.size(), 0);
    // With nothing chosen the index below would be one past the last value, so the empty mask is
    // returned first.
    if (chosen == 0)
        return mask;
    const int threshold = sorted[values.size() - chosen];
    // Values equal to the threshold are all taken, so with many ties the mask can cover more than
    // the share asked for.
    for (size_t i = 0; i < values.size(); ++i) mask[i] = values[i] >= threshold;
    return mask;
}

// The ramp from `low` to `high` over the stretched noise, with a little grain.
void FillNoise(TEXTURE_CANVAS& canvas, RANDOM& random, ART_RAMP ramp, int low, int high)
{
    const FRACTAL_NOISE noise(random, canvas.Width(), canvas.Height());
    // From 100 to 170, a noise of 128 stays 128 when stretched and gives 100 + 128 * 70 / 255 =
    // 135, before the grain of up to 8 either way.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.Set(x, y, Shade(ramp, low + Stretch(noise.At(x, y)) * (high - low) / 255 + Jitter(random, 8)));
}

// Short upright strokes (grass blades, reeds) of a colour around `level`.
void Strokes(TEXTURE_CANVAS& canvas, RANDOM& random, ART_RAMP ramp, int count, int length, int level)
{
    for (int i = 0; i < count; ++i) {
        const int x = random.Get(uint16_t(canvas.Width() - 1));
        const int y = random.Get(uint16_t(canvas.Height() - 1));
        // Strokes are `length` or one texel more, so that they do not all end alike.
        const int strokes = length + random.Get(1);
        const int shade = level + Jitter(random, 16);
        // Drawn upwards from the foot, each texel 12 levels lighter: a shade of 60 runs 60, 72,
        // 84. A foot near the top edge makes y - k negative, so Set is also called with rows above
        // the canvas.
        for (int k = 0; k < strokes; ++k) canvas.Set(x, y - k, Shade(ramp, shade + k * 12));
    }
}

// Single texels of the given colours, picked in turn at random.
void Dots(TEXTURE_CANVAS& canvas, RANDOM& random, int count, const std::vector<uint8_t>& colours)
{
    for (int i = 0; i < count; ++i) {
        const int x = random.Get(uint16_t(canvas.Width() - 1));
        const int y = random.Get(uint16_t(canvas.Height() - 1));
        // The list must hold at least one colour, since size() - 1 wraps round on an empty one.
        // Repeating a colour in it makes that colour more frequent.
        canvas.Set(x, y, colours[random.Get(uint16_t(colours.size() - 1))]);
    }
}

// PaintLook fills this by position, so the order of the fields is part of every stone look there.
struct STONE_STYLE {
    // On 64 by 64 texels, 90 gives 4096 / 90 = 45 stones; a smaller value means more and smaller
    // ones.
    int area_per_stone;  ///< texels per stone
    int flatten;         ///< vertical distances count this many times: flat slabs
    ART_RAMP crack_ramp;
    int crack_level;
};

void PaintStones(TEXTURE_CANVAS& canvas, RANDOM& random, ART_RAMP ramp, const STONE_STYLE& style)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    struct CENTRE {
        int x, y, level;
    };
    // At least two centres, however small the canvas, because a crack is defined by the
    // second-nearest one.
    std::vector<CENTRE> centres(size_t(std::max(2, w * h / style.area_per_stone)));
    for (CENTRE& c : centres) {
        c.x = random.Get(uint16_t(w - 1));
        c.y = random.Get(uint16_t(h - 1));
        c.level = 120 + random.Get(80);
    }
    const FRACTAL_NOISE grain(random, w, h);
    // Cracks and levels are worked out for the whole canvas before anything is painted, because
    // the lighting below looks at neighbours that a single pass would not have reached yet.
    std::vector<uint8_t> crack(size_t(w * h));
    std::vector<int> level(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Larger than the squared distances met here and still within an int, so the first two
            // centres replace both start values.
            int nearest = 1 << 30;
            int second = 1 << 30;
            size_t owner = 0;
            for (size_t i = 0; i < centres.size(); ++i) {
                const int dx = WrappedDistance(x, centres[i].x, w);
                const int dy = WrappedDistance(y, centres[i].y, h) * style.flatten;
                const int d = dx * dx + dy * dy;
                // A new nearest centre pushes the old one down to second. Squared distances 25, 9,
                // 16 leave 9 and 16; their roots 3 and 4 differ by 1, so that texel is a crack. On
                // a tie the earlier centre keeps the texel.
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                    owner = i;
                } else if (d < second) {
                    second = d;
                }
            }
            const int root = IntegerRoot(nearest);
            crack[size_t(y * w + x)] = IntegerRoot(second) - root <= 1;
            // Three levels darker for each texel away from the centre, which rounds the stone; a
            // quarter of the noise roughens it.
            level[size_t(y * w + x)] = centres[owner].level - root * 3 + (grain.At(x, y) - 128) / 4;
        }
    // Wraps at the edges so that cracks and their light carry on across the seam. The size is
    // added first because x - 1 can be -1, and % would leave that negative.
    auto is_crack = [&](int x, int y) { return crack[size_t(((y + h) % h) * w + (x + w) % w)] != 0; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (is_crack(x, y)) {
                canvas.Set(x, y, Shade(style.crack_ramp, style.crack_level + Jitter(random, 10)));
                continue;
            }
            int shade = level[size_t(y * w + x)] + Jitter(random, 6);
            // A crack to the upper left means this edge faces the light, one to the lower right
            // means it lies in shade. A sliver of stone between two cracks gets both, and they
            // cancel out.
            if (is_crack(x - 1, y - 1)) shade += 40;
            if (is_crack(x + 1, y + 1)) shade -= 40;
            canvas.Set(x, y, Shade(ramp, shade));
        }
}

void PaintMeadow(TEXTURE_CANVAS& canvas, RANDOM& random, ART_RAMP ramp, int low, int high)
{
    FillNoise(canvas, random, ramp, low, high);
    const int area = canvas.Width() * canvas.Height();
    // Dark blades first, light ones over them, both outside the ground's own range: for 100 to 170
    // they lie around 60 and 190. Counts follow the area, so density is the same on any canvas
    // size.
    Strokes(canvas, random, ramp, area / 14, 2, low - 40);
    Strokes(canvas, random, ramp, area / 20, 2, high + 20);
}

// Two grounds side by side, split along smooth noise; `share` percent of
// the canvas takes the second.
void PaintPatches(TEXTURE_CANVAS& canvas, RANDOM& random, TERRAIN_LOOK first, TERRAIN_LOOK second, int share)
{
    // The second ground needs a canvas of its own because PaintLook covers everything it is given.
    // It calls back into PaintLook, so neither look may lead back to the patchy look being
    // painted.
    TEXTURE_CANVAS other(canvas.Width(), canvas.Height());
    PaintLook(first, random, canvas);
    PaintLook(second, random, other);
    const NOISE_FIELD split(random, canvas.Width(), canvas.Height(), 16);
    const std::vector<uint8_t> mask = TopShare(split, canvas.Width(), canvas.Height(), share);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (mask[size_t(y * canvas.Width() + x)]) canvas.Set(x, y, other.At(x, y));
}

// Diagonal bands through a cycled range: as the range rotates the bands move.
void PaintCycleBands(TEXTURE_CANVAS& canvas, RANDOM& random, uint8_t first, int length, int slope, int width)
{
    const FRACTAL_NOISE noise(random, canvas.Width(), canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            // With slope 2 and width 3, x 10, y 4 and noise 128 give (10 + 8 + 16) / 3 = 11, and
            // 11 % 4 picks the fourth colour. The noise bends the bands. No jitter or shading is
            // added, since the index must stay inside the cycled range to move with it.
            const int phase = (x + slope * y + noise.At(x, y) / 8) / width;
            canvas.Set(x, y, uint8_t(first + phase % length));
        }
}

// Lava under dark crust that covers `crust` percent of it.
void PaintLava(TEXTURE_CANVAS& canvas, RANDOM& random, int crust)
{
    PaintCycleBands(canvas, random, fire_cycle_first, 4, 2, 3);
    // One noise field decides both where the crust lies and how bright it is, so the crust is
    // darkest near its rims and lighter towards its middle.
    const FRACTAL_NOISE noise(random, canvas.Width(), canvas.Height());
    const std::vector<uint8_t> mask = TopShare(noise, canvas.Width(), canvas.Height(), crust);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (mask[size_t(y * canvas.Width() + x)])
                canvas.Set(x, y, Shade(ART_RAMP::rock, 30 + Stretch(noise.At(x, y)) / 5 + Jitter(random, 8)));
}

}  // namespace

ART_RAMP LookRamp(TERRAIN_LOOK look)
{
    // Without a default, compilers can warn about a look that has no case; the grey below catches
    // values outside the enumeration. Mixed looks answer with the ramp of their larger part, such
    // as steppe for dry_meadow, and the lava looks with rock although their glow is painted from
    // the fire range.
    switch (look) {
    case TERRAIN_LOOK::mountain_boulders:
    case TERRAIN_LOOK::mountain_scree:
    case TERRAIN_LOOK::mountain_slabs:
    case TERRAIN_LOOK::mountain_veined:
    case TERRAIN_LOOK::lava_flow:
    case TERRAIN_LOOK::lava_crusted:
    case TERRAIN_LOOK::lava_cooled:
    case TERRAIN_LOOK::lava_cycle: return ART_RAMP::rock;
    case TERRAIN_LOOK::steppe:
    case TERRAIN_LOOK::dry_meadow: return ART_RAMP::steppe;
    case TERRAIN_LOOK::meadow:
    case TERRAIN_LOOK::meadow_patchy:
    case TERRAIN_LOOK::flower_meadow:
    case TERRAIN_LOOK::mountain_meadow: return ART_RAMP::grass;
    case TERRAIN_LOOK::meadow_lush: return ART_RAMP::lush;
    case TERRAIN_LOOK::swamp: return ART_RAMP::swamp;
    case TERRAIN_LOOK::snow: return ART_RAMP::snow;
    case TERRAIN_LOOK::desert: return ART_RAMP::sand;
    case TERRAIN_LOOK::earth: return ART_RAMP::earth;
    case TERRAIN_LOOK::still_water:
    case TERRAIN_LOOK::water_cycle: return ART_RAMP::blue;
    }
    return ART_RAMP::grey;
}

uint8_t LookMinimapColour(TERRAIN_LOOK look)
{
    return ArtRampShade(LookRamp(look), kMinimapLevel);
}

// Each case first covers the whole canvas and then adds details, so earlier contents do not
// matter. All draws come from the caller's generator in a fixed order, so the same generator state
// and canvas size repeat the same picture.
void PaintLook(TERRAIN_LOOK look, RANDOM& random, TEXTURE_CANVAS& canvas)
{
    const int area = canvas.Width() * canvas.Height();
    switch (look) {
    case TERRAIN_LOOK::mountain_boulders:
        PaintStones(canvas, random, ART_RAMP::rock, {90, 1, ART_RAMP::rock, 24});
        break;
    case TERRAIN_LOOK::mountain_scree:
        PaintStones(canvas, random, ART_RAMP::rock, {28, 1, ART_RAMP::rock, 48});
        break;
    case TERRAIN_LOOK::mountain_slabs:
        // Counting vertical distances three times makes the cells about three times as wide as
        // high.
        PaintStones(canvas, random, ART_RAMP::rock, {110, 3, ART_RAMP::rock, 32});
        break;
    case TERRAIN_LOOK::mountain_veined:
        PaintStones(canvas, random, ART_RAMP::rock, {60, 1, ART_RAMP::earth, 72});
        // Dots go anywhere, on stones and cracks alike, and only after both are painted; 64 by 64
        // texels get 40 of them.
        Dots(canvas, random, area / 100, {ArtRampShade(ART_RAMP::gold, 200), ArtRampShade(ART_RAMP::grey, 230)});
        break;
    case TERRAIN_LOOK::steppe:
        FillNoise(canvas, random, ART_RAMP::steppe, 100, 190);
        Strokes(canvas, random, ART_RAMP::grass, area / 28, 2, 70);
        Dots(canvas, random, area / 40, {ArtRampShade(ART_RAMP::earth, 80), ArtRampShade(ART_RAMP::earth, 110)});
        break;
    case TERRAIN_LOOK::meadow:
        PaintMeadow(canvas, random, ART_RAMP::grass, 100, 170);
        break;
    case TERRAIN_LOOK::meadow_lush:
        PaintMeadow(canvas, random, ART_RAMP::lush, 90, 170);
        break;
    case TERRAIN_LOOK::meadow_patchy:
        PaintPatches(canvas, random, TERRAIN_LOOK::meadow, TERRAIN_LOOK::meadow_lush, 40);
        break;
    case TERRAIN_LOOK::flower_meadow:
        PaintMeadow(canvas, random, ART_RAMP::grass, 100, 170);
        Dots(canvas, random, area / 30,
             {ArtRampShade(ART_RAMP::gold, 230), ArtRampShade(ART_RAMP::roof, 210), palette_layout::white,
              ArtRampShade(ART_RAMP::blue, 220)});
        break;
    case TERRAIN_LOOK::dry_meadow:
        PaintPatches(canvas, random, TERRAIN_LOOK::steppe, TERRAIN_LOOK::meadow, 45);
        break;
    case TERRAIN_LOOK::mountain_meadow:
        PaintMeadow(canvas, random, ART_RAMP::grass, 70, 140);
        {
            // PaintStones fills its whole canvas, so the stones are made apart and 30 percent of
            // them copied over the meadow.
            TEXTURE_CANVAS stones(canvas.Width(), canvas.Height());
            PaintStones(stones, random, ART_RAMP::rock, {40, 1, ART_RAMP::rock, 40});
            const NOISE_FIELD split(random, canvas.Width(), canvas.Height(), 8);
            const std::vector<uint8_t> mask = TopShare(split, canvas.Width(), canvas.Height(), 30);
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x)
                    if (mask[size_t(y * canvas.Width() + x)]) canvas.Set(x, y, stones.At(x, y));
        }
        break;
    case TERRAIN_LOOK::swamp: {
        FillNoise(canvas, random, ART_RAMP::swamp, 80, 170);
        // A second noise field, so the pools do not simply follow the light parts of the ground.
        const FRACTAL_NOISE pools(random, canvas.Width(), canvas.Height());
        const std::vector<uint8_t> mask = TopShare(pools, canvas.Width(), canvas.Height(), 35);
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (mask[size_t(y * canvas.Width() + x)])
                    canvas.Set(x, y, Shade(ART_RAMP::blue, 40 + Jitter(random, 8)));
        // After the pools, so that reeds also stand in the water.
        Strokes(canvas, random, ART_RAMP::lush, area / 18, 3, 50);
        break;
    }
    case TERRAIN_LOOK::snow: {
        FillNoise(canvas, random, ART_RAMP::snow, 170, 250);
        const FRACTAL_NOISE drifts(random, canvas.Width(), canvas.Height());
        // The drifts are shaded around 150, below the 170 where the snow's own range starts, so
        // they read as hollows in a brighter surface.
        const std::vector<uint8_t> mask = TopShare(drifts, canvas.Width(), canvas.Height(), 25);
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (mask[size_t(y * canvas.Width() + x)])
                    canvas.Set(x, y, Shade(ART_RAMP::snow, 150 + Jitter(random, 10)));
        Dots(canvas, random, area / 50, {palette_layout::white});
        break;
    }
    case TERRAIN_LOOK::desert: {
        const FRACTAL_NOISE noise(random, canvas.Width(), canvas.Height());
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                const int phase = (x + 3 * y + noise.At(x, y) / 6) % 10;
                // Rises and falls over ten steps: phase 0 gives 0, 4 gives 48, 5 gives 60 and 9
                // gives 12, so a ripple meets the next without a hard edge.
                const int ripple = phase < 5 ? phase * 12 : (10 - phase) * 12;
                canvas.Set(x, y, Shade(ART_RAMP::sand, 110 + ripple + Stretch(noise.At(x, y)) / 5 + Jitter(random, 6)));
            }
        Dots(canvas, random, area / 60, {ArtRampShade(ART_RAMP::earth, 70), ArtRampShade(ART_RAMP::rock, 90)});
        break;
    }
    case TERRAIN_LOOK::earth:
        FillNoise(canvas, random, ART_RAMP::earth, 80, 160);
        Dots(canvas, random, area / 30, {ArtRampShade(ART_RAMP::earth, 50), ArtRampShade(ART_RAMP::stone, 150)});
        break;
    case TERRAIN_LOOK::still_water: {
        const FRACTAL_NOISE noise(random, canvas.Width(), canvas.Height());
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x) {
                // Four bands at 90, 110, 130 and 150, laid out like the cycled water but taken
                // from the plain blue ramp and not from the cycled range.
                const int band = ((x + 2 * y + noise.At(x, y) / 8) / 3) % 4;
                canvas.Set(x, y, Shade(ART_RAMP::blue, 90 + band * 20));
            }
        break;
    }
    case TERRAIN_LOOK::water_cycle:
        // Eight colours in bands two texels wide, so the pattern repeats about every 16 texels
        // along a row, apart from the bending by the noise.
        PaintCycleBands(canvas, random, water_cycle_first, 8, 3, 2);
        break;
    case TERRAIN_LOOK::lava_cycle:
        PaintCycleBands(canvas, random, fire_cycle_first, 4, 2, 3);
        break;
    case TERRAIN_LOOK::lava_flow:
        // The three lava looks share one painter and differ in the crust's share alone: 15, 50 and
        // 85 percent.
        PaintLava(canvas, random, 15);
        break;
    case TERRAIN_LOOK::lava_crusted:
        PaintLava(canvas, random, 50);
        break;
    case TERRAIN_LOOK::lava_cooled:
        PaintLava(canvas, random, 85);
        break;
    }
}
