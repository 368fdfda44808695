// Each shape is cut into triangles around its base point in 1/16 px, then
// tilted, turned, moved to the part's place and placed in the model.
#include "tools/mkdata/art/art_model.h"

#include <algorithm>

#include "tools/mkdata/art/art_math.h"

namespace {

// Builds a triangle mesh from simple solids. AddPart works out a part's extent and hands it to the
// cutter function for its shape, which lays out corners around the base point at height 0.
// SHAPE_CUTTER moves each corner to its final place and appends the triangles to the caller's
// mesh, so the cutter functions know nothing of position, turn or scale.
constexpr int kRoundSides = 12;
constexpr int kEllipsoidBands = 5;

// Keeps references to the mesh, part and placement, so it must not outlive them; AddPart makes one
// for a single part.
class SHAPE_CUTTER {
public:
    SHAPE_CUTTER(MESH& mesh, const ART_PART& part, const PLACEMENT& placement)
        : mesh_(mesh), part_(part), placement_(placement)
    {
    }

    void Triangle(POINT3 a, POINT3 b, POINT3 c)
    {
        mesh_.push_back({{Place(a), Place(b), Place(c)}, part_.material});
    }
    // The corners must follow the outline in order, since the quad is split along the diagonal
    // from a to c.
    void Quad(POINT3 a, POINT3 b, POINT3 c, POINT3 d)
    {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    static POINT3 Turn(const POINT3& p, int32_t degrees)
    {
        const int64_t c = CosDegrees(degrees), s = SinDegrees(degrees);
        // The sum is taken in 64 bits and rounded once. A turn of 90 degrees carries (160, 0) to
        // (0, 160).
        return {int32_t(MulDivRound(int64_t{p.x} * c - int64_t{p.y} * s, 1, kTrigOne)),
                int32_t(MulDivRound(int64_t{p.x} * s + int64_t{p.y} * c, 1, kTrigOne)), p.z};
    }
    static POINT3 Tilt(const POINT3& p, int32_t degrees)
    {
        // Rotates about the y axis: a positive angle leans the top towards +x, so 90 degrees lays
        // (0, 0, 160) down at (160, 0, 0).
        const int64_t c = CosDegrees(degrees), s = SinDegrees(degrees);
        return {int32_t(MulDivRound(int64_t{p.x} * c + int64_t{p.z} * s, 1, kTrigOne)), p.y,
                int32_t(MulDivRound(int64_t{p.z} * c - int64_t{p.x} * s, 1, kTrigOne))};
    }
    POINT3 Place(const POINT3& local) const
    {
        POINT3 p = Turn(Tilt(local, part_.tilt), part_.turn);
        // The part's own tilt and turn come first, so it rotates about its base point; the
        // placement's rotation below then swings the shifted part about the model's origin.
        p = {p.x + part_.x * kSub + placement_.shift.x, p.y + part_.y * kSub + placement_.shift.y,
             p.z + part_.z * kSub + placement_.shift.z};
        p = Turn(Tilt(p, placement_.tilt), placement_.turn);
        // A scale of 256 is full size. The offset is added after scaling: 160 at scale 128 with
        // offset 32 ends at 112, whereas the shift above is scaled too.
        const int32_t s = placement_.scale;
        return {int32_t(MulDivRound(p.x, s, 256)) + placement_.offset.x,
                int32_t(MulDivRound(p.y, s, 256)) + placement_.offset.y,
                int32_t(MulDivRound(p.z, s, 256)) + placement_.offset.z};
    }

    MESH& mesh_;
    const ART_PART& part_;
    const PLACEMENT& placement_;
};

struct EXTENT {
    int32_t hx, hy, h;  ///< half sizes and height, 1/16 px
};

// Multiplying before halving keeps the half pixel of odd sizes: 5 px gives 40 sixteenths.
EXTENT ExtentOf(const ART_PART& part) { return {part.sx * kSub / 2, part.sy * kSub / 2, part.sz * kSub}; }

void CutBox(SHAPE_CUTTER& cut, const EXTENT& e)
{
    const POINT3 b[4] = {{-e.hx, -e.hy, 0}, {e.hx, -e.hy, 0}, {e.hx, e.hy, 0}, {-e.hx, e.hy, 0}};
    const POINT3 t[4] = {{-e.hx, -e.hy, e.h}, {e.hx, -e.hy, e.h}, {e.hx, e.hy, e.h}, {-e.hx, e.hy, e.h}};
    cut.Quad(t[0], t[1], t[2], t[3]);
    // The bottom runs through its corners in reverse, so that it winds like the top when each is
    // seen from outside.
    cut.Quad(b[0], b[3], b[2], b[1]);
    for (int i = 0; i < 4; ++i) cut.Quad(b[i], b[(i + 1) % 4], t[(i + 1) % 4], t[i]);
}

/// A ridge along x, `inset` in from each end: gable (0) or hip roof.
void CutRidgeRoof(SHAPE_CUTTER& cut, const EXTENT& e, int32_t inset)
{
    const POINT3 b[4] = {{-e.hx, -e.hy, 0}, {e.hx, -e.hy, 0}, {e.hx, e.hy, 0}, {-e.hx, e.hy, 0}};
    // With inset 0 the end triangles stand upright as gables; an inset of e.hx brings both ridge
    // ends together in a point.
    const POINT3 r0 = {-e.hx + inset, 0, e.h}, r1 = {e.hx - inset, 0, e.h};
    cut.Quad(b[0], b[1], r1, r0);
    cut.Quad(b[2], b[3], r0, r1);
    cut.Triangle(b[1], b[2], r1);
    cut.Triangle(b[3], b[0], r0);
    cut.Quad(b[0], b[3], b[2], b[1]);
}

/// A ring of points around the axis at height z, radii rx and ry.
POINT3 RingPoint(int32_t rx, int32_t ry, int32_t z, int i, int sides)
{
    // Point number `sides` falls on 360 degrees, which gives the same coordinates as point 0, so
    // the ring closes without a gap.
    const int32_t angle = 360 * i / sides;
    return {int32_t(MulDivRound(rx, CosDegrees(angle), kTrigOne)), int32_t(MulDivRound(ry, SinDegrees(angle), kTrigOne)),
            z};
}

/// Side, top and bottom of an upright round solid from radius 100 % at the
/// base to `top_percent` at height h.
void CutRound(SHAPE_CUTTER& cut, const EXTENT& e, int top_percent, int sides)
{
    const int32_t tx = e.hx * top_percent / 100, ty = e.hy * top_percent / 100;
    const POINT3 apex = {0, 0, e.h}, bottom = {0, 0, 0};
    for (int i = 0; i < sides; ++i) {
        const POINT3 b0 = RingPoint(e.hx, e.hy, 0, i, sides), b1 = RingPoint(e.hx, e.hy, 0, i + 1, sides);
        cut.Triangle(bottom, b1, b0);
        // With no top radius the sides meet in the apex, and a top face would have no area.
        if (top_percent == 0) {
            cut.Triangle(b0, b1, apex);
            continue;
        }
        const POINT3 t0 = RingPoint(tx, ty, e.h, i, sides), t1 = RingPoint(tx, ty, e.h, i + 1, sides);
        cut.Quad(b0, b1, t1, t0);
        cut.Triangle(apex, t0, t1);
    }
}

void CutWheel(SHAPE_CUTTER& cut, const EXTENT& e)
{
    // Only the x size sets the radius and y the thickness; the rim touches height 0 only when the
    // part's sz equals its sx.
    const int32_t r = e.hx, centre = e.h / 2;
    for (int i = 0; i < kRoundSides; ++i) {
        const POINT3 p0 = RingPoint(r, r, 0, i, kRoundSides), p1 = RingPoint(r, r, 0, i + 1, kRoundSides);
        // The ring lies in the x-z plane: its y becomes height.
        const POINT3 f0 = {p0.x, e.hy, centre + p0.y}, f1 = {p1.x, e.hy, centre + p1.y};
        const POINT3 k0 = {p0.x, -e.hy, centre + p0.y}, k1 = {p1.x, -e.hy, centre + p1.y};
        cut.Triangle({0, e.hy, centre}, f0, f1);
        cut.Triangle({0, -e.hy, centre}, k1, k0);
        cut.Quad(f0, k0, k1, f1);
    }
}

void CutEllipsoid(SHAPE_CUTTER& cut, const EXTENT& e)
{
    const int32_t rz = e.h / 2;
    auto point = [&](int band, int i) {
        // Five bands put the rings at -90, -54, -18, 18, 54 and 90 degrees. At the poles the
        // cosine is 0, so the ring shrinks to a point.
        const int32_t latitude = -90 + 180 * band / kEllipsoidBands;
        const int32_t c = CosDegrees(latitude);
        const POINT3 ring = RingPoint(int32_t(MulDivRound(e.hx, c, kTrigOne)), int32_t(MulDivRound(e.hy, c, kTrigOne)),
                                      rz + int32_t(MulDivRound(rz, SinDegrees(latitude), kTrigOne)), i, kRoundSides);
        return ring;
    };
    for (int band = 0; band < kEllipsoidBands; ++band)
        for (int i = 0; i < kRoundSides; ++i)
            cut.Quad(point(band, i), point(band, i + 1), point(band + 1, i + 1), point(band + 1, i));
}

void CutCurvedRoof(SHAPE_CUTTER& cut, const EXTENT& e, int32_t inset)
{
    // Flat eaves over the lower third of the height, then a steep hip top.
    const int32_t eave_h = e.h / 3;
    const int32_t ex = e.hx * 3 / 5, ey = e.hy * 3 / 5;
    const POINT3 b[4] = {{-e.hx, -e.hy, 0}, {e.hx, -e.hy, 0}, {e.hx, e.hy, 0}, {-e.hx, e.hy, 0}};
    const POINT3 m[4] = {{-ex, -ey, eave_h}, {ex, -ey, eave_h}, {ex, ey, eave_h}, {-ex, ey, eave_h}};
    for (int i = 0; i < 4; ++i) cut.Quad(b[i], b[(i + 1) % 4], m[(i + 1) % 4], m[i]);
    cut.Quad(b[0], b[3], b[2], b[1]);
    // Capping the inset at ex stops the ridge ends from crossing. With e.hx 160 and inset 32, ex
    // is 96 and the ridge runs from -64 to 64.
    const int32_t ridge = ex - std::min(inset, ex);
    const POINT3 r0 = {-ridge, 0, e.h}, r1 = {ridge, 0, e.h};
    cut.Quad(m[0], m[1], r1, r0);
    cut.Quad(m[2], m[3], r0, r1);
    cut.Triangle(m[1], m[2], r1);
    cut.Triangle(m[3], m[0], r0);
}

}  // namespace

void AddPart(MESH& mesh, const ART_PART& part, const PLACEMENT& placement)
{
    SHAPE_CUTTER cut(mesh, part, placement);
    const EXTENT e = ExtentOf(part);
    // `extra` changes meaning with the shape: the ridge inset in pixels for hip and curved, the
    // number of sides for a cylinder (2 or less means 12), the top radius in percent for a cone.
    // The other shapes ignore it.
    switch (part.shape) {
    case SHAPE::box: CutBox(cut, e); break;
    case SHAPE::gable: CutRidgeRoof(cut, e, 0); break;
    case SHAPE::hip: CutRidgeRoof(cut, e, part.extra * kSub); break;
    case SHAPE::curved: CutCurvedRoof(cut, e, part.extra * kSub); break;
    case SHAPE::cylinder: CutRound(cut, e, 100, part.extra > 2 ? part.extra : kRoundSides); break;
    case SHAPE::cone: CutRound(cut, e, part.extra, kRoundSides); break;
    case SHAPE::wheel: CutWheel(cut, e); break;
    case SHAPE::ellipsoid: CutEllipsoid(cut, e); break;
    }
}

// The parts share one placement, so the model moves as a whole; the mesh is added to, not cleared.
void AddParts(MESH& mesh, const ART_PART* parts, int count, const PLACEMENT& placement)
{
    for (int i = 0; i < count; ++i) AddPart(mesh, parts[i], placement);
}
