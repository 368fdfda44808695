// Colour transforms and the nearest-colour search of the palettes.
#include "engine/gfx/colour_transform.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Changes single colours and whole palettes by a COLOUR_TRANSFORM, and finds the palette entry
// nearest to a given colour. TransformColour works on a copy and applies the flagged steps in a
// fixed order; PALETTE::Transform runs it over the stored colours in place, so a second call works
// on already changed colours. PALETTE::Nearest is a linear search that compares the weighted
// squared distances from Distance.
uint8_t Scale(int component, int factor)
{
    // A factor of 128 turns 200 into 25600 >> 8 = 100; 512 would give 400, which the clamp holds
    // at 255, and a negative factor ends at 0.
    return static_cast<uint8_t>(std::clamp((component * factor) >> 8, 0, 255));
}

// The eye's weights for red, green and blue.
constexpr int32_t red_weight = 29;
constexpr int32_t green_weight = 65;
constexpr int32_t blue_weight = 15;

int32_t Distance(const RGB_COLOUR& a, const RGB_COLOUR& b)
{
    const int32_t dr = red_weight * std::abs(a.red - b.red);
    const int32_t dg = green_weight * std::abs(a.green - b.green);
    const int32_t db = blue_weight * std::abs(a.blue - b.blue);
    // The root is left out because only the order matters. The largest sum, black against white,
    // is 344047275 and fits int32_t.
    return dr * dr + dg * dg + db * db;
}

}  // namespace

RGB_COLOUR TransformColour(const RGB_COLOUR& colour, const COLOUR_TRANSFORM& transform)
{
    RGB_COLOUR result = colour;
    if ((transform.flags & colour_grey) != 0) {
        const auto grey = static_cast<uint8_t>((colour.red + colour.green + colour.blue) / 3);
        // Scaling comes after this, so the factors can tint the grey: {200, 100, 30} becomes 110
        // in all three components first.
        result = {grey, grey, grey};
    }
    if ((transform.flags & colour_scale) != 0) {
        result.red = Scale(result.red, transform.red);
        result.green = Scale(result.green, transform.green);
        result.blue = Scale(result.blue, transform.blue);
    }
    if ((transform.flags & colour_invert) != 0) {
        result.red = static_cast<uint8_t>(255 - result.red);
        result.green = static_cast<uint8_t>(255 - result.green);
        result.blue = static_cast<uint8_t>(255 - result.blue);
    }
    return result;
}

void PALETTE::Transform(const COLOUR_TRANSFORM& transform)
{
    for (int32_t i = 0; i < count_; ++i) {
        colours_[i] = TransformColour(colours_[i], transform);
    }
}

int16_t PALETTE::Nearest(const RGB_COLOUR& colour) const
{
    int32_t best_distance = std::numeric_limits<int32_t>::max();
    int16_t best = 0;
    for (int16_t i = 0; i < count_; ++i) {
        const int32_t distance = Distance(colours_[i], colour);
        // The strict comparison keeps the lowest index among equally near colours; an empty
        // palette yields 0.
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return best;
}
