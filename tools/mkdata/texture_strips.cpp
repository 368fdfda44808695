// Roads are drawn as quads whose texture rows run across the road: the
// middle rows are the road's surface, the rows next to them its darker
// edge, the outer rows transparent. Knots are discs of the same surface.
// Border strips take their neighbour's look and thin it out row by row
// along smooth noise, so grounds fray into each other instead of meeting
// at a straight line.
#include "tools/mkdata/texture_strips.h"

#include <algorithm>

#include "tools/mkdata/palette_layout.h"
#include "tools/mkdata/terrain_look.h"
#include "tools/mkdata/texture_layout.h"
#include "tools/mkdata/texture_noise.h"

namespace {

using namespace texture_layout;

constexpr uint8_t kClear = palette_layout::black_key;

enum class ROAD_PART { clear, frayed_edge, edge, surface };

// Across a strip of 16 rows (or a knot's radius in 1/2 texels).
ROAD_PART PartAcross(int row)
{
    const int from_edge = std::min(row, road_rows - 1 - row);
    if (from_edge == 0) return ROAD_PART::clear;
    if (from_edge == 1) return ROAD_PART::frayed_edge;
    if (from_edge == 2) return ROAD_PART::edge;
    return ROAD_PART::surface;
}

int Jitter(RANDOM& random, int spread) { return int(random.Get(uint16_t(2 * spread))) - spread; }

// The surface of road kind 1 (dirt), 2 (cobbles) and 11 (mountain gravel)
// at texel (x, y) of its strip.
uint8_t RoadSurface(int kind, int x, int y, RANDOM& random)
{
    switch (kind) {
    case 1:
        if (random.Get(9) == 0) return ArtRampShade(ART_RAMP::stone, 150 + Jitter(random, 30));
        return ArtRampShade(ART_RAMP::earth, 160 + Jitter(random, 22));
    case 2: {
        // Cobbles 5 wide and 3 high, every other course shifted.
        const int course = y / 3;
        const int column = (x + (course & 1) * 2) % 5;
        if (y % 3 == 2 || column == 4) return ArtRampShade(ART_RAMP::stone, 50);
        return ArtRampShade(ART_RAMP::stone, 150 + ((x + course * 3) / 5 * 37 % 60) + Jitter(random, 8));
    }
    default:
        if (random.Get(5) == 0) return ArtRampShade(ART_RAMP::rock, 60 + Jitter(random, 20));
        return ArtRampShade(ART_RAMP::rock, 180 + Jitter(random, 30));
    }
}

uint8_t RoadEdge(int kind, RANDOM& random)
{
    const ART_RAMP ramp = kind == road_mountain_kind ? ART_RAMP::rock : ART_RAMP::earth;
    return ArtRampShade(ramp, 70 + Jitter(random, 12));
}

uint8_t RoadTexel(int kind, ROAD_PART part, int x, int y, RANDOM& random)
{
    switch (part) {
    case ROAD_PART::clear: return kClear;
    case ROAD_PART::frayed_edge: return random.GetBit() ? kClear : RoadEdge(kind, random);
    case ROAD_PART::edge: return RoadEdge(kind, random);
    case ROAD_PART::surface: break;
    }
    return RoadSurface(kind, x, y, random);
}

void PaintDryRoad(TEXTURE_CANVAS& page, RANDOM& random, int kind)
{
    const int top = RoadTop(kind);
    for (int row = 0; row < road_rows; ++row)
        for (int x = road_left; x <= road_right; ++x)
            page.Set(x, top + row, RoadTexel(kind, PartAcross(row), x, row, random));
    // The knot: a disc whose radius in half texels matches the strip's rows.
    const int centre_x = (knot_left + knot_right) / 2;
    const int centre_y = top + knot_rows / 2;
    for (int y = top; y < top + knot_rows; ++y)
        for (int x = knot_left; x <= knot_right; ++x) {
            const int dx = x - centre_x;
            const int dy = y - centre_y;
            const int distance_squared = dx * dx + dy * dy;
            ROAD_PART part = ROAD_PART::clear;
            if (distance_squared <= 20) part = ROAD_PART::surface;
            else if (distance_squared <= 34) part = ROAD_PART::edge;
            else if (distance_squared <= 49) part = ROAD_PART::frayed_edge;
            page.Set(x, y, RoadTexel(kind, part, x, y - top, random));
        }
}

// The water route: a dashed line of light blue and white, over open water.
void PaintWaterRoute(TEXTURE_CANVAS& page)
{
    const int top = RoadTop(road_water_kind);
    const uint8_t foam = palette_layout::white;
    const uint8_t light = ArtRampShade(ART_RAMP::blue, 230);
    for (int row = 0; row < road_rows; ++row)
        for (int x = road_left; x <= road_right; ++x) {
            const bool dash = (x - road_left) % 8 < 5;
            uint8_t colour = kClear;
            if (dash && (row == 7 || row == 8)) colour = foam;
            else if (dash && (row == 6 || row == 9)) colour = light;
            page.Set(x, top + row, colour);
        }
    const int centre_x = (knot_left + knot_right) / 2;
    const int centre_y = top + knot_rows / 2;
    for (int y = top; y < top + knot_rows; ++y)
        for (int x = knot_left; x <= knot_right; ++x) {
            const int distance_squared = (x - centre_x) * (x - centre_x) + (y - centre_y) * (y - centre_y);
            uint8_t colour = kClear;
            if (distance_squared <= 4) colour = foam;
            else if (distance_squared <= 12) colour = light;
            page.Set(x, y, colour);
        }
}

}  // namespace

void PaintRoadStrips(TEXTURE_CANVAS& page, RANDOM& random)
{
    PaintDryRoad(page, random, 1);
    PaintDryRoad(page, random, 2);
    PaintWaterRoute(page);
    PaintDryRoad(page, random, road_mountain_kind);
}

void PaintBorderStrips(TEXTURE_CANVAS& page, int climate, RANDOM& random)
{
    const int width = border_right - border_left + 1;
    for (int kind = 0; kind < border_kind_count; ++kind) {
        TEXTURE_CANVAS ground(width, border_rows);
        PaintLook(BORDER_LOOKS[climate][kind], random, ground);
        const FRACTAL_NOISE fray(random, width, border_rows);
        const int top = BorderTop(kind);
        for (int row = 0; row < border_rows; ++row)
            for (int x = 0; x < width; ++x) {
                const int strength = fray.At(x, row) * 3 / 4 + 40 + Jitter(random, 24);
                const bool solid = row == 0 || strength > row * 16;
                page.Set(border_left + x, top + row, solid ? ground.At(x, row) : kClear);
            }
    }
}
