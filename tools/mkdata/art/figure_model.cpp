// A person about 19 px tall: legs of two segments, a box body, arms of one
// segment, an ellipsoid head and a hat by look.
#include "tools/mkdata/art/figure_model.h"

#include <algorithm>

#include "tools/mkdata/art/art_math.h"

namespace {

constexpr int kThigh = 5, kShin = 5, kArm = 6;
constexpr int kHipSide = 12;       // 1/16 px either side of the middle
constexpr int kShoulderSide = 48;
constexpr int kSwing = 30;         // degrees at the widest stride

int32_t LegDrop(int hip, int knee)
{
    return int32_t(MulDivRound(kThigh * kSub, CosDegrees(hip), kTrigOne) +
                   MulDivRound(kShin * kSub, CosDegrees(hip - knee), kTrigOne));
}

/// The hat on the head, whose top is `top` (1/16 px) above the placement.
void AddHat(MESH& mesh, const FIGURE_LOOK& look, int32_t top, const PLACEMENT& placement)
{
    const int16_t z = int16_t(top / kSub);
    switch (look.hat) {
    case HAT::none: return;
    case HAT::cap: AddPart(mesh, {SHAPE::ellipsoid, look.hat_material, 0, 0, int16_t(z - 2), 5, 5, 3, 0, 0, 0}, placement); return;
    case HAT::cone: AddPart(mesh, {SHAPE::cone, look.hat_material, 0, 0, int16_t(z - 1), 6, 6, 4, 0, 0, 0}, placement); return;
    case HAT::brim:
        AddPart(mesh, {SHAPE::cylinder, look.hat_material, 0, 0, int16_t(z - 1), 8, 8, 1, 8, 0, 0}, placement);
        AddPart(mesh, {SHAPE::cylinder, look.hat_material, 0, 0, z, 4, 4, 2, 8, 0, 0}, placement);
        return;
    }
}

}  // namespace

FIGURE_POSE WalkPose(int step)
{
    const int phase = 360 * (step - kStandingStep) / kWalkSteps;
    const int swing = int(MulDivRound(kSwing, SinDegrees(phase), kTrigOne));
    // The leg that swings forward lifts its foot: its knee bends.
    const int lift = int(MulDivRound(25, std::max(0, CosDegrees(phase + 90)), kTrigOne));
    const int lift_other = int(MulDivRound(25, std::max(0, -CosDegrees(phase + 90)), kTrigOne));
    return {{int16_t(swing), int16_t(-swing)}, {int16_t(lift_other), int16_t(lift)}, {int16_t(-swing), int16_t(swing)}};
}

POINT3 AddLimb(MESH& mesh, const POINT3& upper, int angle, int length, int thickness, ART_MATERIAL material,
               const PLACEMENT& placement)
{
    const POINT3 lower = {upper.x + int32_t(MulDivRound(length * kSub, SinDegrees(angle), kTrigOne)), upper.y,
                          upper.z - int32_t(MulDivRound(length * kSub, CosDegrees(angle), kTrigOne))};
    PLACEMENT at = placement;
    at.shift = {placement.shift.x + lower.x, placement.shift.y + lower.y, placement.shift.z + lower.z};
    AddPart(mesh, {SHAPE::box, material, 0, 0, 0, int16_t(thickness), int16_t(thickness), int16_t(length), 0,
                   int16_t(-angle), 0},
            at);
    return lower;
}

void AddFigure(MESH& mesh, const FIGURE_LOOK& look, const FIGURE_POSE& pose, int direction, FIGURE_HANDS* hands)
{
    PLACEMENT placement;
    placement.turn = 60 * direction;
    // The stout build is broader in body and arms; both stand as tall.
    const int16_t girth = look.build == 0 ? 4 : 5;
    const int16_t breadth = look.build == 0 ? 6 : 8;
    const int32_t shoulder_side = look.build == 0 ? kShoulderSide : kShoulderSide + kSub;
    // The lower foot stands on the ground.
    const int32_t hip_z = std::max(LegDrop(pose.hip[0], pose.knee[0]), LegDrop(pose.hip[1], pose.knee[1]));
    for (int side = 0; side < 2; ++side) {
        const int32_t y = side == 0 ? -kHipSide : kHipSide;
        const POINT3 knee = AddLimb(mesh, {0, y, hip_z}, pose.hip[side], kThigh, 2, look.legs, placement);
        AddLimb(mesh, knee, pose.hip[side] - pose.knee[side], kShin, 2, look.legs, placement);
    }
    PLACEMENT body = placement;
    body.shift = {0, 0, hip_z};
    AddPart(mesh, {SHAPE::box, look.body, 0, 0, -1, girth, breadth, 8, 0, 0, 0}, body);
    const int32_t shoulder_z = hip_z + 7 * kSub;
    for (int side = 0; side < 2; ++side) {
        const POINT3 hand = AddLimb(mesh, {0, side == 0 ? -shoulder_side : shoulder_side, shoulder_z}, pose.arm[side],
                                    kArm, 2, look.own_sleeves ? look.sleeves : look.body, placement);
        if (hands != nullptr) {
            hands->hand[side] = hand;
            hands->angle[side] = pose.arm[side];
        }
    }
    body.shift = {0, 0, shoulder_z};
    AddPart(mesh, {SHAPE::ellipsoid, look.skin, 0, 0, 0, 4, 4, 5, 0, 0, 0}, body);
    AddHat(mesh, look, 5 * kSub, body);
    if (hands != nullptr) hands->head_top = shoulder_z + 5 * kSub;
}
