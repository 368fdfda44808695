// Wares at flags (their foot on the ground), in windows and carried
// (centred), and the pennants and garrison flags in the player's colour.
#include <vector>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "tools/mkdata/landscape/ware_models.h"
#include "world/data_layout.h"
#include "world/pools/ware_table.h"

namespace {

using namespace data_layout;
using M = ART_MATERIAL;

/// Widest pictures: lying at a flag, in a window cell, carried.
constexpr int kLyingWidth = 15, kWindowWidth = 23, kCarriedWidth = 14;
constexpr int kWindowScale = 480;

/// The ware rendered at `scale`, made smaller until it is at most `width`
/// wide (outline included).
ART_PICTURE FittedWare(const std::vector<ART_PART>& parts, const RENDER_OPTIONS& look, int scale, int width)
{
    PLACEMENT placement;
    placement.scale = scale;
    ART_PICTURE picture = RenderParts(parts.data(), int(parts.size()), look, placement).picture;
    while (picture.width > width && placement.scale > 64) {
        placement.scale = placement.scale * (width - 1) / picture.width;
        picture = RenderParts(parts.data(), int(parts.size()), look, placement).picture;
    }
    return picture;
}

ART_PICTURE Centred(ART_PICTURE picture)
{
    picture.hot_x = picture.width / 2;
    picture.hot_y = picture.height / 2;
    return picture;
}

/// A flag of `length` px waving in `phase` of `phases`, on a pole `pole` px
/// high: three cloth segments turned a little against each other.
std::vector<ART_PART> WavingFlag(int pole, int length, int height, int phase, int phases, bool pointed)
{
    std::vector<ART_PART> parts = {{SHAPE::box, M::timber, 0, 0, 0, 1, 1, int16_t(pole), 0, 0, 0}};
    const int segment = length / 3;
    for (int i = 0; i < 3; ++i) {
        const int wave = int(MulDivRound(6, SinDegrees(360 * phase / phases + 80 * i), kTrigOne));
        const int h = pointed ? height * (3 - i) / 3 : height;
        parts.push_back({SHAPE::box, M::player, int16_t(1 + segment * i + segment / 2), int16_t(wave / 2),
                         int16_t(pole - 1 - h + (height - h) / 2), int16_t(segment + 1), 1, int16_t(std::max(h, 1)), 0,
                         0, int16_t(wave * 3)});
    }
    return parts;
}

}  // namespace

void AddWares(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    // Wares move from hand to hand and gather no snow.
    RENDER_OPTIONS indoors = look;
    indoors.winter = false;
    for (int kind = 0; kind < ware_kind_count; ++kind) {
        const std::vector<ART_PART> parts = WareParts(kind);
        const int picture = WARE_TABLE[kind].picture & 0xFF;
        set.AddPicture(uint16_t(ware_lying_first + picture), FittedWare(parts, indoors, 256, kLyingWidth));
        set.AddPicture(uint16_t(ware_window_first + picture), Centred(FittedWare(parts, indoors, kWindowScale, kWindowWidth)));
        set.AddPicture(uint16_t(ware_carried_first + picture), Centred(FittedWare(parts, indoors, 256, kCarriedWidth)));
    }
}

void AddBanners(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    RENDER_OPTIONS cloth = look;
    cloth.winter = false;
    for (int level = 0; level < pennant_levels; ++level)
        for (int tick = 0; tick < 4; ++tick) {
            const std::vector<ART_PART> parts = WavingFlag(16 + 3 * level, 8 + 3 * level, 5 + level, tick, 4, true);
            set.AddPicture(uint16_t(pennant_first + 4 * level + tick),
                           RenderParts(parts.data(), int(parts.size()), cloth).picture, true);
        }
    for (int phase = 0; phase < animation_phases; ++phase) {
        const std::vector<ART_PART> parts = WavingFlag(12, 7, 4, phase, animation_phases, false);
        set.AddPicture(uint16_t(garrison_flag_first + phase), RenderParts(parts.data(), int(parts.size()), cloth).picture,
                       true);
    }
}
