// Ships turn with their direction; the mast stands where the painter puts
// the owner's flag.
#include "tools/mkdata/boats/boat_lists.h"

#include <vector>

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/art/figure_model.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/landscape/landscape_art.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;
using M = ART_MATERIAL;
using S = SHAPE;

int16_t I16(int value) { return int16_t(value); }

/// A ship's hull along x: a long keel box with pointed bow and stern, the
/// deck on top; `planked` 0-2 builds it up on the slip.
void AddHull(std::vector<ART_PART>& parts, int planked)
{
    if (planked == 0) {
        parts.push_back({S::box, M::timber, 0, 0, 0, 56, 2, 2, 0, 0, 0});
        for (int rib = -3; rib <= 3; ++rib) parts.push_back({S::box, M::wood, I16(rib * 7), 0, 0, 2, 18, 11, 0, 0, 0});
        return;
    }
    const int16_t h = I16(planked == 1 ? 6 : 11);
    parts.push_back({S::box, M::wood, 0, 0, 0, 44, 18, h, 0, 0, 0});
    parts.push_back({S::cone, M::wood, 22, 0, 0, 18, 18, 18, 0, 90, 0});
    parts.push_back({S::cone, M::wood, -22, 0, 0, 10, 18, 8, 0, -90, 0});
    if (planked == 2) {
        parts.push_back({S::box, M::timber, 0, 0, h, 46, 16, 1, 0, 0, 0});
        parts.push_back({S::box, M::timber, -18, 0, h, 10, 16, 6, 0, 0, 0});
    }
}

/// The ship of direction d: the hull turned, the mast at the ground point
/// under the flag offset, a furled or a set sail.
std::vector<ART_PART> ShipParts(int d, bool sailing)
{
    std::vector<ART_PART> hull;
    AddHull(hull, 2);
    std::vector<ART_PART> parts;
    for (ART_PART p : hull) {
        // Turn each hull part about the ship's origin by the direction.
        const int c = CosDegrees(60 * d), s = SinDegrees(60 * d);
        const int x = int(MulDivRound(p.x * c - p.y * s, 1, kTrigOne)), y = int(MulDivRound(p.x * s + p.y * c, 1, kTrigOne));
        p.x = I16(x);
        p.y = I16(y);
        p.turn = I16(p.turn + 60 * d);
        parts.push_back(p);
    }
    const PIXEL_OFFSET top = SHIP_FLAG_OFFSETS[d];
    const int mast = -top.y * kRiseDenominator / kRiseNumerator;
    parts.push_back({S::box, M::timber, top.x, 0, 0, 2, 2, I16(mast), 0, 0, 0});
    parts.push_back({S::box, M::timber, top.x, 0, I16(mast - 22), 2, 26, 2, 0, 0, I16(60 * d + 40)});
    // The sail is trimmed at an angle to the hull, so it shows in every direction.
    if (sailing)
        parts.push_back({S::box, M::plaster, top.x, 1, I16(mast - 50), 2, 26, 28, 0, 0, I16(60 * d + 40)});
    else
        parts.push_back({S::cylinder, M::plaster, top.x, 0, I16(mast - 25), 4, 4, 3, 8, 0, 0});
    return parts;
}

std::vector<ART_PART> CargoParts(int d)
{
    const int c = CosDegrees(60 * d), s = SinDegrees(60 * d);
    std::vector<ART_PART> parts;
    for (int i = -1; i <= 1; i += 2) {
        const int lx = 8 * i;
        parts.push_back({S::box, M::wood, I16(MulDivRound(lx * c, 1, kTrigOne)), I16(MulDivRound(lx * s, 1, kTrigOne)), 12,
                         8, 8, 7, 0, 0, I16(60 * d)});
    }
    return parts;
}

std::vector<ART_PART> FlagParts(int phase)
{
    std::vector<ART_PART> parts = {{S::box, M::timber, 0, 0, 0, 1, 1, 9, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const int wave = int(MulDivRound(5, SinDegrees(60 * phase + 90 * i), kTrigOne));
        parts.push_back({S::box, M::player, I16(2 + 3 * i), I16(wave / 2), 4, 4, 1, 5, 0, 0, I16(wave * 3)});
    }
    return parts;
}

ART_RENDER Render(const std::vector<ART_PART>& parts, const RENDER_OPTIONS& look = {})
{
    return RenderParts(parts.data(), int(parts.size()), look);
}

/// A carrier in a small boat: the boat along the direction, the carrier
/// kneeling in it, the paddle dipping on one side through the 8 steps.
ART_PICTURE BoatWalker(int d, int step)
{
    MESH mesh;
    PLACEMENT placement;
    placement.turn = 60 * d;
    static constexpr ART_PART kBoat[] = {
        {S::box, M::wood, 0, 0, 0, 18, 8, 4, 0, 0, 0},
        {S::cone, M::wood, 9, 0, 0, 8, 8, 4, 0, 90, 0},
        {S::cone, M::wood, -9, 0, 0, 8, 8, 4, 0, -90, 0},
    };
    AddParts(mesh, kBoat, placement);
    PLACEMENT body = placement;
    body.shift = {0, 0, 3 * kSub};
    AddPart(mesh, {S::box, M::player, 0, 0, 0, 4, 6, 8, 0, 0, 0}, body);
    body.shift = {0, 0, 11 * kSub};
    AddPart(mesh, {S::ellipsoid, M::skin, 0, 0, 0, 4, 4, 5, 0, 0, 0}, body);
    const int stroke = int(MulDivRound(40, SinDegrees(45 * step), kTrigOne));
    AddLimb(mesh, {0, 4 * kSub, 9 * kSub}, 40 + stroke, 5, 2, M::skin, placement);
    AddLimb(mesh, {2 * kSub, 7 * kSub, 10 * kSub}, 20 + stroke, 12, 1, M::timber, placement);
    return RenderMesh(mesh).picture;
}

}  // namespace

SPRITE_SET MakeBoatSet()
{
    SPRITE_SET set(boat_list_count);
    for (int d = 0; d < directions; ++d) {
        set.AddRender(uint16_t(ship_anchored_first + 2 * d), uint16_t(ship_anchored_first + 2 * d + 1), Render(ShipParts(d, false)));
        set.AddRender(uint16_t(ship_sailing_first + 2 * d), uint16_t(ship_sailing_first + 2 * d + 1), Render(ShipParts(d, true)));
        set.AddPicture(uint16_t(ship_cargo_first + d), Render(CargoParts(d)).picture);
    }
    for (int k = 0; k < hull_stages; ++k) {
        std::vector<ART_PART> hull;
        AddHull(hull, k);
        hull.push_back({S::box, M::timber, 0, 0, 0, 60, 22, 1, 0, 0, 0});
        set.AddRender(uint16_t(hull_stage_first + 2 * k), uint16_t(hull_stage_first + 2 * k + 1), Render(hull));
    }
    for (int phase = 0; phase < ship_flag_phases; ++phase)
        set.AddPicture(uint16_t(ship_flag_first + phase), Render(FlagParts(phase)).picture, true);
    return set;
}

SPRITE_SET MakeBoatWalkerSet()
{
    SPRITE_SET set(boat_walker_list_count);
    for (int d = 0; d < directions; ++d)
        for (int s = 0; s < walk_steps; ++s) set.AddPicture(uint16_t(d * 8 + s), BoatWalker(d, s), true);
    return set;
}

void MakeBoatLists()
{
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\BOBS");
    MakeBoatSet().Save(boat_list_names[0]);
    CopyDosFile(boat_list_names[0], boat_list_names[1]);
    MakeBoatWalkerSet().Save(boat_walker_list_name);
}
