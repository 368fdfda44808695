// Legs hang from the body's lower third; the neck leaves the front of the
// body's top and carries the head.
#include "tools/mkdata/art/quadruped_model.h"

#include "tools/mkdata/art/art_math.h"
#include "tools/mkdata/art/figure_model.h"

namespace {

int16_t I16(int value) { return int16_t(value); }

// Horns, ears, tusks, antlers and beak are placed from `head`, the tail, wool and saddle from
// `body`, both as AddBodyAndHead computed them. Features on the head therefore follow it when the
// neck is lowered.
void AddFeature(MESH& mesh, const ANIMAL_LOOK& a, const PLACEMENT& head, const PLACEMENT& body)
{
    const int16_t h = a.head_size;
    switch (a.feature) {
    case ANIMAL_FEATURE::none: return;
    case ANIMAL_FEATURE::horns:
        for (int side = -1; side <= 1; side += 2)
            AddPart(mesh, {SHAPE::cone, ART_MATERIAL::stone, -1, I16(side * 2), I16(h - 1), 2, 2, 5, 0, -40, 0}, head);
        return;
    case ANIMAL_FEATURE::long_ears:
        for (int side = -1; side <= 1; side += 2)
            AddPart(mesh, {SHAPE::box, a.head, -1, I16(side), I16(h - 1), 1, 2, 6, 0, -15, 0}, head);
        return;
    case ANIMAL_FEATURE::bushy_tail:
        AddPart(mesh, {SHAPE::ellipsoid, ART_MATERIAL::plaster, I16(-a.body_length / 2 - 5), 0, I16(a.body_height / 3), 9, 4,
                       4, 0, -20, 0},
                body);
        return;
    case ANIMAL_FEATURE::tusks:
        AddPart(mesh, {SHAPE::cone, ART_MATERIAL::plaster, I16(h / 2), 0, 0, 2, 4, 3, 0, 30, 0}, head);
        return;
    case ANIMAL_FEATURE::antlers:
        for (int side = -1; side <= 1; side += 2) {
            AddPart(mesh, {SHAPE::box, ART_MATERIAL::wood, -1, I16(side * 2), I16(h - 1), 1, 1, 9, 0, -20, I16(side * 30)}, head);
            AddPart(mesh, {SHAPE::box, ART_MATERIAL::wood, 1, I16(side * 3), I16(h + 3), 1, 1, 5, 0, 30, 0}, head);
        }
        return;
    case ANIMAL_FEATURE::wool:
        // The fleece encloses the body: at a body height of 10 it spans -6 to 7 about the body's
        // middle, where the body spans -5 to 5.
        AddPart(mesh, {SHAPE::ellipsoid, a.body, 0, 0, I16(-a.body_height / 2 - 1), I16(a.body_length + 4),
                       I16(a.body_width + 4), I16(a.body_height + 3), 0, 0, 0},
                body);
        return;
    case ANIMAL_FEATURE::beak:
        AddPart(mesh, {SHAPE::cone, ART_MATERIAL::gold, I16(h / 2), 0, I16(h / 2 - 1), 2, 2, 4, 0, 90, 0}, head);
        return;
    case ANIMAL_FEATURE::packsaddle:
        AddPart(mesh, {SHAPE::box, ART_MATERIAL::cloth_red, 0, 0, I16(a.body_height / 2 - 1), 8, I16(a.body_width + 2), 2,
                       0, 0, 0},
                body);
        return;
    }
}

// `body_z` is the height of the body's middle in kSub units, while part positions and sizes are
// whole pixels. The head's place depends on the neck's upper end, and the feature's on the head or
// body.
void AddBodyAndHead(MESH& mesh, const ANIMAL_LOOK& a, const ANIMAL_POSE& pose, const PLACEMENT& placement,
                    int32_t body_z)
{
    PLACEMENT body = placement;
    body.shift = {0, 0, body_z};
    AddPart(mesh, {SHAPE::ellipsoid, a.body, 0, 0, I16(-a.body_height / 2), a.body_length, a.body_width, a.body_height,
                   0, 0, 0},
            body);
    // The neck rises from the front of the back; grazing lowers it.
    const int neck = a.neck_angle + pose.graze;
    const POINT3 base = {(a.body_length / 2 - 2) * kSub, 0, body_z + (a.body_height / 4) * kSub};
    PLACEMENT at = placement;
    at.shift = base;
    AddPart(mesh, {SHAPE::box, a.head == a.body ? a.body : a.legs, 0, 0, 0, 3, 3, a.neck_length, 0, I16(neck), 0}, at);
    // The neck's upper end, by the same angle as the box above, so the head stays attached. A neck
    // of 8 px at 120 degrees ends about 7 px forward of its base and 4 px below it.
    const POINT3 top = {base.x + int32_t(MulDivRound(a.neck_length * kSub, SinDegrees(neck), kTrigOne)), 0,
                        base.z + int32_t(MulDivRound(a.neck_length * kSub, CosDegrees(neck), kTrigOne))};
    PLACEMENT head = placement;
    head.shift = {top.x, 0, top.z - a.head_size * kSub / 2};
    AddPart(mesh, {SHAPE::ellipsoid, a.head, 1, 0, 0, I16(a.head_size + 2), a.head_size, a.head_size, 0, 0, 0}, head);
    AddFeature(mesh, a, head, body);
}

}  // namespace

// A cosine over the cycle: 4 steps give swings of 22, 0, -22 and 0 degrees, 8 steps add about 16
// and -16 between them. `steps` must not be 0.
ANIMAL_POSE AnimalWalkPose(int step, int steps)
{
    return {int16_t(MulDivRound(22, CosDegrees(360 * step / steps), kTrigOne)), 0};
}

void AddAnimal(MESH& mesh, const ANIMAL_LOOK& a, const ANIMAL_POSE& pose, int direction)
{
    PLACEMENT placement;
    placement.turn = 60 * direction;
    if (a.leg_length == 0) {
        // A swimmer sits partly below ground level: with a body height of 12 its middle is 4 px up
        // and its underside at -2.
        AddBodyAndHead(mesh, a, pose, placement, a.body_height * kSub / 3);
        return;
    }
    const int32_t hip_z = (a.leg_length + a.body_height / 4) * kSub;
    // Height of the hips once the legs are swung, so that the feet stay at height 0: hips 10 px up
    // when standing come down to about 9.3 px at 22 degrees. One value serves all four legs
    // because the cosine ignores the sign of the swing.
    const int32_t drop = int32_t(MulDivRound(hip_z, CosDegrees(pose.swing), kTrigOne));
    for (int leg = 0; leg < 4; ++leg) {
        const int front = leg < 2 ? 1 : -1, side = leg % 2 ? 1 : -1;
        // Legs 1 and 2 (front and rear on opposite sides) take the swing as it is, legs 0 and 3
        // its negative.
        const int angle = (front * side > 0 ? pose.swing : -pose.swing);
        const POINT3 hip = {front * a.body_length * kSub / 3, side * a.body_width * kSub / 4, drop};
        // The length must match `hip_z`, or the feet leave the ground.
        AddLimb(mesh, hip, angle, a.leg_length + a.body_height / 4, 2, a.legs, placement);
    }
    AddBodyAndHead(mesh, a, pose, placement, drop + a.body_height * kSub / 4);
}

void AddDeadAnimal(MESH& mesh, const ANIMAL_LOOK& a)
{
    // The standing animal rolled a quarter turn about its length: its legs
    // point north, its side rests on the ground.
    MESH standing;
    AddAnimal(standing, a, {0, 0}, 0);
    for (MESH_TRIANGLE t : standing) {
        // A rotation and not a mirroring, so the triangles keep their winding. With legs of 8 px
        // and a body 6 px wide, a point at y 0, z 0 moves to y 8 px, z 3 px.
        for (POINT3& p : t.corner) p = {p.x, -p.z + a.leg_length * kSub, p.y + a.body_width * kSub / 2};
        mesh.push_back(t);
    }
}
