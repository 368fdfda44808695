// Rocks by amount, fields by growth, the remains (stump, harvested fields,
// graves), the geologist's signs and the catapult's stone.
#include <vector>

#include "tools/mkdata/landscape/landscape_art.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

int16_t I16(int value) { return int16_t(value); }

/// Where the boulders of a rock lie; amount a shows the first a.
constexpr int16_t kBoulders[rock_amounts][4] = {
    // x, y, width, height
    {0, 0, 22, 18}, {-12, 6, 16, 12}, {12, 4, 14, 13}, {-6, -8, 14, 11}, {9, -7, 12, 10}, {1, 11, 12, 8},
};

void AddRocks(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int v = 0; v < rock_variants; ++v)
        for (int a = 1; a <= rock_amounts; ++a) {
            std::vector<ART_PART> parts;
            for (int i = 0; i < a; ++i) {
                const int16_t* b = kBoulders[i];
                if (v == 0)
                    parts.push_back({SHAPE::ellipsoid, ART_MATERIAL::stone, b[0], b[1], -2, b[2], I16(b[2] * 4 / 5),
                                     b[3], 0, 0, 0});
                else
                    parts.push_back({SHAPE::hip, ART_MATERIAL::slate, b[0], b[1], 0, b[2], I16(b[2] * 3 / 4), b[3],
                                     I16(b[2] / 4), 0, I16(25 * i)});
            }
            const uint16_t id = uint16_t(rock_base + 6 * v + a);
            set.AddRender(id, uint16_t(id + ground_object_shadow_offset),
                          RenderParts(parts.data(), int(parts.size()), look));
        }
}

/// A patch of soil with rows of plants of the growth stage: variant 0
/// grain in tufts, variant 1 a leafy crop in round heads.
std::vector<ART_PART> FieldParts(int variant, int growth, bool harvested)
{
    std::vector<ART_PART> parts = {{SHAPE::box, ART_MATERIAL::timber, 0, 0, -1, 44, 30, 1, 0, 0, 0}};
    static constexpr ART_MATERIAL kGrowthMaterial[field_stages] = {ART_MATERIAL::foliage, ART_MATERIAL::foliage,
                                                                   ART_MATERIAL::straw, ART_MATERIAL::gold};
    const int height = harvested ? 2 : 2 + 3 * growth;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 5; ++column) {
            const int16_t x = I16(-16 + 8 * column + (row & 1) * 3), y = I16(-10 + 7 * row);
            if (harvested)
                parts.push_back({SHAPE::box, ART_MATERIAL::straw, x, y, 0, 4, 2, I16(height), 0, 0, 0});
            else if (variant == 0)
                parts.push_back({SHAPE::cone, kGrowthMaterial[growth], x, y, 0, 5, 4, I16(height), 30, 0, 0});
            else
                parts.push_back({SHAPE::ellipsoid, growth == 3 ? ART_MATERIAL::cloth_green : kGrowthMaterial[growth], x,
                                 y, 0, I16(3 + growth), I16(3 + growth), I16(2 + growth * 2), 0, 0, 0});
        }
    if (harvested && variant == 0)
        parts.push_back({SHAPE::cone, ART_MATERIAL::straw, 10, 2, 0, 7, 7, 10, 30, 0, 0});
    return parts;
}

void AddField(SPRITE_SET& set, uint16_t id, const std::vector<ART_PART>& parts, const RENDER_OPTIONS& look)
{
    set.AddRender(id, uint16_t(id + ground_object_shadow_offset), RenderParts(parts.data(), int(parts.size()), look));
}

void AddFields(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int v = 0; v < field_variants; ++v) {
        for (int g = 0; g < field_stages; ++g) AddField(set, uint16_t(field_base + 5 * v + g), FieldParts(v, g, false), look);
        AddField(set, remains_harvested_field[v], FieldParts(v, 0, true), look);
    }
}

void AddRemains(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    static constexpr ART_PART kStump[] = {
        {SHAPE::cylinder, ART_MATERIAL::bark, 0, 0, 0, 9, 9, 5, 8, 0, 0},
        {SHAPE::cylinder, ART_MATERIAL::wood, 0, 0, 5, 7, 7, 1, 8, 0, 0},
        {SHAPE::box, ART_MATERIAL::bark, 6, 2, 0, 6, 2, 2, 0, 0, 30},
    };
    // A mound running towards the viewer with a cross at its head; later
    // grass covers it and a leaning stone stands there.
    static constexpr ART_PART kGrave[] = {
        {SHAPE::ellipsoid, ART_MATERIAL::timber, 0, 3, -2, 10, 18, 6, 0, 0, 0},
        {SHAPE::box, ART_MATERIAL::wood, 0, -7, 0, 2, 2, 16, 0, 0, 0},
        {SHAPE::box, ART_MATERIAL::wood, 0, -7, 10, 9, 2, 2, 0, 0, 0},
    };
    static constexpr ART_PART kLateGrave[] = {
        {SHAPE::ellipsoid, ART_MATERIAL::foliage, 0, 3, -2, 10, 18, 4, 0, 0, 0},
        {SHAPE::box, ART_MATERIAL::stone, 0, -7, 0, 6, 3, 11, 0, -8, 0},
    };
    set.AddRender(remains_stump, uint16_t(remains_stump + ground_object_shadow_offset), RenderParts(kStump, look));
    set.AddRender(remains_grave, uint16_t(remains_grave + ground_object_shadow_offset), RenderParts(kGrave, look));
    set.AddRender(remains_late_grave, uint16_t(remains_late_grave + ground_object_shadow_offset),
                  RenderParts(kLateGrave, look));
}

/// The signs: a post with a board of the find's colour, one block more per
/// level; the last kind ("nothing") has an empty white board.
void AddSigns(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    static constexpr ART_MATERIAL kFind[sign_kinds] = {ART_MATERIAL::iron,  ART_MATERIAL::gold,
                                                       ART_MATERIAL::hair,  ART_MATERIAL::stone,
                                                       ART_MATERIAL::water, ART_MATERIAL::plaster};
    for (int k = 0; k < sign_kinds; ++k)
        for (int level = 0; level < sign_levels; ++level) {
            std::vector<ART_PART> parts = {{SHAPE::box, ART_MATERIAL::timber, 0, 0, 0, 2, 2, 18, 0, 0, 0},
                                           {SHAPE::box, ART_MATERIAL::plaster, 6, 1, 9, 12, 1, 10, 0, 0, 0}};
            if (k + 1 < sign_kinds)
                for (int i = 0; i <= level; ++i)
                    parts.push_back({SHAPE::box, kFind[k], I16(2 + 4 * i), 2, 10, 3, 1, 8, 0, 0, 0});
            const ART_RENDER render = RenderParts(parts.data(), int(parts.size()), look);
            set.AddPicture(uint16_t(sign_base + 3 * k + level), render.picture);
            if (k == 0 && level == 0)
                set.AddShadow(sign_shadow, render.shadow);
        }
}

/// The catapult's stone, its shadow, and the dust of its impact.
void AddStone(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    // The picture is centred on the stone; the shadow lies where it would
    // touch the ground.
    static constexpr ART_PART kStone[] = {{SHAPE::ellipsoid, ART_MATERIAL::stone, 0, 0, -3, 7, 7, 6, 0, 0, 0}};
    static constexpr ART_PART kGroundStone[] = {{SHAPE::ellipsoid, ART_MATERIAL::stone, 0, 0, 0, 7, 7, 2, 0, 0, 0}};
    set.AddPicture(thrown_stone, RenderParts(kStone, look).picture);
    set.AddShadow(thrown_stone_shadow, RenderParts(kGroundStone, look).shadow);
    for (int frame = 0; frame < stone_impact_count; ++frame) {
        std::vector<ART_PART> parts;
        for (int i = 0; i < 5; ++i) {
            const int spread = 3 + 3 * frame;
            parts.push_back({SHAPE::ellipsoid, i % 2 ? ART_MATERIAL::plaster : ART_MATERIAL::stone,
                             I16((i - 2) * spread / 2), I16((i % 3 - 1) * spread / 3), I16(frame * (i % 2)),
                             I16(6 + 2 * frame - i % 2), I16(5 + frame), I16(5 + 2 * frame), 0, 0, 0});
        }
        set.AddPicture(uint16_t(stone_impact_first + frame), RenderParts(parts.data(), int(parts.size()), look).picture);
    }
}

}  // namespace

void AddGroundObjects(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    AddRocks(set, look);
    AddFields(set, look);
    AddRemains(set, look);
    AddSigns(set, look);
    AddStone(set, look);
}
