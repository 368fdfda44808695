// Working glows (drawn through the bright table), smoke, fire in three
// sizes and the ruins it leaves.
#include <vector>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/landscape/flat_picture.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;
using M = ART_MATERIAL;

int16_t I16(int value) { return int16_t(value); }

/// A glow that swells and fades over the 8 phases; the four kinds differ
/// in shape: round, tall, wide and a small flicker.
ART_PICTURE Glow(int kind, int phase)
{
    // Base radii across and down for each kind; the row count must match the loop over kinds in
    // AddEffects.
    static constexpr int kRadius[4][2] = {{7, 6}, {5, 9}, {10, 5}, {4, 4}};
    // Over the phases this gives 0, 2, 3, 2, 0, -2, -3, -2. A base radius must stay above 3, or
    // the glow vanishes at phase 6.
    const int swell = int(MulDivRound(3, SinDegrees(45 * phase), kTrigOne));
    const int rx = kRadius[kind][0] + swell, ry = kRadius[kind][1] + swell;
    ART_PICTURE glow = FlatPicture(2 * rx + 1, 2 * ry + 1, rx, ry);
    // A thickness of rx + ry brings both inner radii to 0, which turns the ring into a filled
    // ellipse.
    EllipseRing(glow, rx, ry, rx, ry, rx + ry, 1);
    return glow;
}

void AddSmoke(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int phase = 0; phase < animation_phases; ++phase) {
        std::vector<ART_PART> parts;
        for (int puff = 0; puff < 3; ++puff) {
            // The puffs climb 4 px a phase, 11 px apart, and start again at the bottom on reaching
            // 30. Puff 1 goes from 27 at phase 4 to 1 at phase 5.
            const int rise = (phase * 4 + puff * 11) % 30;
            // Puffs widen from 4 to 9 px as they rise, and the x below drifts sideways with the
            // height.
            const int16_t size = I16(4 + rise / 5);
            parts.push_back({SHAPE::ellipsoid, puff % 2 ? M::stone : M::plaster, I16(rise / 4 + (puff - 1) * 2), 0,
                             I16(rise), size, size, size, 0, 0, 0});
        }
        // Works on a copy because the caller's look is const. Clearing winter keeps the winter
        // treatment off the smoke, while dry stays as given.
        RENDER_OPTIONS flat = look;
        flat.winter = false;
        set.AddPicture(uint16_t(smoke_first + phase), RenderParts(parts.data(), int(parts.size()), flat).picture);
    }
}

/// Flames of fire-cycle colours around an ember bed; variant 0 small, 1
/// a burning house, 2 a large one.
std::vector<ART_PART> FireParts(int variant, int phase)
{
    // Sizes 12, 22 and 32, with 3, 5 and 7 flames.
    const int size = 12 + 10 * variant;
    std::vector<ART_PART> parts = {{SHAPE::ellipsoid, M::hair, 0, 0, -2, I16(size * 2), I16(size * 3 / 2), 6, 0, 0, 0}};
    for (int f = 0; f < 3 + 2 * variant; ++f) {
        // Each flame is 97 degrees out of step with the one before, so they do not peak together.
        // The swing is a third of the size and alters both height and lean: small flames range
        // from 8 to 16 high.
        const int flicker = int(MulDivRound(size / 3, SinDegrees(45 * phase + 97 * f), kTrigOne));
        const int16_t x = I16((f * 7 % 5 - 2) * size / 3), y = I16((f * 3 % 4 - 1) * size / 4);
        parts.push_back({SHAPE::cone, M::fire, x, y, 0, I16(size / 2 + 4), I16(size / 2 + 4), I16(size + flicker), 0,
                         I16(flicker), 0});
    }
    // Charred beams appear from variant 1 on. They do not depend on the phase, so they hold still
    // while the flames move.
    if (variant > 0)
        for (int b = 0; b < 2 + variant; ++b)
            parts.push_back({SHAPE::box, M::hair, I16((b - 1) * size / 2), I16(b % 2 * 4), 0, 3, 3, I16(size), 0,
                             I16((b % 2 ? 25 : -25)), 0});
    return parts;
}

std::vector<ART_PART> RuinParts(int variant)
{
    // Sizes 12, 18 and 24 with 2, 3 and 4 wall pieces. The w * 4 % 7 term adds 0, 4, 1, 5 to their
    // heights for a ragged top.
    const int size = 12 + 6 * variant;
    std::vector<ART_PART> parts = {{SHAPE::ellipsoid, M::stone, 0, 0, -3, I16(size * 2), I16(size * 3 / 2), 8, 0, 0, 0}};
    for (int w = 0; w < 2 + variant; ++w)
        parts.push_back({SHAPE::box, w % 2 ? M::stone : M::plaster, I16((w - 1) * size / 2), I16(-size / 3 + w * 3), 0,
                         I16(size / 2), 4, I16(size / 2 + w * 4 % 7), 0, 0, I16(w * 30)});
    parts.push_back({SHAPE::box, M::hair, 2, 3, 3, 3, 3, I16(size), 0, 70, 20});
    return parts;
}

}  // namespace

void AddEffects(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    // Glows are stored as shadows, 8 numbers per kind: kind 2, phase 5 is at offset 21.
    for (int kind = 0; kind < 4; ++kind)
        for (int phase = 0; phase < animation_phases; ++phase)
            set.AddShadow(uint16_t(work_glow_first + 8 * kind + phase), Glow(kind, phase));
    AddSmoke(set, look);
    for (int variant = 0; variant < fire_variants; ++variant)
        for (int phase = 0; phase < animation_phases; ++phase) {
            const std::vector<ART_PART> parts = FireParts(variant, phase);
            RENDER_OPTIONS burning = look;
            burning.winter = false;
            const uint16_t id = uint16_t(fire_first + 8 * variant + phase);
            // Fire stores picture and shadow together, the shadow at a fixed distance from the
            // picture.
            set.AddRender(id, uint16_t(id + fire_shadow_offset), RenderParts(parts.data(), int(parts.size()), burning));
        }
    // Ruins keep the climate's look, winter included, and add only a picture.
    for (int variant = 0; variant < ruins_variants; ++variant) {
        const std::vector<ART_PART> parts = RuinParts(variant);
        set.AddPicture(uint16_t(ruins_first + variant), RenderParts(parts.data(), int(parts.size()), look).picture);
    }
}
