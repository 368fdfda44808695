// House pieces in the nation's style, and the anchors' screen offsets.
#include "tools/mkdata/nation/building_model.h"

#include <algorithm>

#include "tools/mkdata/art/art_math.h"

namespace {

// The cast is unchecked, so every coordinate and size built here has to stay within the 16-bit
// range.
int16_t I16(int value) { return int16_t(value); }

// `z` is the height of the wall top the roof sits on, and `x`, `y` is the footprint's centre. A
// roof shape without a case adds no part.
void AddRoof(BUILDING_MODEL& m, const NATION_STYLE& s, int x, int y, int w, int d, int z)
{
    // This is added once to the whole width, so a centred roof stands out 1 px on each side.
    const int over = 2;  // eaves
    switch (s.roof_shape) {
    case ROOF::hip:
        m.parts.push_back({SHAPE::hip, s.roof, I16(x), I16(y), I16(z), I16(w + over), I16(d + over), I16(std::min(w, d) / 2),
                           I16(std::min(w, d) / 3), 0, 0});
        return;
    case ROOF::steep_gable:
        // AddHouseDetail repeats this rise of d * 4 / 5 to find the ridge for its crossed beams,
        // so the two must change together.
        m.parts.push_back({SHAPE::gable, s.roof, I16(x), I16(y), I16(z), I16(w + over), I16(d + over), I16(d * 4 / 5), 0, 0, 0});
        return;
    case ROOF::curved:
        // The horns in AddHouseDetail rely on this width of w + 6 and rise of 3/5 of the shorter
        // side. A 52 by 30 house gets a roof 58 wide and 18 high.
        m.parts.push_back({SHAPE::curved, s.roof, I16(x), I16(y), I16(z), I16(w + 2 * over + 2), I16(d + 2 * over + 2),
                           I16(std::min(w, d) * 3 / 5), I16(std::min(w, d) / 4), 0, 0});
        return;
    case ROOF::pyramid:
        m.parts.push_back({SHAPE::hip, s.roof, I16(x), I16(y), I16(z), I16(w + over), I16(d + over), I16(std::max(w, d) / 2),
                           I16(w / 2), 0, 0});
        return;
    }
}

/// What the nation builds onto a house of footprint w by d (centre x, y)
/// and wall height h besides walls and roof.
void AddHouseDetail(BUILDING_MODEL& m, const NATION_STYLE& s, int x, int y, int w, int d, int h)
{
    const int hx = w / 2, hy = d / 2;
    switch (s.detail) {
    case HOUSE_DETAIL::pillars:
        // Round pillars at the front corners and a cornice under the eaves.
        for (const int side : {-hx, hx})
            m.parts.push_back({SHAPE::cylinder, s.walls, I16(x + side), I16(y + hy), 0, 4, 4, I16(h), 8, 0, 0});
        // Starting 2 px below the wall top and being 2 px high, the cornice ends flush with the
        // walls.
        m.parts.push_back({SHAPE::box, s.trim, I16(x), I16(y), I16(h - 2), I16(w + 3), I16(d + 3), 2, 0, 0, 0});
        return;
    case HOUSE_DETAIL::crossed_gables: {
        // Beams crossed over each gable end and log ends out at the corners.
        const int ridge = h + d * 4 / 5;
        // Each end gets two beams with opposite leans. The turn of 90 makes them lean along the
        // depth, across the gable, instead of along the ridge.
        for (const int side : {-hx - 1, hx + 1})
            for (const int lean : {-35, 35})
                m.parts.push_back({SHAPE::box, s.trim, I16(x + side), I16(y), I16(ridge - 3), 2, 1, 9, 0, I16(lean), 90});
        for (const int sx : {-hx, hx})
            for (const int sy : {-hy, hy})
                m.parts.push_back({SHAPE::box, s.trim, I16(x + sx), I16(y + sy), 0, 3, 3, I16(h), 0, 0, 0});
        return;
    }
    case HOUSE_DETAIL::plinth_and_horns: {
        // A broad stone plinth and the ridge's ends turned up as horns.
        m.parts.push_back({SHAPE::box, s.walls, I16(x), I16(y), 0, I16(w + 8), I16(d + 6), 3, 0, 0, 0});
        const int ridge = h + std::min(w, d) * 3 / 5;
        const int reach = (w + 6) * 3 / 10;
        // The foot sits 2 px below the ridge so that no gap shows. For a width of 52 the reach is
        // 58 * 3 / 10 = 17 px either side of the centre, with each horn tilted outwards.
        m.parts.push_back({SHAPE::box, s.trim, I16(x - reach), I16(y), I16(ridge - 2), 2, 2, 7, 0, -30, 0});
        m.parts.push_back({SHAPE::box, s.trim, I16(x + reach), I16(y), I16(ridge - 2), 2, 2, 7, 0, 30, 0});
        return;
    }
    case HOUSE_DETAIL::round_walls:
        // A painted band round the wall's middle.
        m.parts.push_back({SHAPE::cylinder, s.trim, I16(x), I16(y), I16(h / 2), I16(w + 1), I16(d + 1), 2, 0, 0, 0});
        return;
    }
}

}  // namespace

void AddHouse(BUILDING_MODEL& m, const NATION_STYLE& s, int x, int y, int w, int d, int h)
{
    // The detail decides here, not the roof shape: round walls take a cone and AddRoof is not
    // called.
    if (s.detail == HOUSE_DETAIL::round_walls) {
        m.parts.push_back({SHAPE::cylinder, s.walls, I16(x), I16(y), 0, I16(w), I16(d), I16(h), 0, 0, 0});
        // The cone starts 1 px below the wall top, overlapping it so that no seam opens.
        m.parts.push_back({SHAPE::cone, s.roof, I16(x), I16(y), I16(h - 1), I16(w + 6), I16(d + 6),
                           I16(std::max(w, d) * 3 / 5), 0, 0, 0});
    } else {
        m.parts.push_back({SHAPE::box, s.walls, I16(x), I16(y), 0, I16(w), I16(d), I16(h), 0, 0, 0});
        m.parts.push_back({SHAPE::box, s.trim, I16(x), I16(y), 0, I16(w + 1), I16(d + 1), 2, 0, 0, 0});
        AddRoof(m, s, x, y, w, d, h);
    }
    AddHouseDetail(m, s, x, y, w, d, h);
}

void AddDoor(BUILDING_MODEL& m, const NATION_STYLE& s, int x, int front_y, int w, int h)
{
    m.parts.push_back({SHAPE::box, s.trim, I16(x), I16(front_y), 0, I16(w + 2), 1, I16(h + 1), 0, 0, 0});
    // The opening goes into the separate `door` list, 1 px in front of its frame, because it is
    // drawn over the finished building.
    m.door.push_back({SHAPE::box, ART_MATERIAL::hair, I16(x), I16(front_y + 1), 0, I16(w), 1, I16(h), 0, 0, 0});
    m.entrance = {true, {x, front_y + 3, 0}};
}

int AddTower(BUILDING_MODEL& m, const NATION_STYLE& s, int x, int y, int side, int h)
{
    m.parts.push_back({SHAPE::box, s.trim, I16(x), I16(y), 0, I16(side), I16(side), I16(h), 0, 0, 0});
    m.parts.push_back({SHAPE::box, s.walls, I16(x), I16(y), I16(h), I16(side + 2), I16(side + 2), 3, 0, 0, 0});
    AddRoof(m, s, x, y, side + 2, side + 2, h + 3);
    // The roof is counted as `side` high whatever its shape. With side 20 and h 58 the result is
    // 81, while a hip roof ends at 61 + 11 = 72 and a steep gable at 61 + 17 = 78.
    return h + 3 + side;
}

void AddChimney(BUILDING_MODEL& m, const NATION_STYLE& s, int x, int y, int h)
{
    m.parts.push_back({SHAPE::box, s.trim, I16(x), I16(y), 0, 4, 4, I16(h), 0, 0, 0});
    // There is one smoke anchor, so a later chimney on the same model takes it over.
    m.smoke = {true, {x, y, h}};
}

void AddFence(BUILDING_MODEL& m, int x, int y, int w, int d)
{
    const int left = x - w / 2, back = y - d / 2;
    m.yard[0] = left;
    m.yard[1] = back;
    // The far edges are derived from the near ones, which keeps the exact width and depth when
    // halving an odd size rounds.
    m.yard[2] = left + w;
    m.yard[3] = back + d;
    for (int i = 0; i <= 4; ++i) {
        // Multiplying before dividing lands the last post exactly on the far edge: a width of 30
        // gives offsets 0, 7, 15, 22 and 30.
        const int px = left + w * i / 4, py = back + d * i / 4;
        m.parts.push_back({SHAPE::box, ART_MATERIAL::timber, I16(px), I16(back), 0, 1, 1, 5, 0, 0, 0});
        m.parts.push_back({SHAPE::box, ART_MATERIAL::timber, I16(px), I16(back + d), 0, 1, 1, 5, 0, 0, 0});
        m.parts.push_back({SHAPE::box, ART_MATERIAL::timber, I16(left), I16(py), 0, 1, 1, 5, 0, 0, 0});
        m.parts.push_back({SHAPE::box, ART_MATERIAL::timber, I16(left + w), I16(py), 0, 1, 1, 5, 0, 0, 0});
    }
    for (int z : {2, 4}) {
        m.parts.push_back({SHAPE::box, ART_MATERIAL::wood, I16(x), I16(back), I16(z), I16(w), 1, 1, 0, 0, 0});
        m.parts.push_back({SHAPE::box, ART_MATERIAL::wood, I16(x), I16(back + d), I16(z), I16(w), 1, 1, 0, 0, 0});
        m.parts.push_back({SHAPE::box, ART_MATERIAL::wood, I16(left), I16(y), I16(z), 1, I16(d), 1, 0, 0, 0});
        m.parts.push_back({SHAPE::box, ART_MATERIAL::wood, I16(left + w), I16(y), I16(z), 1, I16(d), 1, 0, 0, 0});
    }
}

PLACEMENT BuildingPlacement()
{
    PLACEMENT placement;
    placement.scale = kBuildingScale;
    return placement;
}

POINT3 GroundUnder(int sx, int sy) { return PointAt(sx, sy, 0); }

// Inverts the projection for a known height, since one screen point matches many model points. The
// depth is solved in drawn px and then scaled back, while `z` returns unchanged in model px.
POINT3 PointAt(int sx, int sy, int z)
{
    // Drawn screen y = (y * 56/97 - z * 41/50) * scale / 256.
    const int drawn_z = z * kBuildingScale / 256;
    // For sy -10 and z 24, drawn_z is 33 and y becomes (-500 + 1353) * 97 / 2800, rounded to 30,
    // which is 21 in model px.
    const int y = int(MulDivRound(sy * kRiseDenominator + drawn_z * kRiseNumerator, kDepthDenominator,
                                  int64_t{kDepthNumerator} * kRiseDenominator));
    return {Unscaled(sx), Unscaled(y), z};
}

void AddStaffAt(BUILDING_MODEL& m, int sx, int sy)
{
    // Drawn screen y = (ground y * 56/97 - z * 41/50) * scale: the model's
    // ground under the top, for a staff of `top` model px.
    const int top = std::max(4, Unscaled(-sy * kRiseDenominator / kRiseNumerator) - 4);
    const POINT3 at = PointAt(sx, sy, top);
    m.parts.push_back({SHAPE::box, ART_MATERIAL::timber, I16(at.x), I16(at.y), 0, 1, 1, I16(top), 0, 0, 0});
    m.pennant = {true, at};
}

SCREEN_OFFSET AnchorOffset(const ANCHOR& anchor)
{
    // Scaling into sub-pixels before dividing keeps the fraction for the rounding below. The scale
    // must match the one in BuildingPlacement, or anchors drift off the drawn building.
    const SCREEN_POINT p = Project({anchor.at.x * kBuildingScale * kSub / 256, anchor.at.y * kBuildingScale * kSub / 256,
                                    anchor.at.z * kBuildingScale * kSub / 256});
    // Half a pixel plus a floor rounds to the nearest pixel, in the same direction for negative
    // offsets as for positive ones.
    return {FloorPixel(p.x + kSub / 2), FloorPixel(p.y + kSub / 2)};
}
