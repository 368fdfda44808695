// A climate palette is assembled from the layout: the art ramps first, then
// the fixed interface colours, the player ramps and the cycled ranges.
// Ramp steps are interpolated in integers and put on the 6-bit DAC grid.
#include "tools/mkdata/climate_palette.h"

#include <algorithm>

#include "tools/mkdata/art_error.h"
#include "tools/mkdata/climate_ramp_table.h"
#include "tools/mkdata/palette_layout.h"

namespace {

constexpr int kHalf = 1024;

uint8_t OnDacGrid(int component)
{
    return uint8_t(std::clamp((component + 2) / 4 * 4, 0, 252));
}

int Blend(int from, int to, int position)
{
    return from + (to - from) * position / kHalf;
}

RGB_COLOUR BlendColour(const RGB_COLOUR& from, const RGB_COLOUR& to, int position)
{
    return {OnDacGrid(Blend(from.red, to.red, position)), OnDacGrid(Blend(from.green, to.green, position)),
            OnDacGrid(Blend(from.blue, to.blue, position))};
}

// Step `step` of `steps`: dark to middle over the first half, middle to
// light over the second.
RGB_COLOUR RampStep(const RAMP_ANCHORS& anchors, int step, int steps)
{
    const int position = step * 2 * kHalf / (steps - 1);
    if (position <= kHalf)
        return BlendColour(anchors.dark, anchors.middle, position);
    return BlendColour(anchors.middle, anchors.light, position - kHalf);
}

}  // namespace

CLIMATE_COLOURS MakeClimatePalette(int climate)
{
    using namespace palette_layout;
    if (climate < 0 || climate >= CLIMATE_COUNT)
        throw ART_ERROR("no such climate");
    CLIMATE_COLOURS colours{};
    for (int r = 0; r < ART_RAMP_COUNT; ++r) {
        const ART_RAMP_INDICES place = ART_RAMP_PLACES[r];
        for (int step = 0; step < place.steps; ++step)
            colours[place.indices[step]] = RampStep(CLIMATE_RAMP_ANCHORS[climate][r], step, place.steps);
    }
    for (int i = 0; i < FIXED_COLOURS_COUNT; ++i)
        colours[FIXED_COLOURS[i].index] = FIXED_COLOURS[i].colour;
    for (int i = 0; i < player_count * player_shades; ++i)
        colours[size_t(player_first + i)] = PLAYER_COLOURS[i];
    for (int i = water_cycle_first; i <= water_cycle_last; ++i)
        colours[size_t(i)] = WATER_CYCLE_COLOURS[i - water_cycle_first];
    for (int i = fire_cycle_first; i <= fire_cycle_last; ++i)
        colours[size_t(i)] = FIRE_CYCLE_COLOURS[i - fire_cycle_first];
    return colours;
}

OWNED<PALETTE> NewClimatePalette(int climate)
{
    const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
    OWNED<PALETTE> palette(new PALETTE(int16_t(colours.size())));
    std::copy(colours.begin(), colours.end(), palette->Colours());
    return palette;
}
