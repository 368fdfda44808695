// Landscapes for the loading pictures: a sky with an optional sun, two
// rows of hills, trees along the nearer crest and a course of flagstones at
// the bottom. Colours are chosen from the climate's palette (never the
// key colour, the player ramps or the cycled colours), with an ordered
// dither so that the gradients do not band.
#include "tools/mkdata/loading_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/gfx/clip.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/palette_layout.h"

namespace {

// Paints each picture in full colour and reduces it to the climate's palette at the very end. Land
// colours every pixel by testing the layers from front to back: flagstones, near hills, far hills,
// sky. DrawTrees then paints over that result, and COLOUR_PICKER turns each colour into a palette
// index before the file is written. All variation comes from the look's seed through sines and
// Hash, so the same look gives the same picture again.
constexpr int kHorizon = 300;
constexpr int kCourse = 17;
constexpr int kStone = 34;
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

struct COLOUR {
    double r, g, b;
};

COLOUR Of(const RGB_COLOUR& c) { return {double(c.red), double(c.green), double(c.blue)}; }

COLOUR Mix(const COLOUR& a, const COLOUR& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

COLOUR Scale(const COLOUR& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

// Mixes the bits so that neighbouring inputs give unrelated results. It relies on unsigned
// multiplication wrapping round, and 0 stays 0.
uint32_t Hash(uint32_t v)
{
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return v;
}

bool Usable(int index)
{
    return index != palette_layout::black_key && !palette_layout::IsPlayerColour(index) &&
           index != palette_layout::unseen_black && !palette_layout::IsCycled(index);
}

/// The nearest usable palette colour, remembered by 6-bit colour.
class COLOUR_PICKER {
public:
    // The cache has 64 * 64 * 64 slots, one per 6-bit colour, with -1 for not yet searched. Only a
    // reference to the palette is kept, so the palette must outlive the picker.
    explicit COLOUR_PICKER(const PALETTE& palette) : palette_(palette), cache_(1 << 18, -1) {}

    uint8_t Pick(COLOUR c, int x, int y)
    {
        // The table holds 0 to 15 once each with a mean of 7.5, so the offset runs from -6 to 6
        // and averages zero: areas keep their brightness.
        const double dither = (kBayer[y & 3][x & 3] - 7.5) * 0.8;
        const int r = std::clamp(int(c.r + dither), 0, 255) >> 2;
        const int g = std::clamp(int(c.g + dither), 0, 255) >> 2;
        const int b = std::clamp(int(c.b + dither), 0, 255) >> 2;
        int16_t& cached = cache_[size_t(r << 12 | g << 6 | b)];
        if (cached < 0)
            cached = Nearest(r << 2, g << 2, b << 2);
        return uint8_t(cached);
    }

private:
    int16_t Nearest(int r, int g, int b) const
    {
        int16_t best = 1;
        long best_distance = -1;
        for (int i = 0; i < 256; ++i) {
            if (!Usable(i))
                continue;
            const RGB_COLOUR& c = palette_.Colours()[i];
            const long dr = c.red - r, dg = c.green - g, db = c.blue - b;
            // Green differences weigh most and red least: 10 steps of green count 400, of red 200.
            // On a tie the lower index stays, and index 1 is returned only if no colour is usable.
            const long distance = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (best_distance < 0 || distance < best_distance) {
                best_distance = distance;
                best = int16_t(i);
            }
        }
        return best;
    }

    const PALETTE& palette_;
    std::vector<int16_t> cache_;
};

double Wave(int x, double waves, double phase)
{
    return std::sin(2 * std::numbers::pi * x * waves / LOADING_PICTURE_WIDTH + phase);
}

double FarCrest(const LOADING_PICTURE_LOOK& look, int x)
{
    // The waves add up to at most 32, so this crest stays between rows 216 and 280, and the near
    // one between 288 and 352. As rows count downwards, a strip of far hills is visible in every
    // column.
    return 248 + 22 * Wave(x, 2, look.seed) + 10 * Wave(x, 5, 2.0 * look.seed);
}

double NearCrest(const LOADING_PICTURE_LOOK& look, int x)
{
    return 320 + 24 * Wave(x, 1.5, 1.7 * look.seed) + 8 * Wave(x, 7, look.seed + 0.5);
}

COLOUR Sky(const LOADING_PICTURE_LOOK& look, int x, int y)
{
    COLOUR c = Mix(Of(look.sky_top), Of(look.sky_horizon), double(y) / kHorizon);
    if (look.sun_radius > 0) {
        const double d = std::hypot(x - look.sun_x, y - look.sun_y);
        if (d <= look.sun_radius)
            return Of(look.sun);
        // The glow starts at 0.45 on the sun's rim and ends four radii from its centre. For radius
        // 20 it is 0.225 at distance 50; farther out the share turns negative and Mix clamps it to
        // 0.
        c = Mix(c, Of(look.sun), 0.45 * (1 - (d - look.sun_radius) / (3.0 * look.sun_radius)));
    }
    return c;
}

/// Flagstones in courses, each stone a little lighter or darker than the
/// next, in a pale sandstone tinted by the ground, so that the dark caption
/// reads on it.
COLOUR Flagstone(const LOADING_PICTURE_LOOK& look, int x, int y)
{
    const int row = y - LOADING_PICTURE_BAND_TOP;
    const int course = row / kCourse;
    // Every second course is shifted by half a stone, 17 pixels, so that upright joints do not
    // line up.
    const int shifted = x + (course % 2) * (kStone / 2);
    const COLOUR stone = Mix(Of(look.ground), {216, 204, 176}, 0.8);
    if (row % kCourse == 0 || shifted % kStone == 0)
        return Scale(stone, 0.6);
    // The hash takes the course and stone number, not the pixel, so a whole stone has one shade,
    // between 0.92 and about 1.04.
    const double variation = 0.92 + 0.12 * (Hash(uint32_t(course * 131 + shifted / kStone + look.seed * 977)) % 100) / 100.0;
    return Scale(stone, variation);
}

COLOUR Land(const LOADING_PICTURE_LOOK& look, int x, int y)
{
    if (y >= LOADING_PICTURE_BAND_TOP)
        return Flagstone(look, x, y);
    const double near = NearCrest(look, x);
    if (y >= near) {
        // Runs from 0 at the crest towards 1 at the stones. The divisor cannot be zero, as this
        // row lies at or below the crest and above the band.
        const double depth = (y - near) / (LOADING_PICTURE_BAND_TOP - near);
        const double grain = 0.94 + 0.12 * (Hash(uint32_t(x / 3 * 7919 + y / 2 * 104729)) % 100) / 100.0;
        return Scale(Mix(Of(look.near_hills), Of(look.ground), depth), grain * (1 - 0.25 * depth));
    }
    const double far = FarCrest(look, x);
    // Haze mixes in a quarter of the horizon colour at the crest and fades out 60 rows below it.
    if (y >= far)
        return Mix(Of(look.far_hills), Of(look.sky_horizon), 0.25 * (1 - (y - far) / 60.0));
    return Sky(look, x, y);
}

/// Trees stand on the nearer crest: conifers on one side of each picture's
/// seed, round crowns on the other; in winter their tops carry snow.
void DrawTrees(const LOADING_PICTURE_LOOK& look, std::vector<COLOUR>& pixels)
{
    // Zero means no trees and must leave before the division below. Otherwise the value is trees
    // per 100 pixels: 4 gives slots 25 wide with one tree in each.
    if (look.trees == 0)
        return;
    const int spacing = 100 / look.trees;
    for (int slot = 0; slot * spacing < LOADING_PICTURE_WIDTH; ++slot) {
        const uint32_t h = Hash(uint32_t(slot * 31 + look.seed * 7));
        const int cx = slot * spacing + int(h % uint32_t(spacing));
        // Position, depth and height use different bits of one hash. The foot lies 6 to 15 rows
        // below the crest, so that no tree floats above the hill.
        const int base = int(NearCrest(look, cx)) + 6 + int(h >> 8) % 10;
        const int height = 16 + int(h >> 12) % 16;
        const bool conifer = ((h >> 20) & 1) != 0 || look.climate == 2;
        for (int dy = 0; dy < height; ++dy) {
            const int y = base - dy;
            // A conifer narrows evenly from 7 at the foot; a round crown is an ellipse, 6 at
            // mid-height and 0 at the foot. For height 20 and dy 10 the halves are 3 and 6.
            const int half = conifer ? (height - dy) * 7 / height : int(std::sqrt(std::max(0.0, 36.0 - (dy - height / 2.0) * (dy - height / 2.0) * 36.0 / (height * height / 4.0))));
            for (int dx = -half; dx <= half; ++dx) {
                const int x = cx + dx;
                // Clips at the picture's edges and at the stone band, which trees must not cover.
                if (x < 0 || x >= LOADING_PICTURE_WIDTH || y < 0 || y >= LOADING_PICTURE_BAND_TOP)
                    continue;
                // Light comes from the left. The brighter half may exceed 255 here, as Pick clamps
                // it later.
                COLOUR c = Scale(Of(look.foliage), dx < 0 ? 1.15 : 0.85);
                if (look.climate == 2 && dy > height / 3 && (dx + dy) % 3 == 0)
                    c = {232, 236, 244};
                pixels[size_t(y) * LOADING_PICTURE_WIDTH + x] = c;
            }
        }
    }
}

void WriteLoadingPicture(const LOADING_PICTURE_LOOK& look)
{
    const OWNED<PALETTE> palette = NewClimatePalette(look.climate);
    std::vector<COLOUR> pixels(size_t(LOADING_PICTURE_WIDTH) * LOADING_PICTURE_HEIGHT);
    for (int y = 0; y < LOADING_PICTURE_HEIGHT; ++y)
        for (int x = 0; x < LOADING_PICTURE_WIDTH; ++x)
            pixels[size_t(y) * LOADING_PICTURE_WIDTH + x] = Land(look, x, y);
    DrawTrees(look, pixels);

    // Picking waits until the trees are drawn, so that they are dithered like the land behind
    // them.
    COLOUR_PICKER picker(*palette);
    CLIP picture(LOADING_PICTURE_WIDTH, LOADING_PICTURE_HEIGHT);
    for (int y = 0; y < LOADING_PICTURE_HEIGHT; ++y)
        for (int x = 0; x < LOADING_PICTURE_WIDTH; ++x)
            picture.Pixels()[y * picture.Pitch() + x] = picker.Pick(pixels[size_t(y) * LOADING_PICTURE_WIDTH + x], x, y);
    WriteIffPicture(LoadingPictureFile(look.number).c_str(), picture, *palette);
}

}  // namespace

std::string LoadingPictureFile(uint16_t number) { return "GFX\\PICS\\SETUP" + std::to_string(number) + ".LBM"; }

void MakeLoadingPictures()
{
    // The parent folder is made before the one inside it.
    MakeDosFolder("GFX");
    MakeDosFolder("GFX\\PICS");
    for (int i = 0; i < LOADING_PICTURE_COUNT; ++i)
        WriteLoadingPicture(LOADING_PICTURE_LOOKS[i]);
}
