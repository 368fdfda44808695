// Trees: grown and swaying about the trunk's foot (8 frames), growing (3
// stages), falling east about the foot (4 phases), each with its shadow.
#include <vector>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "tools/mkdata/landscape/tree_kinds.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

// Builds one model per tree kind and renders it in many poses that differ only in scale and tilt.
// TreeParts sets up the trunk and lets AddCrown put the crown on it; AddTrees chooses the
// placement for each frame, and AddFrame renders it and stores picture and shadow at ids a fixed
// offset apart. The trunk starts at the model's origin, the point the poses are meant to keep in
// place.
constexpr int kSwayDegrees = 3;
/// Grown trees stand about 50 px high; young ones at a third, a half and
/// three quarters of that.
constexpr int kGrownScale = 352;
// Against the grown scale of 352 these are 0.34, 0.54 and 0.77. They must rise and stay below 352,
// as the tests want each stage taller than the last and the grown tree tallest.
constexpr int kGrowthScale[tree_growth_stages] = {120, 190, 270};
constexpr int kFallDegrees[tree_fall_phases] = {15, 35, 60, 85};

int16_t I16(int value) { return int16_t(value); }

// Crown sizes follow from the kind's row; a new CROWN value needs a case here, or its trees are
// bare trunks.
void AddCrown(std::vector<ART_PART>& parts, const TREE_KIND& k)
{
    const int16_t top = k.trunk_height, w = k.crown_width, h = k.crown_height;
    switch (k.crown) {
    case CROWN::round:
    case CROWN::slim:
    case CROWN::autumn:
        parts.push_back({SHAPE::ellipsoid, k.leaves, 0, 0, I16(top - 4), w, I16(w * 4 / 5), h, 0, 0, 0});
        return;
    case CROWN::cones:
    case CROWN::wide_cones:
        // Three stacked cones, each narrower and half the crown high. For the pine (top 8, width
        // 24, height 40) they start at 8, 18 and 28, are 24, 18 and 12 wide and 20 high, so they
        // overlap by 10 and end at 48.
        for (int i = 0; i < 3; ++i)
            parts.push_back({SHAPE::cone, k.leaves, 0, 0, I16(top + i * h / 4), I16(w - i * w / 4), I16(w - i * w / 4),
                             I16(h / 2), 0, 0, 0});
        return;
    case CROWN::column:
        parts.push_back({SHAPE::ellipsoid, k.leaves, 0, 0, I16(top - 2), w, w, h, 0, 0, 0});
        return;
    case CROWN::palm:
        // Six fronds, 60 degrees apart, lean 110 degrees from upright, which is past level, so
        // their tips hang below the top of the trunk.
        for (int i = 0; i < 6; ++i)
            parts.push_back({SHAPE::box, k.leaves, 0, 0, top, 4, 2, I16(w / 2), 0, 110, I16(60 * i)});
        parts.push_back({SHAPE::ellipsoid, ART_MATERIAL::wood, 0, 0, I16(top - 3), 6, 6, 5, 0, 0, 0});
        return;
    case CROWN::fruit:
        parts.push_back({SHAPE::ellipsoid, k.leaves, 0, 0, I16(top - 3), w, w, h, 0, 0, 0});
        // Five fruits sit at x -8 to 8 near the crown's surface; i % 3 varies their height, giving
        // top + 2, 6, 10, 2 and 6.
        for (int i = 0; i < 5; ++i)
            parts.push_back({SHAPE::ellipsoid, ART_MATERIAL::cloth_red, I16(-8 + 4 * i), I16(w / 2 - 1),
                             I16(top + 2 + (i % 3) * 4), 3, 3, 3, 0, 0, 0});
        return;
    case CROWN::twin:
        parts.push_back({SHAPE::ellipsoid, k.leaves, -6, 0, I16(top - 3), w, w, h, 0, 0, 0});
        parts.push_back({SHAPE::ellipsoid, k.leaves, 7, -2, I16(top + 5), I16(w - 4), I16(w - 4), I16(h - 2), 0, 0, 0});
        return;
    }
}

std::vector<ART_PART> TreeParts(const TREE_KIND& k)
{
    std::vector<ART_PART> parts;
    // The trunk is 4 longer than trunk_height so that it reaches into crowns that start right at
    // its top.
    parts.push_back({SHAPE::cylinder, k.trunk, 0, 0, 0, k.trunk_width, k.trunk_width, I16(k.trunk_height + 4), 6, 0, 0});
    AddCrown(parts, k);
    return parts;
}

void AddFrame(SPRITE_SET& set, const std::vector<ART_PART>& parts, int kind, int frame, const RENDER_OPTIONS& look,
              const PLACEMENT& placement)
{
    const ART_RENDER render = RenderParts(parts.data(), int(parts.size()), look, placement);
    const uint16_t id = TreePicture(kind, frame);
    set.AddRender(id, uint16_t(id + tree_shadow_offset), render);
}

}  // namespace

void AddTrees(SPRITE_SET& set, const RENDER_OPTIONS& look)
{
    for (int kind = 0; kind < tree_kind_count; ++kind) {
        const std::vector<ART_PART> parts = TreeParts(TREE_KINDS[kind]);
        for (int frame = 0; frame < tree_sway_frames; ++frame) {
            PLACEMENT sway;
            sway.scale = kGrownScale;
            // Eight steps of 45 degrees close the circle, so the last frame leads back to the
            // first. Kind 0 tilts by 0, 2, 3, 2, 0, -2, -3, -2 degrees; the 40 degrees per kind
            // keep different kinds from swaying in step.
            sway.tilt = int32_t(MulDivRound(kSwayDegrees, SinDegrees(45 * frame + 40 * kind), kTrigOne));
            AddFrame(set, parts, kind, frame, look, sway);
        }
        for (int stage = 0; stage < tree_growth_stages; ++stage) {
            PLACEMENT growth;
            growth.scale = kGrowthScale[stage];
            AddFrame(set, parts, kind, tree_growth_first + stage, look, growth);
        }
        for (int phase = 0; phase < tree_fall_phases; ++phase) {
            PLACEMENT fall;
            fall.scale = kGrownScale;
            fall.tilt = kFallDegrees[phase];
            AddFrame(set, parts, kind, tree_fall_first + phase, look, fall);
        }
    }
}
